/*
 * Clicks and presses on table cells are simulated here, and the events the table raises in answer
 * are compared in exact order. Handlers added by the fixture's constructor write each click, state
 * and selection event to one list, and a test takes that list after an action, so an extra,
 * missing or reordered event fails the comparison. The press timing tests add handlers of their
 * own. A template must be changed before Begin, because the table reads its templates when it
 * starts, and cells can be clicked only after it.
 */
#include "TableFixture.h"
#include "ui/Button.h"

#include <string>

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

/// A table of ten items whose events are written to a journal as "event:item".
class InteractionTest : public TableFixture
{
protected:
    // Events pile up here until Take, so a test that skips Take after its setup finds those
    // entries in its next comparison.
    std::vector<std::string> seen;

    InteractionTest()
    {
        Fill(10);
        // The returned handler holds its own copy of this and of the name pointer, so it outlives
        // the local lambda that built it. The names are string literals, which keeps the pointers
        // valid for the whole run.
        auto note = [this](const char* name)
        {
            return [this, name](UITableView&, UITableViewCell&, const Velk::ItemData& data)
            {
                seen.push_back(std::string(name) + ":" + std::to_string(ValueOf(data)));
            };
        };
        auto touch = [this](const char* name)
        {
            return [this, name](UITableView&, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData& data)
            {
                seen.push_back(std::string(name) + ":" + std::to_string(ValueOf(data)));
            };
        };
        table.onCellStateChanged.Add(note("state"));
        table.onCellClick.Add(touch("click"));
        table.onSelected.Add([this](UITableView&, const Velk::ItemData& data)
                             { seen.push_back("selected:" + std::to_string(ValueOf(data))); });
        table.onDeselected.Add([this](UITableView&, const Velk::ItemData& data)
                               { seen.push_back("deselected:" + std::to_string(ValueOf(data))); });
        // This event carries no item, and one entry stands for a whole change, even when several
        // items were deselected to make it.
        table.onSelectionChanged.Add([this](UITableView&) { seen.emplace_back("changed"); });
    }

    /// The first two frames: the table starts (taking its templates as they are now) and lays out.
    void Begin() { Frames(2); }

    // GetCellAt gives null for an item without a cell, so only items in view may be passed: 0 to 2
    // while the table is at its start.
    void ClickItem(int index) { Click(Centre(*table.GetCellAt(index))); }
    // The exchange hands over the journal and empties it in one step, so the next comparison
    // covers only what happens from here on.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

TEST_F(InteractionTest, SingleSelectionReplacesTheOldChoiceInOrder)
{
    Begin();
    ClickItem(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:2", "state:2", "selected:2", "changed"}));
    ClickItem(1);
    // The old choice is let go completely before the new one is made, and the change is reported
    // once, at the very end.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"click:1", "state:2", "deselected:2", "state:1", "selected:1", "changed"}));
    EXPECT_EQ(table.GetCellAt(1)->state(), UITableViewCell::State::Selected);
    EXPECT_FALSE(table.IsDimmed(0));
    // Without cancelling, a second click on the choice only reports the click; a script still deselects.
    ClickItem(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:1"}));
    table.SetSelectAt(1, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state:1", "deselected:1", "changed"}));
    // With cancelling on, the first click selects item 0 and the second takes it back, so the
    // count ends at 0.
    table.SetCancelable(true);
    ClickItem(0);
    ClickItem(0);
    EXPECT_EQ(table.selectedCount(), 0);
}

TEST_F(InteractionTest, AFullMultipleSelectionDimsTheRest)
{
    Begin();
    table.SetMaxSelection(2);
    ClickItem(0);
    ClickItem(1);
    // Drops the events of the two clicks that filled the selection.
    Take();
    EXPECT_TRUE(table.IsDimmed(2));
    EXPECT_EQ(table.GetCellAt(2)->state(), UITableViewCell::State::Dimmed);
    EXPECT_TRUE(table.GetCellAt(2)->m_DimmedState->activeSelf());
    ClickItem(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:2"})) << "a full selection takes no more";
    // In a multiple selection a second click on a chosen item takes it out. That leaves one of two
    // places free, so the other items stop being dimmed.
    ClickItem(0);
    EXPECT_FALSE(table.IsDimmed(2));
    EXPECT_EQ(table.GetCellAt(2)->state(), UITableViewCell::State::Normal);
    EXPECT_EQ(table.selectedIndices(), (std::vector<int>{1}));

    // Zero means no limit. Item 1 is still selected from before, so selecting 0 to 2 gives three
    // items, and nothing counts as full.
    table.SetMaxSelection(0);
    for (int i = 0; i < 3; ++i)
        table.SetSelectAt(i, true);
    EXPECT_EQ(table.selectedCount(), 3);
    EXPECT_FALSE(table.IsDimmed(5));
}

TEST_F(InteractionTest, EachStateShowsItsOwnObjectAndAnEmptySlotShowsNothing)
{
    // This template has no dimmed object.
    row.m_NormalState = &AddImage("Normal", 0x00FF00FFu, {0, 0}, {4, 4}, &row.sceneObject()).sceneObject();
    row.m_DisabledState = &AddImage("Disabled", 0x0000FFFFu, {0, 0}, {4, 4}, &row.sceneObject()).sceneObject();
    row.m_DimmedState = nullptr;
    Begin();
    Frame(); // the cells start, and take their looks, on the frame after they were made
    // Joins the names of all active objects, so two shown together would read as "normalselected"
    // and fail, while an empty string means that none is shown.
    auto looks = [this](int item)
    {
        const UITableViewCell& cell = *table.GetCellAt(item);
        std::string shown;
        for (const auto& [name, object] : {std::pair{"normal", cell.m_NormalState},
                                           {"selected", cell.m_SelectedState},
                                           {"disabled", cell.m_DisabledState}})
            if (object->activeSelf())
                shown += name;
        return shown;
    };
    EXPECT_EQ(looks(0), "normal");
    table.SetMaxSelection(2);
    table.SetDisableAt(2, true);
    ClickItem(0);
    EXPECT_EQ(looks(0), "selected");
    EXPECT_EQ(looks(1), "normal");
    EXPECT_EQ(looks(2), "disabled");
    // A full selection dims item 1, which has nothing to show for it; a disabled item is not dimmed.
    table.SetSelectAt(3, true);
    EXPECT_EQ(looks(1), "");
    EXPECT_EQ(looks(2), "disabled");
    table.SetSelectAt(3, false);
    EXPECT_EQ(looks(1), "normal");
}

TEST_F(InteractionTest, AChangedLimitShowsAtOnceAndASingleChoiceReplacesEveryEarlierOne)
{
    Begin();
    table.SetMaxSelection(3);
    table.SetSelectAt(1, true);
    table.SetSelectAt(3, true);
    Take();
    // Items 0 to 2 have cells; item 3 is selected without one.
    table.SetMaxSelection(2);
    // Two items are already selected, so the new limit makes the selection full. Cells 0 and 2
    // turn dimmed; item 1 is selected and item 3 has no cell, so neither reports a state.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state:0", "state:2"}));
    EXPECT_EQ(table.GetCellAt(0)->state(), UITableViewCell::State::Dimmed);
    table.SetMaxSelection(1);
    // A limit of one does not dim, since a click replaces the choice. Both earlier selections stay
    // until that click.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state:0", "state:2"}));
    EXPECT_EQ(table.GetCellAt(2)->state(), UITableViewCell::State::Normal);
    ClickItem(2);
    // Items 1 and 3 are both deselected, but only item 1 has a cell whose state can change.
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:2", "state:1", "deselected:1", "deselected:3", "state:2",
                                                "selected:2", "changed"}));
    EXPECT_EQ(table.selectedIndices(), (std::vector<int>{2}));
    // A selected item refuses to be disabled, so success here shows that item 3 was really
    // released.
    table.SetDisableAt(3, true);
    EXPECT_TRUE(table.IsDisabled(3)) << "the earlier choice is an ordinary item again";
}

TEST_F(InteractionTest, DisabledItemsTakeClicksButNotSelection)
{
    Begin();
    table.SetDisableAt(1, true);
    EXPECT_TRUE(table.IsDisabled(1));
    Take();
    ClickItem(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:1"}));
    table.SetSelectAt(2, true, false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"state:2"})) << "no selection events without firing";
    table.SetDisableAt(2, true);
    EXPECT_FALSE(table.IsDisabled(2)) << "a selected item cannot be disabled";
}

TEST_F(InteractionTest, AButtonOnTheCellsOwnObjectCountsEachClickOnce)
{
    // Added to the template before the start, so the cells made from it have a button on the same
    // object as the cell itself.
    row.sceneObject().AddComponent<Engine::Button>();
    Begin();
    ClickItem(0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"click:0", "state:0", "selected:0", "changed"}));
}

TEST_F(InteractionTest, AControlInsideACellIsTheClickTarget)
{
    Engine::Image& knob = AddImage("Knob", 0xFFFFFFFFu, {40, 2}, {56, 18}, &row.sceneObject());
    knob.sceneObject().AddComponent<Engine::Button>();
    Begin();
    std::string target;
    table.onCellClick.Add([&](UITableView&, UITableViewCell&, Engine::SceneObject& t, const Velk::ItemData&)
                          { target = t.name(); });
    UITableViewCell& cell = *table.GetCellAt(1);
    // The knob joined the template after its other children, which makes it child 2; another child
    // added before it would shift this index.
    Click(Centre(*cell.sceneObject().child(2).GetComponent<Engine::Image>()));
    EXPECT_EQ(target, "Knob");
    // Twenty units left of the centre misses the knob, so the target is the cell's own object.
    Click(Centre(cell) - glm::vec2(20, 0));
    EXPECT_EQ(target, cell.sceneObject().name());
}

TEST_F(InteractionTest, LongPressRepeatsOnGameTimeUntilRelease)
{
    Begin();
    std::vector<std::string> presses;
    auto at = [&](const char* name)
    {
        return [&presses, name](UITableView&, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData& data)
        {
            presses.push_back(std::string(name) + ":" + std::to_string(ValueOf(data)));
        };
    };
    table.onCellPress.Add(at("press"));
    table.onCellDelayPress.Add(at("delay"));
    table.onCellLongPress.Add(at("long"));
    MoveTo(Centre(*table.GetCellAt(1)));
    Frame();
    Press();
    Frame();
    EXPECT_EQ(presses, (std::vector<std::string>{"press:1"}));
    // With the defaults: the delayed press and the first long press at 0.5 s, then one every 0.2 s.
    for (int i = 0; i < 11; ++i)
        Frame(0.05);
    // Eleven steps make 0.55 s: past the first long press at 0.5 s, short of the second at 0.7 s.
    EXPECT_EQ(presses, (std::vector<std::string>{"press:1", "delay:1", "long:1"}));
    for (int i = 0; i < 4; ++i)
        Frame(0.05);
    // Now 0.75 s, past the long press at 0.7 s; the next four steps reach 0.95 s and pass the one
    // at 0.9 s.
    EXPECT_EQ(presses.size(), 4u);
    for (int i = 0; i < 4; ++i)
        Frame(0.05);
    EXPECT_EQ(presses.size(), 5u);
    Release();
    Frame();
    // A timer still running would add several more long presses in this second.
    for (int i = 0; i < 20; ++i)
        Frame(0.05);
    EXPECT_EQ(presses.size(), 5u);
}

TEST_F(InteractionTest, APressThatDisablesTheTableLeavesNoTimer)
{
    Begin();
    int longPresses = 0;
    // The table is switched off while it is still raising the press, before any long press is due.
    table.onCellPress.Add([&](UITableView& t, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData&)
                          { t.SetEnabled(false); });
    table.onCellLongPress.Add([&](UITableView&, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData&)
                              { ++longPresses; });
    MoveTo(Centre(*table.GetCellAt(0)));
    Frame();
    Press();
    Frame();
    // One and a half seconds, well past the 0.5 s at which a long press would come.
    for (int i = 0; i < 30; ++i)
        Frame(0.05);
    EXPECT_EQ(longPresses, 0);
    Release();
    Frame();
}

} // namespace

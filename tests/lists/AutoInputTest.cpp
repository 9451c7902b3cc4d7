/*
 * Checks that an overlay which catches the pointer can pass clicks and drags on to the control
 * beneath it, and that AutoClick works a control with no pointer at all. The fixture fills a table
 * with ten numbered items and notes which are clicked. The tests then send real pointer input
 * through overlays, or hand-made pointer data straight to the pass calls, and read the outcome
 * from that list, from the recorder's journal and from AutoInput::dragTarget(). That target
 * outlives a single call: a click or the start of a drag sets it, and the end of the drag clears
 * it.
 */
#include "client/utilities/AutoInput.h"

#include "../ui/EventRecorder.h"
#include "TableFixture.h"
#include "ui/Button.h"
#include "ui/PointerEventData.h"

using namespace Testing;
using Velk::AutoInput;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

/// Hands every click and drag it catches on to what lies below; with `nested`, also once more from inside.
class PassingOverlay : public Engine::Component,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler
{
public:
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData& data) override
    {
        ++clicks;
        AutoInput::PassClick(data);
    }
    void OnBeginDrag(Engine::PointerEventData& data) override { AutoInput::PassBeginDrag(data); }
    void OnDrag(Engine::PointerEventData& data) override { AutoInput::PassDrag(data); }
    void OnEndDrag(Engine::PointerEventData& data) override { AutoInput::PassEndDrag(data); }
};

class AutoInputTest : public TableFixture
{
protected:
    std::vector<int> clicked;

    AutoInputTest()
    {
        // Items 0 to 9 go in by row order, so a number in `clicked` is also the row that was hit.
        Fill(10);
        table.onCellClick.Add([this](UITableView&, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData& d)
                              { clicked.push_back(ValueOf(d)); });
        // Tests dereference GetCellAt at once, so the cells have to exist before the constructor
        // returns.
        Frames(2);
    }

    PassingOverlay& AddOverlay(const std::string& name)
    {
        // Covers the whole 100x100 screen. Tests call this after making the controls it should
        // cover, because a later image lies over an earlier one.
        return AddImage(name, 0x00000010u, {0, 0}, {100, 100}).sceneObject().AddComponent<PassingOverlay>();
    }

    /// A button right of the table, with a label child over the whole of it that takes raycasts itself.
    Engine::Button& AddLabelledButton(const std::string& name, glm::vec2 min, glm::vec2 max)
    {
        Engine::SceneObject& object = AddRecorded(name, min, max).sceneObject();
        auto& button = object.AddComponent<Engine::Button>();
        // The label's rectangle is in the button's own space: a button from (82, 10) to (98, 30)
        // gets a label from (0, 0) to (16, 20).
        AddImage(name + "Label", 0x000000FFu, {0, 0}, max - min, &object);
        return button;
    }

    /// Makes `data` what an overlay receives: its own object under a pointer at `at`.
    static void AsReceivedBy(PassingOverlay& overlay, glm::vec2 at, Engine::PointerEventData& data)
    {
        data.position = at;
        // No raycast of the event system fills in this data, so the object under the pointer is
        // set by hand.
        data.pointerCurrentRaycast.gameObject = &overlay.sceneObject();
    }

    // Matches on "rag" so that both "drag" and "beginDrag" or "endDrag" pass. The whole journal is
    // taken, so lines of other kinds are dropped as well.
    std::vector<std::string> Drags()
    {
        std::vector<std::string> drags;
        for (const std::string& line : TakeJournal())
            if (line.find("rag") != std::string::npos)
                drags.push_back(line);
        return drags;
    }
};

TEST_F(AutoInputTest, AnOverlayHandsClicksAndDragsToTheListBelow)
{
    AddOverlay("Overlay");
    Click(Centre(*table.GetCellAt(1)));
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    // The click leaves its target set after it is over: the object that carries the cell trigger.
    ASSERT_NE(AutoInput::dragTarget(), nullptr);
    EXPECT_NE(AutoInput::dragTarget()->GetComponent<Velk::UITableViewCellTrigger>(), nullptr);
}

TEST_F(AutoInputTest, APassedDragStaysWithTheCellTriggerItBeganOnWhereverThePointerGoes)
{
    Engine::SceneObject& cell = AddRecorded("Cell", {82, 40}, {98, 90}).sceneObject();
    cell.AddComponent<Velk::UITableViewCellTrigger>();
    AddLabelledButton("Other", {82, 10}, {98, 30});
    AddOverlay("Overlay");
    Frame();
    TakeJournal();

    // The way is 60 long, so it takes 12 steps of 5, from y 80 inside Cell (40 to 90) down to y 20
    // inside Other (10 to 30). The button stays down, so the target can be read in mid-drag.
    Drag({90, 80}, {90, 20}, false);
    EXPECT_EQ(AutoInput::dragTarget(), &cell);
    Release();
    Frame();
    const std::vector<std::string> drags = Drags();
    // A begin, at least one move and an end; the checks on front and back rely on the list not
    // being empty.
    ASSERT_GE(drags.size(), 3u);
    EXPECT_EQ(drags.front(), "Cell.beginDrag");
    EXPECT_EQ(drags.back(), "Cell.endDrag");
    // rfind with position 0 can match only at the start, so this tests that the line begins with
    // "Cell.".
    for (const std::string& line : drags)
        EXPECT_EQ(line.rfind("Cell.", 0), 0u) << line << ": the drag went over another control";
    EXPECT_EQ(AutoInput::dragTarget(), nullptr);
}

TEST_F(AutoInputTest, APassedClickOnAButtonsLabelReachesTheButtonItself)
{
    Engine::Button& button = AddLabelledButton("Button", {82, 10}, {98, 30});
    int pressed = 0;
    button.onClick.Add([&] { ++pressed; });
    AddOverlay("Overlay");
    Frame();
    TakeJournal();
    Click({90, 20});
    EXPECT_EQ(pressed, 1);
    // This is the entire journal since it was last emptied, so the click arrives once and no other
    // recorded event comes with it.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Button.click"}));
    EXPECT_EQ(AutoInput::dragTarget(), nullptr) << "only a cell trigger becomes the drag target on a click";
}

TEST_F(AutoInputTest, ADragPassedWithoutABeginPassesOverTheLabelToTheButtonBelowIt)
{
    Engine::Button& button = AddLabelledButton("Button", {82, 10}, {98, 30});
    PassingOverlay& overlay = AddOverlay("Overlay");
    Frame();
    TakeJournal();
    // Built by hand because a drag through the event system would send a begin first, and this
    // case needs a drag without one.
    Engine::PointerEventData data(&events);
    AsReceivedBy(overlay, {90, 20}, data);
    AutoInput::PassDrag(data);
    // With no target chosen by a begin, PassDrag picks one itself: the label is hit first but
    // takes no drags, so the button gets it.
    EXPECT_EQ(AutoInput::dragTarget(), &button.sceneObject());
    AutoInput::PassEndDrag(data);
    EXPECT_EQ(Drags(), (std::vector<std::string>{"Button.drag", "Button.endDrag"}));
    EXPECT_EQ(AutoInput::dragTarget(), nullptr);

    // Over nothing but the overlay no one receives the drag.
    data.position = {2, 98};
    AutoInput::PassDrag(data);
    AutoInput::PassEndDrag(data);
    EXPECT_EQ(AutoInput::dragTarget(), nullptr);
    EXPECT_TRUE(Drags().empty());
}

TEST_F(AutoInputTest, StackedOverlaysThatBothPassEndAtTheControlBelow)
{
    PassingOverlay& lower = AddOverlay("Lower");
    PassingOverlay& upper = AddOverlay("Upper");
    // The event system clicks Upper, which passes to Lower, which passes to the cell. A count of
    // one on both shows that neither gets the click back from the other.
    Click(Centre(*table.GetCellAt(2)));
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(lower.clicks, 1);
    EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(AutoInputTest, AutoClickSubmitsToControlsAndClicksGraphics)
{
    int pressed = 0;
    Engine::Image& image = AddImage("Button", 0xFFFFFFFFu, {0, 0}, {10, 10});
    auto& button = image.sceneObject().AddComponent<Engine::Button>();
    button.onClick.Add([&] { ++pressed; });
    Frame();
    AutoInput::AutoClick(button);
    EXPECT_EQ(pressed, 1);
    // A cell is no button, so it is reached by a click, which the table reports as item 0.
    AutoInput::AutoClick(*table.GetCellAt(0));
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    // An object with neither a control nor a graphic: AutoClick has to leave the button's count
    // alone.
    auto& bare = Engine::SceneObject::Create("Bare").AddComponent<Velk::Scheduler::SchedulerBehaviour>();
    AutoInput::AutoClick(bare);
    EXPECT_EQ(pressed, 1);
}

} // namespace

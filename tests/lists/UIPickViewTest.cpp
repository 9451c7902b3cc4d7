#include "PickerFixture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/Button.h"

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;
using Velk::UIPickView;
using Velk::UIPickViewCell;

namespace
{

using PickerTest = PickerFixture;

const Direction kAxes[] = {Direction::Vertical, Direction::Horizontal};

TEST_F(PickerTest, TheFirstBuildStandsOneStepBeforeTheFirstItemAndSettlesOnIt)
{
    for (const Direction direction : kAxes)
    {
        SCOPED_TRACE(static_cast<int>(direction));
        MakePicker({direction, 5});
        Fill(3);
        Frames(2);
        EXPECT_EQ(wheel().GetCellAtIndex(0), nullptr) << "the first two steps are skipped";
        Frame();
        ASSERT_NE(wheel().GetCellAtIndex(2), nullptr);
        EXPECT_THAT(bound, ElementsAre(0, 1, 2));
        // Steps of 25; the strip is 3 steps less one gap long. It was placed one step before its start, and the
        // spring has had one late step since.
        const float sign = direction == Direction::Vertical ? 1.0f : -1.0f;
        EXPECT_NEAR(Position(), sign * -25, 2);
        const glm::vec2 length = wheel().content()->sizeDelta();
        EXPECT_FLOAT_EQ(direction == Direction::Vertical ? length.y : length.x, 70);
        // Cell 0 sits at the top or left end of the strip.
        const glm::vec2 first = wheel().GetCellAtIndex(0)->rectTransform()->anchoredPosition();
        EXPECT_EQ(first, direction == Direction::Vertical ? glm::vec2(0, 25) : glm::vec2(-25, 0));
        Settle();
        EXPECT_FLOAT_EQ(Position(), 0);
        EXPECT_THAT(picked, ElementsAre(0));
        Fresh();
    }
}

TEST_F(PickerTest, JumpsStandOnTheirItemAndAreReportedOnBothAxes)
{
    struct Case
    {
        Direction direction;
        std::vector<int> jumps; // in the order they are called before the build
        float position;
        int reported;
    };
    const Case cases[] = {
        {Direction::Vertical, {2}, 40, 2},
        {Direction::Horizontal, {2}, -40, 2},
        // A horizontal wheel's first report of item 1 is raised like any other.
        {Direction::Horizontal, {1}, -20, 1},
        {Direction::Vertical, {1}, 20, 1},
        // Past the items there is no item to stand on: the wheel starts as with no jump.
        {Direction::Vertical, {3}, -20, 0},
        {Direction::Horizontal, {7}, 20, 0},
        {Direction::Vertical, {-1}, -20, 0},
        // The last call before the build wins, also when it is a negative one.
        {Direction::Horizontal, {1, 2}, -40, 2},
        {Direction::Vertical, {2, -1}, -20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.direction)) + " last jump " + std::to_string(c.jumps.back()));
        MakePicker({c.direction});
        Fill(3);
        for (int jump : c.jumps)
            picker->JumpToAtIndex(jump);
        Frames(3);
        EXPECT_NEAR(Position(), c.position, 1) << "placed in the step, then one late step of the spring";
        Settle();
        EXPECT_THAT(picked, ElementsAre(c.reported));
        Fresh();
    }
}

TEST_F(PickerTest, GlidesGoToTheNearestItemWithinTheItemsAndReportOnlyChanges)
{
    for (const Direction direction : kAxes)
    {
        SCOPED_TRACE(static_cast<int>(direction));
        MakePicker({direction});
        Fill(6);
        picker->JumpToAtIndex(1);
        Frames(3);
        Settle();
        ASSERT_THAT(picked, ElementsAre(1));
        const float sign = direction == Direction::Vertical ? 1.0f : -1.0f;
        struct Case
        {
            float from;
            float to;
        };
        // Halves go to the even neighbour; from beyond either end the glide stops on the end's item.
        const Case cases[] = {{50, 40}, {70, 80}, {41, 40}, {230, 100}, {-70, 0}, {21, 20}};
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.from);
            Place(sign * c.from);
            wheel().TryStartSnap();
            EXPECT_TRUE(wheel().gliding());
            Settle();
            EXPECT_FLOAT_EQ(Position(), sign * c.to);
        }
        // 41 glides back onto item 2, which was just reported: nothing is raised for it.
        EXPECT_THAT(picked, ElementsAre(1, 2, 4, 2, 5, 0, 1));
        Fresh();
    }
}

TEST_F(PickerTest, CellsGrowNearTheCentreAndKeepTheirLastScaleBeyondTheRange)
{
    // No glides, so that the strip stays where it is put.
    MakePicker({Direction::Vertical, 0, 2, -1});
    Fill(3);
    picker->JumpToAtIndex(1);
    Frames(4);
    const auto scale = [this](int index)
    {
        return wheel().GetCellAtIndex(index)->transform().localScale().x;
    };
    EXPECT_FLOAT_EQ(scale(1), 1);
    EXPECT_FLOAT_EQ(scale(0), 0.5f) << "cells start at the smallest scale";
    EXPECT_FLOAT_EQ(scale(2), 0.5f);
    struct Case
    {
        float position;
        float cell1;
        float cell2;
    };
    const Case cases[] = {
        {21, 0.75f, 0.5f}, // one unit off a template 20 long: 1 - 5 * 1 / 20
        {25, 0.75f, 0.5f}, // five off gives the smallest scale, which is never set: the last one stays
        {38, 0.75f, 0.5f}, // cell 2 is 2 off: exactly the smallest
        {36, 0.75f, 0.5f}, {39, 0.75f, 0.75f}, {40, 0.75f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position);
        Place(c.position);
        Frame();
        EXPECT_FLOAT_EQ(scale(1), c.cell1);
        EXPECT_FLOAT_EQ(scale(2), c.cell2);
    }
}

TEST_F(PickerTest, DragsFlingsAndWheelStepsRestOnTheItemTheyReport)
{
    struct Case
    {
        Direction direction;
        glm::vec2 from;
        glm::vec2 to;
        int stepsPerFrame;
        int least;
    };
    const Case cases[] = {
        // Content follows the pointer: up or left brings later items into the centre.
        {Direction::Vertical, {50, 30}, {50, 75}, 1, 1},
        {Direction::Vertical, {50, 30}, {50, 78}, 4, 2},   // a fling carries on further
        {Direction::Vertical, {50, 25}, {50, 80}, 3, 5},   // and stops on the last item
        {Direction::Horizontal, {70, 50}, {25, 50}, 1, 1}, //
        {Direction::Horizontal, {75, 50}, {22, 50}, 3, 5},
        {Direction::Vertical, {50, 70}, {50, 22}, 4, 0}, // pulled before the first item, it comes back to it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.direction)) + " to " + std::to_string(c.to.x) + "," +
                     std::to_string(c.to.y));
        MakePicker({c.direction});
        Fill(6);
        Frames(3);
        Settle();
        picked.clear();
        Drag(c.from, c.to, true, c.stepsPerFrame);
        Settle();
        const float sign = c.direction == Direction::Vertical ? 1.0f : -1.0f;
        const float steps = sign * Position() / 20;
        EXPECT_FLOAT_EQ(steps, std::round(steps)) << "rests on an item";
        EXPECT_GE(steps, static_cast<float>(c.least));
        EXPECT_LE(steps, 5);
        const int reported = picked.empty() ? 0 : picked.back();
        EXPECT_EQ(reported, static_cast<int>(std::round(steps)));

        // A wheel step moves one item on.
        picked.clear();
        MoveTo({50, 50});
        input.Scroll(c.direction == Direction::Vertical ? glm::vec2(0, -1) : glm::vec2(0, 1));
        Frame();
        Settle();
        const int expected = std::min(5, static_cast<int>(std::round(steps)) + 1);
        EXPECT_FLOAT_EQ(sign * Position(), static_cast<float>(expected) * 20);
        if (expected != reported)
        {
            EXPECT_THAT(picked, ElementsAre(expected));
        }
        Fresh();
    }
}

TEST_F(PickerTest, ATapReachesTheScriptOncePerControlWithItsTarget)
{
    MakePicker();
    // A button on the cell's own object, and one on a child.
    cell->sceneObject().AddComponent<Engine::Button>();
    Engine::Image& icon = AddImage("Icon", 0xFFFFFFFFu, {0, 0}, {10, 10}, &cell->sceneObject());
    icon.sceneObject().AddComponent<Engine::Button>();
    Fill(3);
    Frames(3);
    Settle();
    Click({50, 30});
    Click({25, 45});
    EXPECT_THAT(tapped, ElementsAre("1/1=1", "0/Icon=0"));
    Settle();
    // The tap glides too: the wheel stays on item 0, which was reported already.
    EXPECT_THAT(picked, ElementsAre(0));
}

TEST_F(PickerTest, AHoldOnACellIsOneTapAndLeavesTheWheelWhereItIs)
{
    MakePicker({Direction::Horizontal});
    Fill(3);
    Frames(3);
    Settle();
    picked.clear();
    // At rest on item 0, item 1 is the cell to the right of the centre slot.
    MoveTo({70, 50});
    Frame();
    Press();
    Frames(90);
    Release();
    Frame();
    Settle();
    EXPECT_THAT(tapped, ElementsAre("1/1=1"));
    EXPECT_FLOAT_EQ(Position(), 0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(PickerTest, ClearLeavesTheOldCellsUntilTheNextBuildAndTheirTapsRaiseNothing)
{
    MakePicker();
    Fill(3);
    Frames(3);
    Settle();
    picker->Clear();
    Frames(3);
    ASSERT_NE(wheel().GetCellAtIndex(1), nullptr) << "the cells stay";
    Click({50, 30});
    EXPECT_TRUE(tapped.empty());
    bound.clear();
    Fill(2, 10);
    Frame();
    EXPECT_THAT(bound, ElementsAre(10, 11));
    EXPECT_EQ(wheel().GetCellAtIndex(2), nullptr);
    EXPECT_EQ(wheel().content()->childCount(), 2);
}

TEST_F(PickerTest, CallbacksMayEditTheItemsWhileCellsAreBuilt)
{
    MakePicker();
    bool once = true;
    picker->onCellInit.Add(
        [&](UIPickView& front, UIPickViewCell& built, const Velk::ItemData&)
        {
            if (built.dataIndex == 1 && once)
            {
                once = false;
                front.Clear();
                front.AddData(Item(7));
            }
        });
    Fill(4);
    Frames(4);
    // The build stopped at the first item that was gone; the edit built again on the next step.
    EXPECT_THAT(bound, ElementsAre(0, 1, 7));
    EXPECT_EQ(wheel().content()->childCount(), 1);
    EXPECT_EQ(picker->GetDataIndex(Item(7)), 0);
}

TEST_F(PickerTest, ItemsAreFoundByValueAndBadIndicesAreIgnored)
{
    MakePicker();
    Fill(3);
    Frames(3);
    bound.clear();
    picker->SetDataAt(1, Item(21));
    picker->SetData(Item(2), Item(22));
    EXPECT_THAT(bound, ElementsAre(21, 22)) << "replacing an item binds its cell at once";
    EXPECT_EQ(ValueOf(picker->GetData(*picker->GetCell(Item(22)))), 22);
    for (const int bad : {-1, 3, 99})
    {
        SCOPED_TRACE(bad);
        picker->SetDataAt(bad, Item(5));
        EXPECT_EQ(picker->GetCellAtIndex(bad), nullptr);
        EXPECT_EQ(picker->GetDataAt(bad), nullptr);
    }
    picker->SetData(Item(99), Item(5));
    EXPECT_EQ(picker->GetDataIndex(Item(5)), -1);
    EXPECT_EQ(picker->GetCell(Item(5)), nullptr);
    EXPECT_EQ(bound.size(), 2u);
    EXPECT_EQ(picker->GetDataIndex(nullptr), -1);
    picker->AddData(nullptr);
    EXPECT_EQ(picker->GetDataIndex(nullptr), 3) << "two nulls are the same item";
}

TEST_F(PickerTest, APickerWithoutACellTemplateSaysSoAndStaysInert)
{
    log.Expect("请把cell拖到PickView上！！");
    view->SetActive(false);
    auto& front = view->AddComponent<UIPickView>();
    Listen(front);
    view->SetActive(true);
    front.AddData(Item(1));
    front.JumpToAtIndex(0);
    Frames(5);
    ASSERT_NE(front.pickView(), nullptr);
    EXPECT_EQ(front.GetCellAtIndex(0), nullptr);
    EXPECT_TRUE(bound.empty());
    Drag({50, 30}, {50, 70});
    EXPECT_TRUE(picked.empty());
}

// A horizontal picker of day cells from a template, its cell a child.
constexpr const char* kDays = R"({
  "name": "Days",
  "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [60, 60],
                         "anchoredPosition": [20, 20] } },
    { "Image": {} },
    { "UIPickView": { "m_Direction": "Horizontal", "m_Spacing": 4, "m_Scale": 4,
                      "m_CellTemp": { "object": "Day", "component": "UIPickViewCell" } } } ],
  "children": [
    { "name": "Day", "components": [
        { "RectTransform": { "sizeDelta": [16, 40] } }, { "Image": {} }, { "UIPickViewCell": {} } ] } ] })";

TEST_F(PickerTest, APickerFromATemplateTakesItsSettings)
{
    const auto source = Engine::Template::Read(kDays, "UI/Days.prefab");
    auto& front = *Engine::Instantiate(*source, &canvasObject.transform()).GetComponent<UIPickView>();
    picker = &front;
    Listen(front);
    for (int day = 1; day <= 31; ++day)
        front.AddData(Item(day));
    front.JumpToAtIndex(9);
    Frames(3);
    EXPECT_FLOAT_EQ(Position(), -9 * 20);
    EXPECT_EQ(wheel().viewRect()->sizeDelta(), glm::vec2(16, 40)) << "the view is one cell";
    EXPECT_FLOAT_EQ(front.GetCellAtIndex(0)->transform().localScale().x, 0.25f);
    Settle();
    EXPECT_THAT(picked, ElementsAre(9));
    EXPECT_EQ(ValueOf(front.GetDataAt(picked.back())), 10);
}

} // namespace

#include "TableFixture.h"
#include "client/ui/lists/UICurveTableView.h"

#include <cmath>

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

/// Twenty rows of 20 in the 60-unit view, snapping in edge mode; completed snaps are counted by line.
class MotionTest : public TableFixture
{
protected:
    std::vector<int> completed;

    MotionTest()
    {
        table.m_Snapping = true;
        table.onSnapCompleted.Add([this](UITableView&, int line) { completed.push_back(line); });
        Fill(20);
        Frames(2);
    }

    void Settle() { Frames(90); }
};

TEST_F(MotionTest, ARestSnapsToTheNearerLineOnceAndStays)
{
    struct Case
    {
        float stop;
        float line;
    };
    for (const Case& c : {Case{28, 1}, Case{32, 2}, Case{91, 5}})
    {
        SCOPED_TRACE(c.stop);
        completed.clear();
        table.SetScrollPosition(c.stop);
        Settle();
        EXPECT_NEAR(table.scrollPosition(), c.line * 20, 1e-3);
        EXPECT_EQ(completed, (std::vector<int>{static_cast<int>(c.line)}));
    }
    // At rest on a line, or at either end, nothing starts.
    completed.clear();
    table.SetScrollPosition(0);
    Settle();
    table.SetScrollPosition(table.maxScrollPosition());
    Settle();
    EXPECT_TRUE(completed.empty());
}

TEST_F(MotionTest, ALargePaddingDoesNotWalkTheListToItsStart)
{
    table.m_Padding.top = 50;
    table.Refresh();
    table.AddData(Item(20));
    Frame();
    table.SetScrollPosition(131);
    Settle();
    EXPECT_NEAR(table.scrollPosition(), 140, 1e-3);
    Settle();
    EXPECT_NEAR(table.scrollPosition(), 140, 1e-3);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(MotionTest, AFlingSnapsOnceItSlowsDown)
{
    Drag({50, 30}, {50, 65}, true, 2);
    Frames(300);
    const float at = table.scrollPosition();
    EXPECT_NEAR(std::remainder(at, 20.0f), 0, 1e-3);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FALSE(table.gliding());
}

TEST_F(MotionTest, JumpsAtOnceOrGlideAndStopAtTheLastLine)
{
    table.m_Snapping = false;
    table.JumpTo(5);
    EXPECT_EQ(table.scrollPosition(), 0) << "a jump waits for the next step";
    Frame();
    EXPECT_NEAR(table.scrollPosition(), 100, 1e-3);
    EXPECT_TRUE(completed.empty());

    table.JumpTo(2, 0.3f);
    Frame();
    EXPECT_TRUE(table.gliding());
    for (int i = 0; i < 10; ++i)
        Frame(0.0333);
    EXPECT_FALSE(table.gliding());
    EXPECT_NEAR(table.scrollPosition(), 40, 1e-3);
    EXPECT_EQ(completed, (std::vector<int>{2}));

    // Beyond the items: the last line, which the end clamps to.
    table.JumpTo(500);
    Frame();
    EXPECT_NEAR(table.scrollPosition(), table.maxScrollPosition(), 1e-3);

    // Only the last call before the step counts, and a negative index takes the pending jump back.
    table.JumpTo(3);
    table.JumpTo(-1);
    Frame();
    EXPECT_NEAR(table.scrollPosition(), table.maxScrollPosition(), 1e-3);

    // An immediate jump stops a glide that would undo it.
    table.JumpTo(10, 1.0f);
    Frame();
    table.JumpTo(1);
    Frames(90);
    EXPECT_NEAR(table.scrollPosition(), 20, 1e-3);
}

TEST_F(MotionTest, AJumpIssuedAtCreationAppliesOnTheSecondFrame)
{
    auto& other = AddView("Other");
    UITableViewCell& line = MakeTemplate("line", {60, 20});
    line.transform().SetParent(&other.transform(), false);
    auto& second = other.AddComponent<UITableView>();
    second.m_CellList.emplace_back(line);
    for (int i = 0; i < 10; ++i)
        second.AddData(Item(i));
    second.JumpTo(4);
    Frame();
    EXPECT_EQ(second.scrollPosition(), 0);
    Frame();
    EXPECT_NEAR(second.scrollPosition(), 80, 1e-3);
}

/// Loop mode: the items repeat in whole copies, and the position wraps by copies.
class LoopTest : public TableFixture
{
protected:
    LoopTest() { table.m_Loop = true; }
};

TEST_F(LoopTest, SlotsShowTheirItemModuloTheCount)
{
    table.SetMaxPerLine(4);
    Fill(2);
    Frames(2);
    // One copy fills a line of four: slots 2 and 3 repeat items 0 and 1.
    for (UITableViewCell* cell : table.activeCells())
        EXPECT_EQ(ValueOf(table.GetData(*cell)), cell->cellIndex % 2);
    EXPECT_GT(table.maxScrollPosition(), 0);
}

TEST_F(LoopTest, TheCopiesCountTheGapsBetweenLines)
{
    // Two rows of 20 with a gap of 25: one copy spans 65, more than the 60-unit view, so three copies are laid
    // out (six rows). Counting the gap across the axis instead would make the copy 40 long and lay out six.
    table.m_Spacing = {0, 25};
    Fill(2);
    Frames(2);
    EXPECT_EQ(table.maxScrollPosition(), 6 * 20 + 5 * 25 - 60);
    EXPECT_NEAR(table.scrollPosition(), 2 * 45, 1e-3) << "on the middle copy";
}

TEST_F(LoopTest, ScrollingPastEitherTriggerWrapsWithoutAJump)
{
    Fill(5);
    Frames(2);
    auto shownAt = [this]
    {
        std::vector<int> values;
        for (const auto& [slot, value] : Shown())
            values.push_back(value);
        return values;
    };
    const auto before = shownAt();
    EXPECT_NEAR(table.scrollPosition(), 100, 1e-3) << "on the middle copy";
    // Many drags each way: the position never runs off, and what shows is always consecutive items.
    for (int round = 0; round < 6; ++round)
    {
        const bool up = round % 2 == 0;
        for (int i = 0; i < 4; ++i)
            Drag(up ? glm::vec2(50, 25) : glm::vec2(50, 75), up ? glm::vec2(50, 75) : glm::vec2(50, 25), true, 2);
        Frames(30);
        ASSERT_TRUE(std::isfinite(table.scrollPosition()));
        EXPECT_GE(table.scrollPosition(), 0);
        EXPECT_LE(table.scrollPosition(), table.maxScrollPosition());
        const auto values = shownAt();
        ASSERT_FALSE(values.empty());
        for (std::size_t i = 1; i < values.size(); ++i)
            EXPECT_EQ(values[i], (values[i - 1] + 1) % 5);
    }
    EXPECT_FALSE(before.empty());
}

TEST_F(LoopTest, ALoopOfNoSizeNeitherHangsNorDivides)
{
    row.sceneObject().rectTransform()->SetSizeDelta({0, 0});
    row.m_DimmedState = nullptr;
    for (int i = static_cast<int>(row.sceneObject().childCount()) - 1; i >= 0; --i)
        row.sceneObject().child(static_cast<std::size_t>(i)).transform().SetParent(nullptr, false);
    Fill(3);
    Frames(3);
    EXPECT_TRUE(std::isfinite(table.scrollPosition()));
    table.SetMaxPerLine(0);
    table.AddData(Item(3));
    Frames(2);
    EXPECT_TRUE(std::isfinite(table.scrollPosition()));
}

} // namespace

namespace
{

TEST_F(ListFixture, ACurvedTableBowsItsCellsOutInTheMiddle)
{
    Engine::SceneObject& view = AddView("Curve");
    Engine::Image& image = AddImage("Row", 0x808080FFu, {0, 0}, {60, 20}, &view);
    auto& rect = *image.sceneObject().rectTransform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    auto& cell = image.sceneObject().AddComponent<UITableViewCell>();
    cell.identifier = "row";
    auto& table = view.AddComponent<Velk::UICurveTableView>();
    table.m_CellList.emplace_back(cell);
    for (int i = 0; i < 20; ++i)
        table.AddData(Item(i));
    Frames(2);
    table.SetScrollPosition(100);
    Frames(2);
    const auto cells = table.activeCells();
    ASSERT_GE(cells.size(), 3u);
    for (UITableViewCell* shown : cells)
    {
        const glm::vec3 local = shown->transform().localPosition();
        EXPECT_TRUE(std::isfinite(local.x));
        EXPECT_FLOAT_EQ(local.y, -20.0f * static_cast<float>(shown->dataIndex));
    }
    // Not all on one vertical line: the arc moves them sideways by their height.
    EXPECT_NE(cells.front()->transform().localPosition().x, cells.back()->transform().localPosition().x);
}

} // namespace

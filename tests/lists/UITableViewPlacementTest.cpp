#include "TableFixture.h"

#include <utility>

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

using PlacementTest = TableFixture;

/// Where the block of cells sits in a larger view, and each cell in its slot.
TEST_F(PlacementTest, TheBlockAndEachCellFollowTheirAnchorsAndThePadding)
{
    using Anchor = Engine::TextAnchor;
    const struct Case
    {
        const char* name;
        Anchor block, child;
        Engine::RectOffset padding;
        glm::vec3 cells[3];
    } cases[] = {
        // Two columns of 25 and 14, rows of 20 and 8: the block is 39 by 28.
        {"upper left", Anchor::UpperLeft, Anchor::UpperLeft, {}, {{0, 0, 0}, {25, 0, 0}, {0, -20, 0}}},
        {"each cell in the middle of its slot",
         Anchor::UpperLeft,
         Anchor::MiddleCenter,
         {},
         {{7.5f, -4, 0}, {25, 0, 0}, {0, -20, 0}}},
        {"each cell at the lower right of its slot",
         Anchor::UpperLeft,
         Anchor::LowerRight,
         {},
         {{15, -8, 0}, {25, 0, 0}, {0, -20, 0}}},
        // The block is shorter than the view, so it moves along the axis too.
        {"the block at the lower right",
         Anchor::LowerRight,
         Anchor::UpperLeft,
         {},
         {{21, -32, 0}, {46, -32, 0}, {21, -52, 0}}},
        {"the block in the middle",
         Anchor::MiddleCenter,
         Anchor::UpperLeft,
         {},
         {{10.5f, -16, 0}, {35.5f, -16, 0}, {10.5f, -36, 0}}},
        {"padding before the first cell",
         Anchor::UpperLeft,
         Anchor::UpperLeft,
         {5, 0, 7, 0},
         {{5, -7, 0}, {30, -7, 0}, {5, -27, 0}}},
    };
    row.mode = UITableViewCell::Mode::CalcOnce;
    table.SetMaxPerLine(2);
    const glm::vec2 sizes[] = {{10, 12}, {14, 20}, {25, 8}};
    table.onCellInit.Add([&](UITableView&, UITableViewCell& cell, const Velk::ItemData& data)
                         { cell.sceneObject().rectTransform()->SetSizeDelta(sizes[ValueOf(data)]); });
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        table.m_Alignment = test.block;
        table.m_ChildAlignment = test.child;
        table.m_Padding = test.padding;
        table.Clear(false);
        Fill(3);
        Frames(2);
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_NE(table.GetCellAt(i), nullptr) << i;
            EXPECT_EQ(Local(*table.GetCellAt(i)), test.cells[i]) << i;
        }
    }
}

TEST_F(PlacementTest, CentreSnappingLeavesRoomToCentreTheFirstAndTheLastLine)
{
    // Rows of 20 in the 60-unit view: 20 before the first row and 20 after the last.
    table.m_Snapping = true;
    table.m_SnapCellCenter = true;
    Fill(10);
    Frames(2);
    ASSERT_NE(table.GetCellAt(0), nullptr);
    EXPECT_EQ(Local(*table.GetCellAt(0)), glm::vec3(0, -20, 0));
    EXPECT_EQ(table.maxScrollPosition(), 10 * 20 + 40 - 60);
    for (int line : {0, 3, 9})
        EXPECT_EQ(table.CalculateScrollPosition(line), 20.0f * static_cast<float>(line)) << line;
    table.JumpTo(9);
    Frame();
    EXPECT_NEAR(table.scrollPosition(), table.maxScrollPosition(), 1e-3) << "the last row stands in the middle";
    // A rest snaps the row nearest the view's middle into it.
    for (const auto& [stop, snapped] : {std::pair{28.0f, 20.0f}, std::pair{32.0f, 40.0f}, std::pair{151.0f, 160.0f}})
    {
        table.SetScrollPosition(stop);
        Frames(90);
        EXPECT_NEAR(table.scrollPosition(), snapped, 1e-3) << stop;
    }
}

} // namespace

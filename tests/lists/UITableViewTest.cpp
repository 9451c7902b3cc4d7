/*
 * Tables are filled, stepped by frames and then compared with slots, cell positions and scroll
 * ranges worked out by hand. Cells exist only from the second frame after the start, so tests step
 * two frames before they look at any. With rows of 20 in a view of 60, three lines show at the
 * start, and the scroll range is the content's length less the view's. Edits to the items correct
 * selection indices at once, while the shown slots follow on a later frame.
 */
#include "TableFixture.h"
#include "scene/Time.h"

#include <cmath>
#include <functional>

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

using TableViewTest = TableFixture;

TEST_F(TableViewTest, ItemsAppearOnTheSecondFrameInTheirRows)
{
    Fill(10);
    Frame();
    EXPECT_TRUE(Shown().empty()) << "the first step is a delay frame";
    Frame();
    EXPECT_EQ(Shown(), (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}}));
    for (UITableViewCell* cell : table.activeCells())
    {
        EXPECT_EQ(Local(*cell), glm::vec3(0, -20.0f * static_cast<float>(cell->cellIndex), 0));
        EXPECT_TRUE(cell->sceneObject().activeInHierarchy());
    }
    EXPECT_FALSE(row.sceneObject().activeSelf()) << "the template hides when the table starts";
    // Ten rows of 20 less the view's 60.
    EXPECT_EQ(table.maxScrollPosition(), 140);
}

TEST_F(TableViewTest, DraggingShowsTheLinesInViewAndReusesCells)
{
    Fill(50);
    Frames(2);
    const auto first = table.activeCells();
    // 10 pixels of threshold, then 30 of scrolling.
    Drag({50, 30}, {50, 70}, false);
    EXPECT_NEAR(table.scrollPosition(), 30, 0.5f);
    Release();
    Frames(90);
    // Inertia may carry the list on after the release, so the expected lines are worked out from
    // where it came to rest.
    const float at = table.scrollPosition();
    const int firstLine = static_cast<int>(std::floor(at / 20));
    const int lastLine = static_cast<int>(std::ceil((at + 60) / 20)) - 1;
    std::vector<int> expected;
    for (int line = firstLine; line <= lastLine; ++line)
        expected.push_back(line);
    EXPECT_EQ(Slots(), expected);
    for (UITableViewCell* cell : table.activeCells())
        EXPECT_EQ(ValueOf(table.GetData(*cell)), cell->dataIndex);
    // Scrolling a long way binds recycled cells, never more than a view's worth.
    for (int i = 0; i < 4; ++i)
        Drag({50, 25}, {50, 75}, true, 2);
    Frames(120);
    // Hidden cells are counted too, and one is taken off for the template.
    const int made = static_cast<int>(view.GetComponentsInChildren<UITableViewCell>(true).size()) - 1;
    // A view of 60 touches at most four rows of 20, which leaves room for one spare cell.
    EXPECT_LE(made, 5);
    EXPECT_GE(table.scrollPosition(), 60);
}

TEST_F(TableViewTest, GridLinesTakeTheWidestAndTallestOfTheirCells)
{
    // Cells measured one by one: each item sets its own size when bound.
    row.mode = UITableViewCell::Mode::CalcOnce;
    table.SetMaxPerLine(2);
    const glm::vec2 sizes[] = {{10, 12}, {14, 20}, {25, 8}};
    // The item's value is the index into sizes, so this handler allows no values beyond 0 to 2.
    table.onCellInit.Add([&](UITableView&, UITableViewCell& cell, const Velk::ItemData& data)
                         { cell.sceneObject().rectTransform()->SetSizeDelta(sizes[ValueOf(data)]); });
    Fill(3);
    Frames(2);
    ASSERT_EQ(Shown().size(), 3u);
    // Column 0 is as wide as item 2 (25); row 0 as tall as item 1 (20).
    EXPECT_EQ(Local(*table.GetCellAt(0)), glm::vec3(0, 0, 0));
    EXPECT_EQ(Local(*table.GetCellAt(1)), glm::vec3(25, 0, 0));
    EXPECT_EQ(Local(*table.GetCellAt(2)), glm::vec3(0, -20, 0));
}

TEST_F(TableViewTest, MeasuredTemplatesWithoutAnInitHandlerAreEmpty)
{
    row.mode = UITableViewCell::Mode::CalcEvery;
    Fill(3);
    Frames(2);
    EXPECT_EQ(table.maxScrollPosition(), 0);
    EXPECT_EQ(table.scrollPosition(), 0);
}

TEST_F(TableViewTest, LinesAreSpacedByTheGapAlongTheScrollAxis)
{
    // Unequal gaps, so that taking the one across the axis shows.
    table.m_Spacing = {7, 10};
    Fill(10);
    Frames(2);
    ASSERT_NE(table.GetCellAt(1), nullptr);
    EXPECT_EQ(Local(*table.GetCellAt(1)), glm::vec3(0, -30, 0));
    // Ten rows have nine gaps between them: 200 + 90 - 60 = 230.
    EXPECT_EQ(table.maxScrollPosition(), 10 * 20 + 9 * 10 - 60);
    table.SetScrollPosition(60);
    EXPECT_FLOAT_EQ(table.GetScrollToCellIndex(), 2);
}

TEST_F(TableViewTest, EditsShiftSelectionAndCells)
{
    Fill(5);
    table.SetMaxSelection(0);
    Frames(2);
    table.SetSelectAt(1, true);
    table.SetSelectAt(3, true);
    table.AddData(Item(5));
    EXPECT_EQ(table.selectedIndices(), (std::vector<int>{1, 3}));
    table.AddDataAt(0, Item(-1));
    EXPECT_EQ(table.selectedIndices(), (std::vector<int>{2, 4}));
    // Values are now one less than their index. A cell's dataIndex has already moved with its
    // item, while its cellIndex keeps the old slot until the next frame, so the value equals the
    // slot.
    for (UITableViewCell* cell : table.activeCells())
        EXPECT_EQ(ValueOf(table.GetDataAt(cell->dataIndex)), cell->cellIndex) << "the cell still shows its own item";
    int raised = 0;
    table.onDeselected.Add([&](UITableView&, const Velk::ItemData&) { ++raised; });
    table.onSelectionChanged.Add([&](UITableView&) { ++raised; });
    // Index 2 holds the selected item 1. It leaves the selection without any event, and the
    // selected index 4 becomes 3.
    table.RemoveDataAt(2);
    EXPECT_EQ(table.selectedIndices(), (std::vector<int>{3}));
    EXPECT_EQ(raised, 0);
    Frame();
    EXPECT_EQ(Shown(), (std::map<int, int>{{0, -1}, {1, 0}, {2, 2}}));
}

TEST_F(TableViewTest, BadIndicesAreIgnored)
{
    Fill(3);
    Frames(2);
    const auto before = Shown();
    table.AddDataAt(-1, Item(9));
    // Inserting at 3 would be a valid append to three items, so 4 is the first index too high; for
    // setting and removing it is 3.
    table.AddDataAt(4, Item(9));
    table.SetDataAt(-1, Item(9));
    table.SetDataAt(3, Item(9));
    table.RemoveDataAt(-1);
    table.RemoveDataAt(3);
    table.SetSelectAt(7, true);
    table.SetDisableAt(-2, true);
    table.JumpTo(-1);
    table.SetMaxPerLine(-3);
    table.SetMaxSelection(-1);
    Frame();
    EXPECT_EQ(table.dataCount(), 3);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(table.GetDataAt(-1), nullptr);
    EXPECT_EQ(table.GetDataAt(3), nullptr);
    EXPECT_EQ(table.GetCellAt(5), nullptr);
    EXPECT_EQ(table.GetDataIndex(Item(42)), -1);
    EXPECT_EQ(table.GetDataIndex(Item(2)), 2);
    EXPECT_FALSE(table.IsSelected(-1));
    EXPECT_FALSE(table.IsDimmed(99));
    EXPECT_EQ(table.maxPerLine(), 1);
    EXPECT_EQ(table.maxSelection(), 1);
}

TEST_F(TableViewTest, AnIdentifierWithoutATemplateIsAFailureThatNamesIt)
{
    Fill(2);
    table.AddData(Item(7), "banner");
    log.Expect("banner");
    Frames(2);
    // The list is now 0, 1, 7, 0, so removing index 2 takes out the item without a template and
    // leaves three that can be shown.
    Fill(1);
    table.RemoveDataAt(2);
    Frame();
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(TableViewTest, MaxPerLineZeroPutsEveryItemOnOneLine)
{
    table.SetMaxPerLine(0);
    Fill(4);
    Frames(2);
    EXPECT_EQ(table.maxScrollPosition(), 0);
    ASSERT_EQ(Shown().size(), 4u);
    // Three cells of 60 stand before it. Cells beyond the view's width are still made, because
    // only the scroll axis decides what is in view.
    EXPECT_EQ(Local(*table.GetCellAt(3)), glm::vec3(180, 0, 0));
    table.Clear(false);
    Frames(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TableViewTest, ClearWithoutKeepingShowsTheStartOfTheRefill)
{
    Fill(30);
    Frames(2);
    table.SetScrollPosition(200);
    Frame();
    ASSERT_EQ(Slots().front(), 10);
    table.Clear(false);
    // The table steps once while empty, so the refill arrives after the clear has been worked
    // through.
    Frame();
    // Values from 100 on tell the new items from the old ones in the same slots.
    Fill(30, 100);
    Frames(2);
    EXPECT_EQ(table.scrollPosition(), 0);
    EXPECT_EQ(Shown(), (std::map<int, int>{{0, 100}, {1, 101}, {2, 102}}));

    table.SetScrollPosition(200);
    Frame();
    table.Clear(true);
    // The refill comes before any frame here, and its range of 540 still contains the kept
    // position 200.
    Fill(30);
    Frames(2);
    EXPECT_NEAR(table.scrollPosition(), 200, 1e-3);
}

TEST_F(TableViewTest, ContentShorterThanTheViewRestsAtTheStart)
{
    Fill(2);
    Frames(2);
    // Two rows fill 40 of the 60 units, so there is no scroll range, and a pull in either
    // direction must spring back to 0.
    Drag({50, 30}, {50, 70});
    Frames(60);
    EXPECT_EQ(table.scrollPosition(), 0);
    Drag({50, 70}, {50, 30});
    Frames(60);
    EXPECT_EQ(table.scrollPosition(), 0);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));
}

TEST_F(TableViewTest, AResizedViewRebuildsAndKeepsItsPosition)
{
    Fill(20);
    Frames(2);
    table.SetScrollPosition(110);
    Frame();
    view.rectTransform()->SetSizeDelta({60, 100});
    Frames(2);
    EXPECT_EQ(table.maxScrollPosition(), 300);
    EXPECT_NEAR(table.scrollPosition(), 110, 1e-3);
    EXPECT_EQ(Slots(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    view.rectTransform()->SetSizeDelta({60, 390});
    Frames(2);
    // Content of 400 in a view of 390 leaves a range of 10, less than the old position of 110.
    EXPECT_NEAR(table.scrollPosition(), 10, 1e-3) << "clamped to the new end";
}

TEST_F(TableViewTest, CallbacksThatEditTheItemsLeaveNoStaleCells)
{
    struct Case
    {
        const char* name;
        // Receives the table and the value of the item whose cell is being bound at that moment.
        std::function<void(UITableView&, int)> edit;
    };
    const Case cases[] = {
        {"clear",
         [](UITableView& t, int)
         {
             t.Clear(false);
         }},
        {"remove",
         [](UITableView& t, int v)
         {
             t.RemoveData(Item(v));
         }},
        {"insert",
         [](UITableView& t, int v)
         {
             t.AddDataAt(0, Item(v + 1000));
         }},
        {"set",
         [](UITableView& t, int v)
         {
             t.SetData(Item(v), Item(v + 500));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        table.Clear(false);
        Fill(10);
        Frames(2);
        bool once = true;
        // Kept in a variable because Remove below needs the same handler again.
        auto handler = Engine::Callback<void(UITableView&, UITableViewCell&, const Velk::ItemData&)>(
            [&](UITableView& t, UITableViewCell&, const Velk::ItemData& data)
            {
                // Cleared before the edit, which may itself bind cells and come back here.
                if (std::exchange(once, false))
                    c.edit(t, ValueOf(data));
            });
        table.onCellInit.Add(handler);
        table.SetScrollPosition(50);
        Frames(3);
        // The handler refers to once and c, which end with this round, so it must be gone before
        // the next round binds cells.
        table.onCellInit.Remove(handler);
        Frames(2);
        for (UITableViewCell* cell : table.activeCells())
        {
            ASSERT_GE(cell->dataIndex, 0);
            ASSERT_LT(cell->dataIndex, table.dataCount());
            // Whichever edit ran, a cell must hold exactly what the list now has at its index.
            EXPECT_EQ(table.GetData(*cell), table.GetDataAt(cell->dataIndex));
            EXPECT_TRUE(std::isfinite(Local(*cell).y));
        }
    }
}

} // namespace

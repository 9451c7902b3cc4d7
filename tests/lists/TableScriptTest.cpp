/*
 * Drives a table view from Lua and checks filling, binding, clicks, selection, scrolling, bad
 * input and the measuring of rows. The fixture builds a 60x60 view with one 20 high row template
 * in C++, then starts the scripts and stores the view in a global. Cells appear only once frames
 * have run, so tests add items, step the frames and then compare text from Eval. Lua lists start
 * at 1 and table indices at 0, which is why items[4] is found at index 3.
 */
#include "../client/ClientFixture.h"
#include "client/ui/lists/UITableView.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

/// A table "Table" of rows 20 high in a 60x60 view, driven by scripts.
class TableScripts : public Testing::ClientFixture
{
protected:
    TableScripts()
    {
        auto& canvas = Engine::SceneObject::Create("Canvas");
        canvas.UseRectTransform().SetSizeDelta({100, 100});
        canvas.AddComponent<Engine::Canvas>();
        auto& view = Engine::SceneObject::Create("Table", &canvas.transform());
        view.UseRectTransform().SetSizeDelta({60, 60});
        auto& cellObject = Engine::SceneObject::Create("Row", &view.transform());
        auto& rect = cellObject.UseRectTransform();
        // Anchors and pivot sit at the top left corner, so a row's position is measured down from
        // the top of what holds it.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({60, 20});
        cellObject.AddComponent<Engine::Image>();
        auto& cell = cellObject.AddComponent<Velk::UITableViewCell>();
        cell.identifier = "row";
        view.AddComponent<Velk::UITableView>().m_CellList.emplace_back(cell);
        StartScripts();
        // This hides Lua's own `table` library behind the view. Scripts in these tests cannot call
        // table.concat or table.insert, and append with #list + 1 instead.
        Lua("table = Engine.SceneObject.Find('Table'):GetComponent(Velk.UITableView)");
    }
};

TEST_F(TableScripts, AScriptFillsTheTableAndHearsItsCells)
{
    Lua(R"lua(
        items, bound, clicked = {}, {}, nil
        table.onCellInit = function(t, cell, data) bound[#bound + 1] = data.name end
        table.onCellClick = function(t, cell, target, data) clicked = data end
        for i = 1, 10 do items[i] = { name = "item" .. i }; table:AddData(items[i]) end
        table:AddData(items[1], "row")
    )lua");
    Frames(2);
    // Ten items plus the first one again, added with its template named: the same item may stand
    // in the table twice.
    EXPECT_EQ(Eval("table.dataCount"), "11");
    // Only rows in sight are bound: 60 of height over 20 a row gives 3 of the 11.
    EXPECT_EQ(Eval("#bound"), "3");
    EXPECT_EQ(Eval("bound[1] .. bound[3]"), "item1item3");
    EXPECT_EQ(Eval("table:GetDataIndex(items[4])"), "3");
    EXPECT_EQ(Eval("table:GetDataIndex({ name = 'item4' })"), "-1") << "another table is another item";
    EXPECT_EQ(Eval("table:GetDataAt(1) == items[2]"), "true");
    EXPECT_EQ(Eval("table:GetDataAt(99)"), "nil");
    Lua("AutoInput.AutoClick(table:GetCellAt(2))");
    EXPECT_EQ(Eval("clicked == items[3]"), "true");
    // The click selects the row as well as reporting it.
    EXPECT_EQ(Eval("table.selectedIndex"), "2");
    EXPECT_EQ(Eval("table.selectedItem == items[3]"), "true");
    Lua("table:JumpTo(5, 0) table.onSnapCompleted = { '+=', function(t, line) snapped = line end }");
    Frame();
    // Row 5 starts at 5 * 20 = 100, and one frame is enough to get there.
    EXPECT_EQ(Eval("table.scrollPosition"), "100.0");
    Lua("table:RemoveData(items[1]) table:SetSelectAt(0, true, false)");
    // items[1] was in the table twice and one call removes a single entry, so 11 becomes 10.
    EXPECT_EQ(Eval("table.dataCount"), "10");
    EXPECT_EQ(Eval("table.selectedIndex"), "0");
}

TEST_F(TableScripts, BadInputFromScripts)
{
    Lua("table:AddData(1) table:AddDataAt(-3, 2) table:RemoveDataAt(40) table.maxPerLine = -1");
    // The insert at -3 and the removal at 40 are out of range and do nothing, which leaves the one
    // item.
    EXPECT_EQ(Eval("table.dataCount"), "1");
    // A line holds at least one cell, so -1 is raised to 1.
    EXPECT_EQ(Eval("table.maxPerLine"), "1");
    // An unknown template name is accepted here and reported only when the cells are made, in the
    // frames after the expectation is set.
    Lua("table:AddData(2, 'nothing here')");
    log.Expect("nothing here");
    Frames(2);
    EXPECT_THAT(ErrorOf("table:AddData()"), HasSubstr("No matched override"));
}

TEST_F(TableScripts, AScriptMeasuresCellsByTheirSize)
{
    auto& table = *Engine::SceneObject::Find("Table")->GetComponent<Velk::UITableView>();
    Velk::UITableViewCell& row = table.m_CellList.front().Get();
    // A badge that hangs 20 below the row makes the row's content 40 high; its own size is 20.
    auto& badge = Engine::SceneObject::Create("Badge", &row.transform());
    auto& rect = badge.UseRectTransform();
    // Anchored to the row's bottom edge with its pivot at its own top, the badge reaches from 20
    // to 40 below the top of the row.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({10, 20});
    // Measured on each bound cell, as a template measured once would keep its first answer.
    row.mode = Velk::UITableViewCell::Mode::CalcOnce;
    Lua("table.onCellInit = function() end");
    // Without useCellSize a row takes the height of its content, 20 + 20 = 40; with it, its own
    // 20.
    const struct
    {
        bool bySize;
        float step;
    } cases[] = {{false, 40}, {true, 20}};
    for (const auto& test : cases)
    {
        // Clearing drops the rows of the case before, and the setting is changed before items are
        // added, so the new rows are measured under it.
        Lua(std::string("table:Clear(false) table.useCellSize = ") + (test.bySize ? "true" : "false") +
            " for i = 1, 3 do table:AddData(i) end");
        EXPECT_EQ(Eval("table.useCellSize"), test.bySize ? "true" : "false");
        Frames(2);
        // At a step of 40 the view still reaches into row 1, so both cells must exist in either
        // case; the checks guard the dereferences below.
        ASSERT_NE(table.GetCellAt(0), nullptr);
        ASSERT_NE(table.GetCellAt(1), nullptr);
        // Positions fall going down, so the upper row minus the lower one is positive: 0 - (-40) =
        // 40.
        const float step =
            table.GetCellAt(0)->transform().localPosition().y - table.GetCellAt(1)->transform().localPosition().y;
        EXPECT_FLOAT_EQ(step, test.step) << test.bySize;
    }
}

} // namespace

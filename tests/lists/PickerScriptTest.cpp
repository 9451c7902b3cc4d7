/*
 * Drives a picker from Lua: scripts fill it, listen for bound cells, snaps and clicks, and look
 * items up by index, by cell and by identity. The fixture builds the canvas, the picker and its
 * cell template in C++, then starts the scripts and leaves the picker in the global `picker`.
 * Frames have to pass between filling the picker and reading its cells, and more of them before a
 * snap is reported.
 */
#include "../client/ClientFixture.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

/// A vertical picker "Picker" of cells 20 high in a 60x60 view, driven by scripts.
class PickerScripts : public Testing::ClientFixture
{
protected:
    PickerScripts()
    {
        auto& canvas = Engine::SceneObject::Create("Canvas");
        canvas.UseRectTransform().SetSizeDelta({100, 100});
        canvas.AddComponent<Engine::Canvas>();
        auto& view = Engine::SceneObject::Create("Picker", &canvas.transform());
        view.UseRectTransform().SetSizeDelta({60, 60});
        auto& cellObject = Engine::SceneObject::Create("Cell", &view.transform());
        cellObject.UseRectTransform().SetSizeDelta({60, 20});
        cellObject.AddComponent<Engine::Image>();
        auto& cell = cellObject.AddComponent<Velk::UIPickViewCell>();
        // The view is switched off while the picker is added, so that the picker does not wake
        // before it has its cell template.
        view.SetActive(false);
        view.AddComponent<Velk::UIPickView>().m_CellTemp = cell;
        view.SetActive(true);
        StartScripts();
        Lua("picker = Engine.SceneObject.Find('Picker'):GetComponent(UIPickView)");
    }
};

TEST_F(PickerScripts, AScriptFillsThePickerAndHearsWhatIsPicked)
{
    // Shows both ways to set an event: a plain function, and a table with '+=' that adds a
    // handler. The jump is asked for before any frame has run.
    Lua(R"lua(
        months, bound, picked, clicked = {}, {}, {}, nil
        picker.onCellInit = function(p, cell, data) bound[#bound + 1] = p:GetData(cell).name end
        picker.onSnapCompleted = { '+=', function(p, index) picked[#picked + 1] = index end }
        picker.onCellClick = function(p, cell, target, data) clicked = data end
        for i = 1, 12 do months[i] = { name = "m" .. i }; picker:AddData(months[i]) end
        picker:JumpToAtIndex(4)
    )lua");
    Frames(3);
    // All 12 items get a cell at the start, though a view 60 high has room for only three cells of
    // 20.
    EXPECT_EQ(Eval("#bound .. bound[1] .. bound[12]"), "12m1m12");
    EXPECT_EQ(Eval("picker:GetDataIndex(months[6])"), "5");
    EXPECT_EQ(Eval("picker:GetDataIndex({ name = 'm6' })"), "-1") << "another table is another item";
    EXPECT_EQ(Eval("picker:GetCell(months[3]) == picker:GetCellAtIndex(2)"), "true");
    // Gives the strip time to come to rest; the snap to index 4 must then have been reported
    // exactly once.
    Frames(60);
    EXPECT_EQ(Eval("table.concat(picked, ',')"), "4");
    // Cell 7 counts from 0 and months from 1, so the click delivers months[8].
    Lua("AutoInput.AutoClick(picker:GetCellAtIndex(7))");
    EXPECT_EQ(Eval("clicked == months[8]"), "true");
    Lua("picker:SetDataAt(0, { name = 'first' })");
    // No frame runs in between: replacing an item binds its cell again within the call.
    EXPECT_EQ(Eval("bound[#bound]"), "first");
    EXPECT_EQ(Eval("picker:GetDataAt(0).name"), "first");
}

TEST_F(PickerScripts, BadInputFromScripts)
{
    // Only the first call adds an item. The indices -1 and 5 lie outside the single entry and are
    // ignored, and a jump to -4 raises no error.
    Lua("picker:AddData(1) picker:SetDataAt(-1, 2) picker:SetDataAt(5, 2) picker:JumpToAtIndex(-4)");
    EXPECT_EQ(Eval("picker:GetDataAt(0)"), "1");
    EXPECT_EQ(Eval("picker:GetDataAt(5)"), "nil");
    EXPECT_EQ(Eval("picker:GetCellAtIndex(-1)"), "nil");
    EXPECT_EQ(Eval("picker:GetData(nil)"), "nil");
    EXPECT_THAT(ErrorOf("local x = picker.onCellClick"), HasSubstr("onCellClick is write only"));
    // An index out of range is tolerated, but an argument of the wrong type is a Lua error.
    EXPECT_THAT(ErrorOf("picker:JumpToAtIndex('far')"), HasSubstr("bad argument #1 to 'JumpToAtIndex'"));
    Frames(3);
    Lua("picker:Clear()");
    EXPECT_EQ(Eval("picker:GetDataIndex(1)"), "-1");
}

} // namespace

/*
 * Taps a table of rows inside a script view and checks which hooks the view hears, in what order
 * and with which items. The fixture stores the template, starts the root and defines Shelf, whose
 * OnCreated keeps the table found among the controls from Initialize(). Fill() adds items to that
 * table, the following frames set up its cells, and Tap() sends a click through the event system.
 */
#include "ViewsFixture.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "ui/EventSystem.h"
#include "ui/UiInput.h"

#include <string>

namespace
{

// A view filling the 100x100 screen whose one control is a table of rows 20 high.
const char* const kShelf = R"({ "name": "Shelf", "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
    { "UIComponentCollection": { "components": [ { "object": "List", "component": "Velk.UITableView" } ] } } ],
  "children": [
    { "name": "List", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
        { "Image": {} },
        { "Velk.UITableView": { "m_CellList": [ { "object": "List/Row", "component": "Velk.UITableViewCell" } ] } } ],
      "children": [
        { "name": "Row", "components": [
            { "RectTransform": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 20] } },
            { "Image": {} }, { "Velk.UITableViewCell": { "identifier": "row" } } ] } ] } ] })";

/// A script view over the shelf, tapped through the device layer and the event system.
class TableEvents : public Testing::ViewsFixture
{
protected:
    Engine::Window window{{100, 100, true, "table events"}};
    Testing::UiInput input{player};

    TableEvents()
    {
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
        content.Write("assets/ui/UI/Shelf.prefab", kShelf);
        Start();
        Engine::EventSystem::Ensure();
        // The hooks add ':other table' or ':other target' when an argument is not the expected
        // object, so the plain strings in the tests check identity too.
        Lua(R"(
            Shelf = class('Shelf')
            function Shelf:OnCreated()
                local ok, controls = Velk.UIScriptableView.Initialize(self, 'UI/Shelf', 1)
                self.table = controls[1]
            end
            function Shelf:OnTableViewCellInit(t, cell, data)
                Trace('init:' .. data.name .. (t == self.table and '' or ':other table'))
            end
            function Shelf:OnTableViewSelected(t, data) Trace('selected:' .. data.name) end
            function Shelf:OnTableViewCellClick(t, cell, target, data)
                Trace('click:' .. data.name .. (target == cell.sceneObject and '' or ':other target'))
            end
            function Fill(view, count)
                items = {}
                for i = 1, count do items[i] = { name = 'i' .. i }; view.table:AddData(items[i]) end
            end
        )");
    }

    void Tap(glm::vec2 at)
    {
        input.Click(at, [this] { Frame(); });
    }
};

TEST_F(TableEvents, TheViewHearsItsTablesCellsSelectionAndClicksWithTheirItems)
{
    Lua("shelf = root:Open(Shelf, false) Fill(shelf, 10)");
    Frames(3);
    // Ten items were added, but the screen holds 100 / 20 = 5 rows, so five cells are set up.
    EXPECT_EQ(Trace(), "init:i1 init:i2 init:i3 init:i4 init:i5");
    // The second row lies from 60 to 80 up the screen.
    Tap({50, 70});
    EXPECT_EQ(Trace(), "click:i2 selected:i2");
    // The selected item is the very table that the script added, not a copy with equal fields.
    EXPECT_EQ(Eval("shelf.table.selectedItem == items[2]"), "true");
}

TEST_F(TableEvents, AViewMayEmptyItsTableFromAnEventAndMayLackTheHooks)
{
    // This hook empties the table while the table is still handling the tap, so the cell and item
    // in use go away in the middle of the event.
    Lua(R"(
        function Shelf:OnTableViewSelected(t, data) Trace('selected:' .. data.name) t:Clear(false) end
        shelf = root:Open(Shelf, false) Fill(shelf, 10)
    )");
    Frames(3);
    Trace();
    // The first row spans 80 to 100 up the screen.
    Tap({50, 90});
    EXPECT_EQ(Trace(), "click:i1 selected:i1");
    Frames(2);
    EXPECT_EQ(Eval("shelf.table.dataCount"), "0");
    // A hook the script lacks is skipped.
    Lua("Shelf.OnTableViewSelected = nil Fill(shelf, 3)");
    Frames(2);
    // After Clear() the new items fill the table from the first row again.
    EXPECT_EQ(Trace(), "init:i1 init:i2 init:i3");
    Tap({50, 90});
    // The hook was removed from the class, which the open view reads too, so the tap notes the
    // click alone.
    EXPECT_EQ(Trace(), "click:i1");
}

} // namespace

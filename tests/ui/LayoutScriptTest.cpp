/*
 * Builds a layout entirely from Lua and checks the sizes and positions that come out of it. The
 * fixture binds the engine's and the toolkit's classes into a script state and hands it the
 * canvas. A chunk then creates objects, a frame lets the layout run, and expressions evaluated to
 * text read the results back.
 */
#include "UiFixture.h"
#include "exports/EngineBindings.h"
#include "exports/UiBindings.h"
#include "lua/Convert.h"
#include "lua/State.h"
#include "support/ScriptText.h"

#include <string>

namespace Testing
{
namespace
{
/// The toolkit as scripts see it: a script state with the engine's and the toolkit's classes, and the fixture's
/// canvas as the global `canvas`.
class LayoutScripts : public UiFixture
{
protected:
    // A member of the derived class is destroyed before its base, so the script state goes before
    // the canvas that its global refers to.
    Engine::Lua::State lua;

    LayoutScripts()
    {
        for (const auto& bind : Engine::Exports::EngineBindList())
            bind(lua);
        for (const auto& bind : Engine::Exports::UiBindList())
            bind(lua);
        lua.Set("canvas", &canvasObject);
    }
    void Run(const std::string& code)
    {
        // A failing chunk is reported but does not end the test, so expectations after it can fail
        // merely as a consequence.
        if (!lua.DoChunk(code, "=test"))
            ADD_FAILURE() << "the chunk failed:\n" << code;
    }
    std::string Eval(const std::string& expression) { return Testing::EvalText(lua, expression); }
};

TEST_F(LayoutScripts, AScriptBuildsAFittedRowAndReadsItsSizes)
{
    // The objects are kept in globals because the expressions below run outside this chunk and
    // could not see its locals.
    Run(R"lua(
        local function child(name, parent)
            local object = Engine.SceneObject(name)
            object:AddComponent(Engine.RectTransform)
            object.transform:SetParent(parent, false)
            return object
        end
        row = child("Row", canvas.transform)
        group = row:AddComponent(Engine.UI.HorizontalLayoutGroup)
        group.spacing = 4
        group.padding = Engine.RectOffset(2, 0, 1, 0)
        group.childAlignment = Engine.TextAnchor.UpperLeft
        group.childForceExpandWidth = false
        cells = {}
        for i = 1, 2 do
            cells[i] = child("Cell" .. i, row.transform)
            cells[i]:AddComponent(Engine.UI.LayoutElement).preferredWidth = 10 * i
        end
        fitter = row:AddComponent(Engine.UI.ContentSizeFitter)
        fitter.horizontalFit = Engine.UI.ContentSizeFitter.FitMode.PreferredSize
        outline = cells[1]:AddComponent(Engine.UI.Image) and cells[1]:AddComponent(Engine.UI.Outline)
        outline.effectDistance = Engine.Vector2(2, 2)
    )lua");
    Frames(1);
    EXPECT_EQ(Eval("group.preferredWidth"), "36.0") << "padding 2, cells 10 and 20, spacing 4";
    EXPECT_EQ(Eval("row.transform.sizeDelta.x"), "36.0");
    EXPECT_EQ(Eval("Engine.UI.LayoutUtility.GetPreferredWidth(row.transform)"), "36.0");
    EXPECT_EQ(Eval("Engine.UI.LayoutUtility.GetPreferredSize(row.transform, 0)"), "36.0");
    EXPECT_EQ(Eval("cells[2].transform.anchoredPosition.x"), "26.0") << "its middle, 16 from the left";
    // Integers print without a fraction, unlike the sizes above. The horizontal padding is left 2
    // plus right 0.
    EXPECT_EQ(Eval("group.padding.top .. ' ' .. group.padding.horizontal"), "1 2");
    EXPECT_EQ(Eval("outline.effectDistance.x .. ' ' .. outline.effectColor.w"), "2.0 0.5");
    EXPECT_EQ(Eval("outline.graphic == cells[1]:GetComponent(Engine.UI.Image)"), "true");
    EXPECT_EQ(Eval("cells[1]:GetComponent(Engine.UI.Shadow) == outline"), "true") << "an outline is a shadow";
    EXPECT_EQ(Eval("Engine.UI.LayoutUtility.GetLayoutProperty(cells[2].transform, "
                   "function(element) return element.preferredWidth end, -1)"),
              "20.0");
    // pcall returns false and then the error; select(2, ...) drops the first, so the search runs
    // on the message.
    EXPECT_NE(Eval("select(2, pcall(Engine.UI.LayoutUtility.GetMinSize, row.transform, 2))").find("axis 2"),
              std::string::npos);

    Run("cells[2]:GetComponent(Engine.UI.LayoutElement).preferredWidth = 30");
    Frames(1);
    // Padding 2, cells 10 and 30 and spacing 4 make 46.
    EXPECT_EQ(Eval("row.transform.sizeDelta.x"), "46.0") << "a change from the script lays the row out again";
}

} // namespace
} // namespace Testing

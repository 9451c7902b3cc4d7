/*
 * Tests helpers that make children from templates, move objects between layers, change the case of
 * a first letter and store a property when it differs. The scene tests mostly build objects in
 * script, call the bound helpers and compare a short description of the outcome. Whether the
 * parent has a RectTransform, as panel does and plain does not, helps decide which transform a
 * child gets. Rows of one test share its scene, so later child counts include what earlier rows
 * made.
 */
#include "client/app/SceneObjectUtil.h"

#include "LocaleFixture.h"
#include "client/core/ExtensionMethod.h"
#include "client/core/SetPropertyUtilityExt.h"
#include "ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

class SceneObjectUtilTest : public LocaleFixture
{
protected:
    SceneObjectUtilTest()
    {
        // Position and scale differ from the defaults, so a description that reads 0,0,0 x1 proves
        // that the child was reset. The Image sits on Icon, not on Cell, and the component tests
        // rely on that.
        WriteResource("UI/Cell.prefab", R"({ "name": "Cell", "layer": "Model",
            "components": [ { "Transform": { "localPosition": [5, 6, 7], "localScale": [2, 2, 2] } } ],
            "children": [ { "name": "Icon", "components": [ { "RectTransform": {} }, { "Image": {} } ] } ] })");
        // In each, the host list counts from 0 while the Lua table fills from 1. Its second
        // argument says that the items are components, whose objects are then described.
        Lua(R"lua(
            panel = Engine.SceneObject("Panel"); panel:AddComponent(Engine.RectTransform)
            plain = Engine.SceneObject("Plain")
            cell = Velk.Assets.LoadAsset("UI/Cell", Engine.SceneObject)
            function describe(object)
                if object == nil then return "nil" end
                local t = object.transform
                local p = t.localPosition
                return object.name .. (object:GetComponent(Engine.RectTransform) and " rect" or " plain")
                    .. " under " .. (t.parent and t.parent.sceneObject.name or "root")
                    .. string.format(" at %g,%g,%g x%g", p.x, p.y, p.z, t.localScale.x)
            end
            function each(list, components)
                local items = {}
                for i = 0, list.Count - 1 do
                    local item = list:getItem(i)
                    items[#items + 1] = describe(components and item.sceneObject or item)
                end
                return #items .. ": " .. table.concat(items, " | ")
            end
        )lua");
    }
};

TEST_F(SceneObjectUtilTest, ChildrenComeFromTemplatesOrBareUnderTheParentAtItsOrigin)
{
    struct Case
    {
        std::string call;
        std::string made;
    };
    // A path without a template gives nil from AddChild but bare objects from AddChilds. A lone
    // nil makes nothing, while nil for both parent and template makes a bare object at the root.
    // Under plain, asking for an Image brings a RectTransform with it, and asking for a
    // UIViewStack does not.
    const std::vector<Case> cases{
        {"describe(SceneObjectUtil.AddChild(panel.transform, cell))", "Cell rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(plain.transform, cell))", "Cell plain under Plain at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(panel.transform, 'UI/Cell'))", "Cell rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild('UI/Cell'))", "Cell plain under root at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(panel.transform, nil))", "New Object rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(nil, cell))", "Cell plain under root at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(nil, nil))", "New Object plain under root at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(nil))", "nil"},
        {"describe(SceneObjectUtil.AddChild(panel.transform, panel))", "Panel rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChild(plain.transform, 'UI/Nothing'))", "nil"},
        {"describe(SceneObjectUtil.AddChild(plain.transform))", "nil"},
        {"each(SceneObjectUtil.AddChilds(panel.transform, '', 5))", "0: "},
        {"each(SceneObjectUtil.AddChilds(plain.transform, 'UI/Nothing', 2))",
         "2: New Object plain under Plain at 0,0,0 x1 | New Object plain under Plain at 0,0,0 x1"},
        {"each(SceneObjectUtil.AddChilds(panel.transform, cell, 2))",
         "2: Cell rect under Panel at 0,0,0 x1 | Cell rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChildComponent(Engine.UI.Image, panel.transform, 'UI/Cell').sceneObject)",
         "Cell rect under Panel at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChildComponent(Velk.UIViewStack, plain.transform).sceneObject)",
         "New Object plain under Plain at 0,0,0 x1"},
        {"describe(SceneObjectUtil.AddChildComponent(Engine.UI.Image, plain.transform).sceneObject)",
         "New Object rect under Plain at 0,0,0 x1"},
        {"each(SceneObjectUtil.AddChildsComponent(Engine.UI.Text, panel.transform, cell, 1), true)",
         "1: Cell rect under Panel at 0,0,0 x1"},
        {"each(SceneObjectUtil.AddChildsComponent(Engine.UI.Text, panel.transform, '', 3), true)", "0: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.call), c.made) << c.call;
    // The five are one copy of cell, two bare objects from the AddChilds row for UI/Nothing, and
    // one each from the UIViewStack and Image rows.
    EXPECT_EQ(Eval("plain.transform.childCount"), "5") << "the path without a template made nothing";
    EXPECT_NE(ErrorOf("SceneObjectUtil.AddChildComponent(Velk.Locale, plain.transform)").find("not a component"),
              std::string::npos);
    // Object and path templates are both tried, with and without a component. The count has to be
    // refused before the first child is made, or the child count checked afterwards would rise
    // above 5.
    for (const char* call : {"SceneObjectUtil.AddChilds(plain.transform, cell, -1)",
                             "SceneObjectUtil.AddChilds(plain.transform, 'UI/Cell', -3)",
                             "SceneObjectUtil.AddChildsComponent(Engine.UI.Text, plain.transform, cell, -1)",
                             "SceneObjectUtil.AddChildsComponent(Engine.UI.Text, plain.transform, 'UI/Cell', -2)"})
        EXPECT_NE(ErrorOf(call).find("count: -"), std::string::npos) << call;
    EXPECT_EQ(Eval("plain.transform.childCount"), "5") << "a negative count made nothing";
}

// The typed forms that C++ callers use: a parent alone gives an empty child that carries the component.
TEST_F(SceneObjectUtilTest, TypedFormsGiveTheChildsComponent)
{
    Engine::SceneObject& panel = Engine::SceneObject::Create("Typed");
    panel.UseRectTransform();
    Engine::Transform* parent = &panel.transform();

    auto& bare = SceneObjectUtil::AddChild<Engine::Image>(parent);
    EXPECT_EQ(bare.sceneObject().name(), "New Object");
    EXPECT_NE(bare.sceneObject().rectTransform(), nullptr);
    EXPECT_EQ(&bare.transform().parent()->sceneObject(), &panel);

    // Icon inside UI/Cell has an Image, yet the result belongs to Cell: the children of the new
    // object are not searched. The template's scale of 2 is back at 1.
    auto& made = SceneObjectUtil::AddChild<Engine::Image>(parent, "UI/Cell");
    EXPECT_EQ(made.sceneObject().name(), "Cell");
    EXPECT_EQ(made.transform().localScale(), glm::vec3(1.0f));

    EXPECT_TRUE(SceneObjectUtil::AddChilds<Engine::Image>(parent, "", 3).empty());
    const auto bareOnes = SceneObjectUtil::AddChilds<Engine::Image>(parent, "UI/Nothing", 2);
    ASSERT_EQ(bareOnes.size(), 2u);
    EXPECT_EQ(bareOnes[1]->sceneObject().name(), "New Object");
    EXPECT_EQ(SceneObjectUtil::AddChilds<Engine::Image>(parent, "UI/Cell", 2).size(), 2u);
    // One bare child, one from UI/Cell, two bare ones for UI/Nothing and two more from UI/Cell
    // make 6.
    EXPECT_EQ(panel.childCount(), 6u);
    EXPECT_EQ(SceneObjectUtil::Load(""), nullptr);
}

TEST_F(SceneObjectUtilTest, AComponentFormTakesTheChildsOwnComponentBeforeAddingOne)
{
    // Icon already carries an Image but no Text, so the first call can reuse a component and the
    // second has to add one.
    Lua(R"lua(
        template = Velk.Assets.LoadAsset("UI/Cell", Engine.SceneObject)
        image = SceneObjectUtil.AddChildComponent(Engine.UI.Image, plain.transform, template.transform:GetChild(0).sceneObject)
        text = SceneObjectUtil.AddChildComponent(Engine.UI.Text, plain.transform, template.transform:GetChild(0).sceneObject)
    )lua");
    // The printed comparison has 4 letters for "true" and 5 for "false", so "Icon 4" means that
    // the returned Image is the one GetComponent finds on the copy.
    EXPECT_EQ(
        Eval("image.sceneObject.name .. ' ' .. #tostring(image.sceneObject:GetComponent(Engine.UI.Image) == image)"),
        "Icon 4");
    EXPECT_EQ(Eval("text.sceneObject:GetComponent(Engine.UI.Image) ~= nil and text.sceneObject.name"), "Icon");
}

TEST_F(SceneObjectUtilTest, LayersGoOverWholeSubtreesOrTheObjectAlone)
{
    Lua(R"lua(
        view = SceneObjectUtil.AddChild(panel.transform, cell)
        function layers() return panel.layer .. " " .. view.layer .. " " .. view.transform:GetChild(0).sceneObject.layer end
    )lua");
    struct Step
    {
        std::string code;
        std::string layers;
        std::string invisible;
    };
    // With false as the third argument view moves alone: it goes to 5 while Icon keeps 8. Without
    // it the subtree goes along, so Water gives 4 4 4. Hiding puts view and Icon on 9, and showing
    // them again puts them on 5, the UI layer, not back on the 4 they had. A nil target changes
    // nothing.
    const std::vector<Step> steps{
        {"Velk.LayerUtil.SetLayer(view, 'UI', false)", "0 5 8", "false"},
        {"Velk.LayerUtil.SetLayer(panel, 'Water')", "4 4 4", "false"},
        {"Velk.LayerUtil.SetUIInvisible(view.transform, true)", "4 9 9", "true"},
        {"Velk.LayerUtil.SetUIInvisible(view.transform, false)", "4 5 5", "false"},
        {"Velk.LayerUtil.SetLayer(nil, 'UI'); Velk.LayerUtil.SetUIInvisible(nil, true)", "4 5 5", "false"},
    };
    for (const Step& step : steps)
    {
        Lua(step.code);
        EXPECT_EQ(Eval("layers()"), step.layers) << step.code;
        EXPECT_EQ(Eval("Velk.LayerUtil.IsUIInvisible(view.transform)"), step.invisible) << step.code;
    }
    EXPECT_NE(ErrorOf("Velk.LayerUtil.SetLayer(view, 'No Such Layer')").find("No Such Layer"), std::string::npos);
}

TEST_F(SceneObjectUtilTest, TheWholeInterfaceHidesUnderEveryActiveViewRoot)
{
    // Bag has both a child and a sibling, so the three numbers show that a change goes below the
    // first level and past the first child.
    for (const char* name : {"Shown", "Parked"})
        WriteResource(std::string("UI/") + name + ".prefab", std::string(R"({ "name": ")") + name +
                                                                 R"(", "components": [ { "RectTransform": {} },
            { "Canvas": {} }, { "UIViewRoot": {} } ], "children": [
            { "name": "Bag", "layer": "UI", "components": [ { "RectTransform": {} } ],
              "children": [ { "name": "Slot", "layer": "UI", "components": [ { "RectTransform": {} } ] } ] },
            { "name": "Mask", "layer": "UI", "components": [ { "RectTransform": {} } ] } ] })");
    Lua(R"lua(
        shown = Velk.Assets.InstantiateTemplate("UI/Shown")
        parked = Velk.Assets.InstantiateTemplate("UI/Parked")
        parked:SetActive(false)
        function layers(root)
            local t = root.transform
            return t:GetChild(0).sceneObject.layer .. "," .. t:GetChild(0):GetChild(0).sceneObject.layer .. ","
                .. t:GetChild(1).sceneObject.layer .. " root " .. root.layer
        end
    )lua");
    Lua("Velk.LayerUtil.SetUIInvisibleAll(true)");
    EXPECT_EQ(Eval("layers(shown)"), "9,9,9 root 0");
    EXPECT_EQ(Eval("layers(parked)"), "5,5,5 root 0");
    // The roots swap states: parked, passed over while inactive, is now reached. The root objects
    // themselves stay on 0, since the change starts at their children.
    Lua("shown:SetActive(false); parked:SetActive(true); Velk.LayerUtil.SetUIInvisibleAll(true)");
    EXPECT_EQ(Eval("layers(parked)"), "9,9,9 root 0");
    // shown has to be active again before this call, or it would be passed over and stay on 9.
    Lua("shown:SetActive(true); Velk.LayerUtil.SetUIInvisibleAll(false)");
    EXPECT_EQ(Eval("layers(shown)"), "5,5,5 root 0");
    EXPECT_EQ(Eval("layers(parked)"), "5,5,5 root 0");
}

TEST(ExtensionMethod, ChangesTheCaseOfTheFirstCharacterOnly)
{
    struct Case
    {
        std::string text;
        std::string upper;
        std::string lower;
    };
    // é takes two bytes in UTF-8 and still changes case, so the helpers work on a character, not a
    // byte. Text that starts with an invalid byte comes back unchanged. The space after \xFF also
    // ends the escape; without it, b, a and d would be read as further hex digits.
    const std::vector<Case> cases{
        {"", "", ""},
        {"onClick", "OnClick", "onClick"},
        {"MaxPerLine", "MaxPerLine", "maxPerLine"},
        {"é-tag", "É-tag", "é-tag"},
        {"开始", "开始", "开始"},
        {"1st", "1st", "1st"},
        {"\xFF bad", "\xFF bad", "\xFF bad"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ExtensionMethod::ToUpperFirst(c.text), c.upper) << c.text;
        EXPECT_EQ(ExtensionMethod::ToLowerFirst(c.text), c.lower) << c.text;
    }
}

TEST(SetPropertyUtilityExt, StoresOnlyARealChange)
{
    // Both pointers lead to an equal value, 1, but to different objects. SetClass compares the
    // pointers, so putting second in place of first counts as a change; null over null does not,
    // and null over a pointer does.
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(1);
    std::shared_ptr<int> field;
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(field, std::shared_ptr<int>()));
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(field, first));
    EXPECT_FALSE(SetPropertyUtilityExt::SetClass(field, first));
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(field, second));
    EXPECT_EQ(field, second);
    EXPECT_TRUE(SetPropertyUtilityExt::SetClass(field, std::shared_ptr<int>()));
    EXPECT_FALSE(field);

    glm::vec4 colour{1, 0, 0, 1};
    EXPECT_FALSE(SetPropertyUtilityExt::SetColor(colour, {1, 0, 0, 1}));
    // Alpha alone differs here, and that is enough to count as a change.
    EXPECT_TRUE(SetPropertyUtilityExt::SetColor(colour, {1, 0, 0, 0.5f}));
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0.5f));
}

} // namespace

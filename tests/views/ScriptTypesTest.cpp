/*
 * Checks the types and hooks that scripts share with the client: contexts, styles, the global
 * functions that the root calls, and its handling of hidden views, layers and the back key. Many
 * checks evaluate a Lua expression and compare its text, while the typed context reads go through
 * C++. Opening and closing are finished by the pass that Frame() runs, and the trace records the
 * order of callbacks and hooks in it. Bag, a class whose callbacks leave notes, is the view that
 * the tests open and close.
 */
#include "ViewsFixture.h"
#include "base/Failure.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIView.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"

#include <tuple>

namespace
{
class ScriptTypes : public Testing::ViewsFixture
{
protected:
    ScriptTypes()
    {
        ViewTemplate("Bag");
        // Outer is overlapped, so it does not hold the back key itself; its child Inner carries a
        // second root for the nested case.
        ViewTemplate("Outer", R"({ "overlapped": true })", kStretched,
                     R"({ "name": "Inner", "components": [ { "RectTransform": {} }, { "UIViewRoot": {} } ] })");
        // With this mode a hidden view moves to layer 7 and stays active, instead of being
        // switched off.
        Start(R"({ "m_InvisibleMode": "SetLayer", "m_InvisibleLayer": 7 })");
        Lua("Bag = Noting('Bag')");
    }
};

TEST_F(ScriptTypes, ContextsHoldNamedValuesAndComeBackEmpty)
{
    struct Case
    {
        const char* expression;
        const char* value;
    };
    // Keys of the source table become strings, so [1] is read back as '1'. Set() and Remove()
    // return the context, which lets calls be chained. TryGet() gives two results even for a
    // missing name, false and nil, so select('#') counts 2.
    const Case cases[] = {
        {"Velk.UIContext.Get({ [1] = 'one', two = 2 }):Get('1')", "one"},
        {"Velk.UIContext.Get({ two = 2 }):Contains('two')", "true"},
        {"select('#', Velk.UIContext.Get():TryGet('none'))", "2"},
        {"tostring(Velk.UIContext.Get():TryGet('none')) .. ' ' .. tostring(select(2, "
         "Velk.UIContext.Get():TryGet('none')))",
         "false nil"},
        {"(function() local c = Velk.UIContext.Get() return c:Set('a', 1) == c and c:Get('a') end)()", "1"},
        {"Velk.UIContext.Get({ a = 1 }):Remove('a'):Contains('a')", "false"},
        {"Velk.UIContext.Get(nil):Contains('a')", "false"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Eval(c.expression), c.value);
    }
    // A context that a closing view gave back is empty when taken again.
    Lua("first = Velk.UIContext.Get({ kept = true }) root:Open(Bag, first, false)");
    Frame();
    Lua("root:Close(Bag)");
    Frame();
    // The pool hands out the same object again, emptied. A reference that a script keeps after the
    // close may therefore come to name another view's context.
    EXPECT_EQ(Eval("Velk.UIContext.Get() == first and not first:Contains('kept')"), "true");
}

TEST_F(ScriptTypes, AViewsContextReadsAsATypeInTheClient)
{
    // The values probe the casts: 2^40 is beyond the range of a 32-bit int, and off is a stored
    // false, which must not be taken for a missing value.
    Lua("root:Open(Bag, Velk.UIContext.Get({ count = 3, label = 'three', big = 2^40, off = false, "
        "canvas = Engine.SceneObject.Find('Canvas') }), false)");
    Frame();
    const Engine::Ref<Velk::UIContext> context = Root().entities().back()->view->context;
    ASSERT_TRUE(context);
    lua_State* L = Velk::VelkLua::G()->L();
    // Taken before the reads, since one that throws must also pop whatever it pushed.
    const int top = lua_gettop(L);
    EXPECT_EQ(context->GetAs<int>("count"), 3);
    EXPECT_EQ(context->GetAs<std::string>("label"), "three");
    EXPECT_EQ(context->GetAs<Engine::SceneObject*>("canvas"), Engine::SceneObject::Find("Canvas"));
    EXPECT_EQ(context->GetAs<int>("missing"), 0);
    // GetAs() gives zero for a missing name, so it takes the flag of this pair to tell a missing
    // value from a stored zero or false.
    EXPECT_EQ(context->TryGetAs<float>("missing"), std::make_tuple(false, 0.0f));
    EXPECT_EQ(context->TryGetAs<bool>("off"), std::make_tuple(true, false));
    for (const char* key : {"label", "big", "off"})
        EXPECT_THROW(context->GetAs<int>(key), Engine::InvalidCastFailure) << key;
    // Lua itself would turn the number into text, but the typed read refuses.
    EXPECT_THROW(context->GetAs<std::string>("count"), Engine::InvalidCastFailure);
    EXPECT_THROW(context->GetAs<Engine::Image*>("canvas"), Engine::InvalidCastFailure);
    EXPECT_EQ(lua_gettop(L), top) << "the reads leave the script stack as it was";

    const std::unordered_map<std::string, Engine::Lua::ScriptRef> values{{"count", context->Get("count")}};
    const Engine::Ref<Velk::UIContext> copy = Velk::UIContext::Get(values);
    EXPECT_EQ(copy->GetAs<int>("count"), 3);
    // No view is opened with this copy, so no closing gives it back to the pool and the test must.
    Velk::UIContext::Release(copy);
}

TEST_F(ScriptTypes, StylesComeFromTheirThreeMakers)
{
    struct Case
    {
        const char* make;
        const char* fields;
    };
    // The flags are popup, topmost and overlapped, in that order. Passing a colour, alone or after
    // the flags, turns overrideColor on; without one the alpha reads 0.
    for (const Case& c :
         {Case{"Velk.UIStyle.Get(Engine.Vector4(1, 0, 0, 0.5))", "false false false true 0.5"},
          Case{"Velk.UIStyle.Get(true, false, true)", "true false true false 0.0"},
          Case{"Velk.UIStyle.Get(false, true, false, Engine.Vector4(0, 0, 0, 1))", "false true false true 1.0"},
          Case{"Velk.UIStyle()", "false false false false 0.0"}})
    {
        SCOPED_TRACE(c.make);
        // Reading several fields of one style needs a local, so the statements are wrapped in a
        // function that is called at once to form an expression.
        EXPECT_EQ(Eval("(function() local s = " + std::string(c.make) +
                       " return table.concat({ tostring(s.popup), tostring(s.topmost), tostring(s.overlapped),"
                       " tostring(s.overrideColor), tostring(s.maskColor.w) }, ' ') end)()"),
                  c.fields);
    }
}

TEST_F(ScriptTypes, TheRootCallsTheScriptsHooksOfItsPass)
{
    Lua(R"(
        UIManager = { DelOpeningTweenView = function(ident) Trace('Del:' .. ident) end,
                      ChangeSiblingIndex = function() Trace('Sibling') end }
        Game = { SetGCDialog = function(ident) Trace('GC:' .. ident) end }
        root:Open(Bag, false)
    )");
    // Drops what Open() noted on the spot, so that the next trace holds the frame's pass alone.
    Trace();
    Frame();
    // The first hook runs before the view appears and the last one after the focus has settled.
    EXPECT_EQ(Trace(), "Del:Bag Bag.OnAppear Bag.OnOpened:nil Bag.fast:true Bag.focus:true Sibling");
    Lua("root:Close(Bag)");
    Frame();
    EXPECT_EQ(Trace(), "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear Bag.OnDestroyed GC:Bag Sibling");
    Frame();
    // A pass with nothing to open or close calls none of the hooks.
    EXPECT_EQ(Trace(), "");
}

TEST_F(ScriptTypes, HooksThatCannotBeLookedUpAreLoggedAndThePassGoesOn)
{
    // A strict global table refuses "Game", and "UIManager" refuses the names it lacks.
    for (const char* refusal : {"no member DelOpeningTweenView", "no member ChangeSiblingIndex", "undeclared Game",
                                "no member ChangeSiblingIndex"})
        log.Expect(refusal);
    // __index runs for absent names only, so existing globals keep working. Opening meets two
    // failed lookups and closing two more, ChangeSiblingIndex in both, which makes the four
    // messages expected above.
    Lua(R"(
        UIManager = setmetatable({}, { __index = function(_, name) error('no member ' .. name) end })
        setmetatable(_G, { __index = function(_, name) error('undeclared ' .. name) end })
        root:Open(Bag, false)
    )");
    Trace();
    Frame();
    EXPECT_EQ(Trace(), "Bag.OnAppear Bag.OnOpened:nil Bag.fast:true Bag.focus:true");
    Lua("root:Close(Bag)");
    Frame();
    EXPECT_EQ(Trace(), "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear Bag.OnDestroyed");
    // Absent globals read as nil again for whatever runs after this point.
    Lua("setmetatable(_G, nil)");
}

TEST_F(ScriptTypes, AKeptViewIsHiddenOnTheInvisibleLayerAndClosesAtOnceWhenRefreshed)
{
    Lua("bag = root:Open(Bag, true)");
    EXPECT_EQ(Eval("bag.canvas"), "nil") << "no canvas asked for";
    Frame();
    // The false keeps the instance instead of destroying it. No Frame() follows, so the refresh
    // itself must finish the closing.
    Lua("root:Close(Bag, false) root:RefreshAllClosingViews()");
    EXPECT_EQ(Root().closingCount(), 0u);
    EXPECT_EQ(Eval("bag.sceneObject.layer .. ' ' .. tostring(bag.sceneObject.activeSelf)"), "7 true");
    Lua("root:Open(Bag, false)");
    // The variable still names the view on screen, so the kept instance was reused and moved back
    // from layer 7.
    EXPECT_EQ(Eval("bag.sceneObject.layer"), "0");
}

TEST_F(ScriptTypes, DynamicLayersAreMadeUnderTheirParentAndHidden)
{
    Lua("holder = Engine.SceneObject('Holder') root:InitDynamicLayers(holder.transform)");
    EXPECT_EQ(Eval("root.maskTrans.parent == holder.transform and root.eventTrans.parent == holder.transform"), "true");
    // The tween layer must start inactive, because it swallows clicks while it is shown.
    EXPECT_EQ(Eval("root.tweenTrans.sceneObject.name .. ' ' .. tostring(root.tweenTrans.sceneObject.activeSelf)"),
              "__UI_TWEEN_LAYER__ false");
}

TEST_F(ScriptTypes, ARootInsideAViewDoesNotAnswerTheBackKey)
{
    Lua(R"(
        Outer = class('Outer')
        function Outer:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Outer', 0) end
        root:Open(Outer, false)
    )");
    Frame();
    auto* inner = Engine::SceneObject::Find("Inner")->GetComponent<Velk::UIViewRoot>();
    Lua("inner = Engine.SceneObject.Find('Inner'):GetComponent(Velk.UIViewRoot) inner:Open(Bag, false)");
    Frame();
    EXPECT_TRUE(inner->Exists(Velk::UIViewType::Of<Velk::UIScriptableView>(), false));
    // Bag is open in the inner root and is not overlapped, so it would hold the key if that root
    // answered. Outer cannot, being overlapped.
    EXPECT_EQ(Eval("Velk.UIViewRoot.OnBackButtonPressed()"), "false");
}

} // namespace

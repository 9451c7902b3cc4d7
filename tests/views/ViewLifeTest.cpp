/*
 * Follows script views through opening, animating, closing and being kept, as the view root drives
 * them. The tests send Lua calls to the global `root` and compare the trace of hook names with the
 * expected order. OnCreated runs inside the Open call, while the opening and closing hooks
 * normally wait for the pass that a frame or a call of root:Update() performs. A plain Close
 * destroys the view in that pass; Close with false keeps it, and a later Open uses the same object
 * again.
 */
#include "ViewsFixture.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRootLayers.h"
#include "client/ui/views/UIViewStack.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

#include <string>

namespace
{
class ViewLife : public Testing::ViewsFixture
{
protected:
    ViewLife()
    {
        ViewTemplate("Bag");
        // Both anchors lie on the left edge, so the view has a fixed width and is moved as a whole
        // by the adaptation test, where the stretched Bag is narrowed instead.
        ViewTemplate("Edge", "{}", R"({ "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [100, 100] })");
        // A view whose open animation moves its title for half a second.
        content.Write("assets/ui/UI/Animated.prefab", R"({ "name": "Animated", "components": [
            { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "UIComponentCollection": {} },
            { "Velk.UITweenViewSet": { "openUnit": {
                "values": [ { "object": "Title", "component": "TweenAnimation" } ],
                "first": { "object": "Title", "component": "TweenAnimation" },
                "last": { "object": "Title", "component": "TweenAnimation" } } } } ],
            "children": [ { "name": "Title", "components": [ { "RectTransform": {} },
                { "TweenAnimation": { "animationType": "LocalMove", "toVector": [5, 0, 0], "duration": 0.5,
                                      "autoPlay": false, "autoKill": false, "hasOnPlay": true,
                                      "hasOnComplete": true } } ] } ] })");
        // A view with one control of every kind that a view listens to.
        std::string controls;
        std::string entries;
        // For each kind this builds one child named after its component and one collection entry
        // that points to it. The order of this list is the order in which the script finds its
        // controls, so InputField, the sixth, is controls[6].
        for (const char* kind :
             {"Button", "Slider", "Scrollbar", "Toggle", "Dropdown", "InputField", "Velk.UIViewStack"})
        {
            // The dropdown gets three options so that the value 2, set by the test of the
            // controls, names an existing one.
            const std::string fields = std::string(kind) == "Dropdown"
                                           ? R"({ "options": [ { "text": "a" }, { "text": "b" }, { "text": "c" } ] })"
                                           : "{}";
            controls += std::string(controls.empty() ? "" : ", ") + R"({ "name": ")" + kind +
                        R"(", "components": [ { "RectTransform": {} }, { "Image": {} }, { ")" + kind + R"(": )" +
                        fields + " } ] }";
            entries += std::string(entries.empty() ? "" : ", ") + R"({ "object": ")" + kind + R"(", "component": ")" +
                       kind + R"(" })";
        }
        content.Write("assets/ui/UI/Controls.prefab", R"({ "name": "Controls", "components": [
            { "RectTransform": {} }, { "UIComponentCollection": { "components": [ )" +
                                                          entries + R"( ] } } ], "children": [ )" + controls + " ] }");
        // Start packs the content folder, so the templates above must be written before it.
        Start();
        Lua("Bag = Noting('Bag') Edge = Noting('Edge')");
    }
};

TEST_F(ViewLife, AScriptViewHearsEveryStepOfItsLifeInOrder)
{
    Lua("bag = root:Open(Bag, Velk.UIContext.Get({ from = 'test' }), false)");
    // Only creation has happened so far. "true:2" is the result of Initialize and the number of
    // controls it returned.
    EXPECT_EQ(Trace(), "Bag.created true:2");
    EXPECT_EQ(Eval("bag.__VIEW__ ~= nil and bag.root == root and bag.class == Bag"), "true");
    EXPECT_EQ(Eval("bag.sceneObject.transform.parent.sceneObject.name"), "Canvas");
    EXPECT_EQ(Eval("bag.canvas ~= nil and bag.controls[1].sceneObject.name"), "Control1");
    Frame();
    EXPECT_EQ(Trace(), "Bag.OnAppear Bag.OnOpened:test Bag.fast:true Bag.focus:true");
    EXPECT_EQ(Eval("root:Get(Bag) == bag and root:Get('Bag') == bag and root:Exists(bag)"), "true");

    Lua("root:Close(Bag)");
    // A view waiting to be closed no longer counts as existing, although none of its closing hooks
    // has run yet.
    EXPECT_EQ(Eval("root:Exists('Bag')"), "false");
    Frame();
    // Focus is taken away before OnClosed, and OnDestroyed comes last because a plain Close does
    // not keep the view.
    EXPECT_EQ(Trace(), "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear Bag.OnDestroyed");
    EXPECT_EQ(Eval("bag.context"), "nil");
    // Nothing stays behind under the canvas, neither the view nor a layer that the root may have
    // added for it.
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Canvas').transform.childCount"), "0");
    EXPECT_TRUE(Root().entities().empty());
}

TEST_F(ViewLife, AnOpenAnimationPlaysBeforeTheViewCountsAsOpened)
{
    Lua(R"(
        UIManager = { DelOpeningTweenView = function(ident) Trace('Del:' .. ident) end }
        Animated = Noting('Animated')
        function Animated:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Animated', 0) end
        for _, hook in ipairs({ 'OnOpenTweenStarted', 'OnOpenTweenCompleted' }) do
            Animated[hook] = function(self) Trace('Animated.' .. hook) end
        end
        animated = root:Open(Animated, false)
    )");
    EXPECT_EQ(Eval("animated.tweens ~= nil"), "true");
    Frame();
    // While the animation plays the view has the fast focus only; OnAppear, OnOpened and the
    // ordinary focus wait for its end.
    EXPECT_EQ(Trace(), "Animated.OnOpenTweenStarted Animated.fast:true");
    EXPECT_EQ(Eval("root:Exists(Animated)"), "true");
    // Half way through the 0.5 seconds nothing more may be heard.
    Advance(0.25);
    EXPECT_EQ(Trace(), "");
    // 0.25 + 0.3 = 0.55 seconds, which is past the duration of 0.5. The frame after it gives the
    // root a chance to see that the animation is over.
    Advance(0.3);
    Frame();
    EXPECT_EQ(Trace(), "Animated.OnOpenTweenCompleted Del:Animated Animated.OnAppear Animated.OnOpened:nil "
                       "Animated.focus:true");
    EXPECT_EQ(Eval("animated.sceneObject.transform:GetChild(0).localPosition.x"), "5.0");
}

TEST_F(ViewLife, AViewWhoseAnimationLosesItsLastPartStillOpens)
{
    // Title is the first, the last and the only part of the animation, and the hook destroys it
    // just as the animation starts. The root must not wait for an end that can no longer come. The
    // hook looks for Title first, because at the second opening it is already gone.
    Lua(R"(
        Broken = Noting('Broken')
        function Broken:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Animated', 0) end
        function Broken:OnOpenTweenStarted()
            local title = self.sceneObject.transform:Find('Title')
            if title then Engine.Object.DestroyImmediate(title.sceneObject) end
        end
        root:Open(Broken, false)
    )");
    Frames(2);
    EXPECT_NE(Trace().find("Broken.OnOpened"), std::string::npos);
    EXPECT_FALSE(Root().tweenLayer().entity()) << "no blocker left over the screen";
    // Kept and opened again, it is rewound and opens without the part it lost.
    Lua("root:Close(Broken, false)");
    Frame();
    Lua("root:Open(Broken, false)");
    Frames(2);
    // The read above emptied the trace, so this OnOpened can only come from the second opening.
    EXPECT_NE(Trace().find("Broken.OnOpened"), std::string::npos);
}

TEST_F(ViewLife, EveryKindOfControlReachesTheScriptWithItsValue)
{
    // The class is made with `class` and not with Noting, so the trace holds control events alone.
    // math.type gives "integer" or "float" for numbers and nothing for other values, which then
    // fall back to type; in this way the trace shows that a dropdown sends an integer and a slider
    // a float.
    Lua(R"(
        Controls = class('Controls')
        function Controls:OnCreated() _, self.controls = Velk.UIScriptableView.Initialize(self, 'UI/Controls', 7) end
        function Controls:OnButtonClick(control) Trace(control.sceneObject.name) end
        function Controls:OnBeforeViewStackValueChanged(stack) Trace('before:' .. stack.sceneObject.name) end
        function Controls:OnValueChanged(control, value)
            Trace(control.sceneObject.name .. ':' .. (math.type(value) or type(value)) .. ':' .. tostring(value))
        end
        controls = root:Open(Controls, false)
    )");
    Frame();
    Engine::SceneObject& view = *Engine::SceneObject::Find("Controls");
    auto control = [&view](const char* name) -> Engine::SceneObject&
    {
        return view.transform().Find(name)->sceneObject();
    };
    control("Button").GetComponent<Engine::Button>()->onClick.Invoke();
    // 0.5 and 0.25 have exact binary forms, so they print in Lua without rounding digits.
    control("Slider").GetComponent<Engine::Slider>()->SetValue(0.5f);
    control("Scrollbar").GetComponent<Engine::Scrollbar>()->SetValue(0.25f);
    control("Toggle").GetComponent<Engine::Toggle>()->SetIsOn(true);
    control("Dropdown").GetComponent<Engine::Dropdown>()->SetValue(2);
    control("InputField").GetComponent<Engine::InputField>()->SetText("hi");
    // The stack reports twice: OnBeforeViewStackValueChanged runs first, then OnValueChanged with
    // the new index.
    control("Velk.UIViewStack").GetComponent<Velk::UIViewStack>()->onValueChanged.Invoke(1);
    EXPECT_EQ(Trace(), "Button Slider:float:0.5 Scrollbar:float:0.25 Toggle:boolean:true Dropdown:integer:2 "
                       "InputField:string:hi before:Velk.UIViewStack Velk.UIViewStack:integer:1");
    EXPECT_EQ(Eval("controls.controls[6].sceneObject.name"), "InputField");
}

TEST_F(ViewLife, QueuedOpensAndClosesWithinOneFrame)
{
    // One story told within a frame. After `calls` the test checks `heardAtOnce` and `liveAtOnce`,
    // then it runs the pass and checks `heardInThePass` and `kept`. "Bag" in these texts is
    // replaced by the class name of the case.
    struct Case
    {
        const char* name;
        bool openFirst; // the story starts with the view opened and its trace read
        const char* calls;
        const char* heardAtOnce;
        // What root:Exists('Bag') says right after the calls, when a view that waits to be closed
        // already counts as gone.
        const char* liveAtOnce;
        const char* heardInThePass;
        const char* kept; // what root:Exists('Bag', true) says after the pass
    };
    // Take close, open, close: the first Close is only queued. Open finds the view closing, so it
    // finishes that close on the spot, without OnDestroyed, and queues an opening. The last Close
    // cancels the opening, so the pass runs OnClosed again but no OnAppear, and then destroys the
    // view.
    const Case cases[] = {
        {"two opens queue one opening; the first context stays", false,
         "root:Open(Bag, Velk.UIContext.Get({ from = 'a' }), false) root:Open(Bag, Velk.UIContext.Get({ from = 'b' }), "
         "false)",
         "Bag.created true:2", "true", "Bag.OnAppear Bag.OnOpened:a Bag.fast:true Bag.focus:true", "true"},
        {"opening an opened view changes nothing", true, "root:Open(Bag, Velk.UIContext.Get({ from = 'b' }), false)",
         "", "true", "", "true"},
        {"a close before the opening closes it unopened", false, "root:Open(Bag, false) root:Close(Bag)",
         "Bag.created true:2", "false", "Bag.OnClosed Bag.OnDisappear Bag.OnDestroyed", "false"},
        {"reopening a closing view closes it at once and opens it again", true, "root:Close(Bag) root:Open(Bag, false)",
         "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear", "true",
         "Bag.OnAppear Bag.OnOpened:nil Bag.fast:true Bag.focus:true", "true"},
        {"close, open, close leaves it closing", true, "root:Close(Bag) root:Open(Bag, false) root:Close(Bag)",
         "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear", "false",
         "Bag.OnClosed Bag.OnDisappear Bag.OnDestroyed", "false"},
        {"close, open, open closes it once", true, "root:Close(Bag) root:Open(Bag, false) root:Open(Bag, false)",
         "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear", "true",
         "Bag.OnAppear Bag.OnOpened:nil Bag.fast:true Bag.focus:true", "true"},
        {"a second close keeps the first one's flags", true, "root:Close(Bag, false) root:Close(Bag, true)", "",
         "false", "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear", "true"},
        {"a kept view ignores later closes", true, "root:Close(Bag, false) root:Update() root:Close(Bag, true)",
         "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear", "false", "", "true"},
    };
    // Each case has a view class of its own, built from the one template.
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string name = "Bag" + std::to_string(++index);
        // Puts the class name of the case in place of every "Bag", so in the first case
        // "Bag.OnAppear" becomes "Bag1.OnAppear".
        auto own = [&](std::string text)
        {
            // The search goes on behind the inserted name. From the same position it would find
            // the "Bag" in "Bag1" again and never end.
            for (auto at = text.find("Bag"); at != std::string::npos; at = text.find("Bag", at + name.size()))
                text.replace(at, 3, name);
            return text;
        };
        Lua(name + " = Noting('" + name + "', 'UI/Bag')");
        if (c.openFirst)
        {
            Lua(own("root:Open(Bag, false)"));
            Frame();
            // Drops the notes of the first opening, so that only the calls of the case are
            // checked.
            Trace();
        }
        Lua(own(c.calls));
        EXPECT_EQ(Trace(), own(c.heardAtOnce));
        EXPECT_EQ(Eval(own("root:Exists('Bag')")), c.liveAtOnce);
        Frame();
        EXPECT_EQ(Trace(), own(c.heardInThePass));
        // With two closes in a row the flag of the first one counts: Close with false and then
        // with true still leaves the view kept.
        EXPECT_EQ(Eval(own("root:Exists('Bag', true)")), c.kept);
        // Both queues must be empty after the pass, or work from this case would run during the
        // next one.
        EXPECT_EQ(Root().openingCount() + Root().closingCount(), 0u);
        Lua("root:CloseAll(false)");
        Frame();
        Trace();
    }
}

TEST_F(ViewLife, AViewReopenedFromItsOwnCloseStaysAndOpens)
{
    // `reopen` is cleared before Open is called, so the view reopens itself once and not at every
    // later close.
    Lua(R"(
        function Bag:OnClosed()
            Trace('Bag.OnClosed')
            if reopen then reopen = false root:Open(Bag, Velk.UIContext.Get({ from = 'again' }), false) end
        end
        bag = root:Open(Bag, false)
    )");
    Frame();
    Trace();
    Lua("reopen = true root:Close(Bag)");
    Frame();
    // OnDestroyed is missing: the reopening asked for in OnClosed saves the view from the
    // destruction that a plain Close brings. The opening itself waits for the next pass.
    EXPECT_EQ(Trace(), "Bag.fast:false Bag.focus:false Bag.OnClosed Bag.OnDisappear");
    Frame();
    EXPECT_EQ(Trace(), "Bag.OnAppear Bag.OnOpened:again Bag.fast:true Bag.focus:true");
    EXPECT_EQ(Eval("root:Get(Bag) == bag and bag.sceneObject.activeSelf"), "true");
    EXPECT_EQ(Root().entities().size(), 1u);
    // Further frames stay silent, so neither the close nor the opening is left in a queue.
    Frames(3);
    EXPECT_EQ(Trace(), "");
}

TEST_F(ViewLife, AdaptationInsetsAnEdgeAnchoredViewOnce)
{
    Lua("Velk.UIViewRoot.SetIsAdaptation(true) Velk.UIViewRoot.SetAdaptationValue(30) "
        "Velk.UIViewRoot.SetAdaptationHash({ 'Skipped' })");
    Lua("edge = root:Open(Edge, false) bag = root:Open(Bag, false)");
    Frame();
    for (int reopen = 0; reopen < 3; ++reopen)
    {
        // Update runs the closing pass between the calls. Without it, Open would meet views that
        // are still closing instead of kept ones.
        Lua("root:Close(Edge, false) root:Close(Bag, false) root:Update() root:Open(Edge, false) root:Open(Bag, "
            "false)");
        Frame();
    }
    // The view has been opened four times by now. An inset added at each opening would give 4 * 30
    // = 120 instead of 30.
    EXPECT_EQ(Eval("edge.transform.anchoredPosition.x"), "30.0");
    // A stretched view is inset on both sides: its left edge moves by 30 and its right edge by
    // -30.
    EXPECT_EQ(Eval("bag.transform.offsetMin.x .. ' ' .. bag.transform.offsetMax.x"), "30.0 -30.0");
    // The next check shows that 'Skipped' gives false, so the true here comes from 'Edge'.
    EXPECT_EQ(Eval("Velk.UIViewRoot.CanAdaptation('Skipped') or Velk.UIViewRoot.CanAdaptation('Edge')"), "true");
    EXPECT_EQ(Eval("Velk.UIViewRoot.CanAdaptation('Skipped')"), "false");
}

TEST_F(ViewLife, AContextStillHeldIsNotEmptiedWhenPassedAgain)
{
    // The script keeps the context in a global and passes it again while the first opening is
    // still queued, and once more when the view is open. Neither repeated call has a use for it,
    // yet its values must survive, because the view and the script still hold it.
    Lua(R"(
        context = Velk.UIContext.Get({ from = 'kept' })
        root:Open(Bag, context, false)
        root:Open(Bag, context, false)
    )");
    Frame();
    Lua("root:Open(Bag, context, false)");
    Frame();
    EXPECT_EQ(Eval("context:Get('from')"), "kept");
    EXPECT_EQ(Eval("root:Get(Bag).context == context"), "true");
}

} // namespace

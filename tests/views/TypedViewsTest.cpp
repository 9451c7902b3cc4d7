/*
 * Tests the typed C++ forms of the view root, such as Open, Close, OpenAndPush and CloseAndBack,
 * with view classes written in C++. The hooks of the views append notes to one global trace, which
 * the tests read and empty between steps to check what ran and in what order. An open call creates
 * the view at once, while its opening and the focus changes wait for a frame. An open animation
 * goes on until a test clears its `playing` flag or the root completes it, so a test can look at a
 * view in the middle of its opening.
 */
#include "ViewsFixture.h"
#include "client/assets/Assets.h"
#include "client/core/SchedulerProxy.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRootLayers.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <memory>
#include <string>

namespace
{
std::string g_Trace;

void Note(const std::string& text)
{
    g_Trace += (g_Trace.empty() ? "" : " ") + text;
}

// Reading also empties the trace, so an expectation covers just what was noted since the read
// before it.
std::string TakeTrace()
{
    return std::exchange(g_Trace, std::string());
}

/// An animation that plays until the test ends it.
struct HeldTween final : Velk::UIViewTween
{
    std::string name;
    bool playing = false;
    int count() const override { return 1; }
    void Play() override { playing = true; }
    bool isPlaying() const override { return playing; }
    // Notes that the root ended the animation early. A test that clears `playing` by hand leaves
    // no such note, so the trace tells the two endings apart.
    void Complete() override
    {
        playing = false;
        Note(name + ".completed");
    }
    void Rewind() override { Note(name + ".rewound"); }
};

/// A view of the client's own, built from the template "UI/Bag", with an open animation that the test holds.
template <int N>
struct Panel : Velk::UIView
{
    static std::string Name() { return "Panel" + std::to_string(N); }
    // Shared with `openTween`, so a test can end the animation that the root is watching through
    // the view it got back.
    std::shared_ptr<HeldTween> tween = std::make_shared<HeldTween>();

    void OnCreated() override
    {
        Initialize(Assets::LoadAsset<Engine::Template>("UI/Bag"));
        tween->name = Name();
        openTween = tween;
    }
    void OnOpened() override { Note(Name() + ".opened"); }
    void OnClosed() override { Note(Name() + ".closed"); }
    void OnFocusChanged(bool on) override { Note(Name() + ".focus:" + (on ? "true" : "false")); }
    void OnFastFocusChanged(bool on) override { Note(Name() + ".fast:" + (on ? "true" : "false")); }
    void OnOpenTweenStarted() override { Note(Name() + ".tweenStarted"); }
    void OnOpenTweenCompleted() override { Note(Name() + ".tweenCompleted"); }
};
using A = Panel<1>;
using B = Panel<2>;
using C = Panel<3>;

class TypedViews : public Testing::ViewsFixture
{
protected:
    TypedViews()
    {
        // Templates are written before Start, because Start packs the folder they go to. Outer has
        // a child with a view root of its own, for the test of nested roots.
        ViewTemplate("Bag");
        ViewTemplate("Outer", "{}", kStretched,
                     R"({ "name": "Inner", "components": [ { "RectTransform": {} }, { "UIViewRoot": {} } ] })");
        Start();
        // The trace is a global and outlives the fixture, so notes left from the test before must
        // be dropped here.
        TakeTrace();
    }
    ~TypedViews() override { TakeTrace(); }

    /// Opens `T` and lets its animation end.
    template <class T>
    T& OpenedView()
    {
        // The first frame starts the animation; the second finds it ended and counts the view as
        // opened.
        T& view = *Root().Open<T>(nullptr, false);
        Frame();
        view.tween->playing = false;
        Frame();
        TakeTrace();
        return view;
    }
};

TEST_F(TypedViews, WhileAViewAnimatesItHasTheFastFocusAndTheOneBelowKeepsTheFocus)
{
    A& below = OpenedView<A>();
    B& view = *Root().Open<B>(nullptr, false);
    Frame();
    // The lower view loses the fast focus when the animation starts, but gives up its ordinary
    // focus only when the animation has completed.
    EXPECT_EQ(TakeTrace(), "Panel2.tweenStarted Panel1.fast:false Panel2.fast:true");
    EXPECT_EQ(Root().focusEntity()->view.get(), &below);
    ASSERT_TRUE(Root().tweenLayer().entity());
    EXPECT_EQ(Root().tweenLayer().entity()->view.get(), &view);
    // The blocking layer sits directly below the animating view among its siblings, so it covers
    // the views underneath but not the view itself.
    EXPECT_EQ(Root().tweenTrans()->GetSiblingIndex() + 1, view.transform->GetSiblingIndex());
    Frames(3);
    EXPECT_EQ(TakeTrace(), "");
    view.tween->playing = false;
    Frame();
    EXPECT_EQ(TakeTrace(), "Panel2.tweenCompleted Panel2.opened Panel1.focus:false Panel2.focus:true");
    EXPECT_FALSE(Root().tweenLayer().entity());
    EXPECT_FALSE(Root().tweenTrans()->sceneObject().activeSelf());
}

TEST_F(TypedViews, ClosingAnAnimatingViewEndsItsAnimationAtOnce)
{
    Root().Open<A>(nullptr, false);
    Frame();
    TakeTrace();
    Root().Close<A>(false);
    // Close completes the animation before it returns; the rest of the closing waits for the
    // frame.
    EXPECT_EQ(TakeTrace(), "Panel1.completed");
    Frame();
    // There is no note of opening or of ordinary focus: the view was closed before its opening was
    // done, so it had only the fast focus to give back.
    EXPECT_EQ(TakeTrace(), "Panel1.fast:false Panel1.closed");
    // Opened again, a kept view starts its animation from the beginning.
    Root().Open<A>(nullptr, false);
    EXPECT_EQ(TakeTrace(), "Panel1.rewound");
}

TEST_F(TypedViews, EveryTypedFormOpensClosesAndGoesBack)
{
    OpenedView<A>();
    EXPECT_TRUE(Root().Exists<A>());
    EXPECT_NE(Root().Get<A>(), nullptr);
    EXPECT_EQ(Root().Get<B>(), nullptr);

    B* b = Root().OpenAndPush<B, A>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Root().pushStates().size(), 1u);
    Frame();
    b->tween->playing = false;
    Frame();
    // With true, Exists also counts closed views that were kept, so this shows that the pushed
    // view was destroyed.
    EXPECT_FALSE(Root().Exists<A>(true));
    // Going back opens A again from its push state, and its animation has to be ended like that of
    // a first opening.
    auto* back = dynamic_cast<A*>(Root().CloseAndBack<B>());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(Root().pushStates().empty());
    Frame();
    back->tween->playing = false;
    Frame();
    EXPECT_TRUE(Root().Exists<A>());

    Root().OpenAndPush<B, A>(false);
    Frame();
    Root().Get<B>(true)->tween->playing = false;
    Frame();
    Root().OpenAndPush<C, B>(false);
    Frame();
    EXPECT_EQ(Root().pushStates().size(), 2u);
    // Going from C straight back to A passes over B, so both push states are dropped at once.
    EXPECT_NE((Root().CloseAndBack<C, A>()), nullptr);
    EXPECT_TRUE(Root().pushStates().empty());
    Frame();

    // A is open and gets closed, while C is closed and gets opened.
    Root().OpenOrClose<A>();
    Root().OpenOrClose<C>(false);
    Frame();
    EXPECT_FALSE(Root().Exists<A>(true));
    EXPECT_TRUE(Root().Exists<C>(true));
    EXPECT_NE((Root().OpenAndClose<A, C>()), nullptr);
    Frame();
    EXPECT_FALSE(Root().Exists<C>(true));
    EXPECT_TRUE(Root().Exists<A>(true));
    // A typed close that checks the push states forgets the way back once it completes.
    Root().OpenAndPush<B, A>();
    Root().Close<B>(true, true);
    EXPECT_EQ(Root().pushStates().size(), 1u);
    Frame();
    EXPECT_TRUE(Root().pushStates().empty());
}

TEST_F(TypedViews, TheShortTypedFormsTakeAContextOrAStyle)
{
    OpenedView<A>();
    const Engine::Ref<Velk::UIContext> given = Velk::UIContext::Get();
    B* b = Root().OpenAndPush<B, A>(given, false);
    ASSERT_NE(b, nullptr);
    Frame();
    b->tween->playing = false;
    Frame();
    EXPECT_EQ(b->context, given);
    Root().OpenOrClose<C>(Velk::UIStyle::Get(true, false, false), true);
    EXPECT_TRUE(Root().entities().back()->style.popup) << "the given style, not the template's";
    EXPECT_NE((Root().OpenAndClose<A, C>(Velk::UIStyle::Get(false, true, false), true)), nullptr);
    EXPECT_TRUE(Root().entities().back()->style.topmost);
    Frame();
    EXPECT_FALSE(Root().Exists<C>(true));
    const Engine::Ref<Velk::UIContext> other = Velk::UIContext::Get();
    Root().OpenOrClose<C>(other, true);
    EXPECT_NE((Root().OpenAndPush<A, C>(Velk::UIStyle::Get(false, false, true), true)), nullptr);
    EXPECT_EQ(Root().pushStates().back().context, other) << "the pushed view's context is kept for the way back";
}

TEST_F(TypedViews, TheTimersOfViewsInANestedRootStopWithTheOuterView)
{
    Lua(R"(
        Outer = class('Outer')
        function Outer:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Outer', 0) end
        outer = root:Open(Outer, false)
    )");
    Frame();
    Engine::SceneObject* inner = Engine::SceneObject::Find("Inner");
    ASSERT_NE(inner, nullptr);
    Velk::UIViewRoot& nested = *inner->GetComponent<Velk::UIViewRoot>();
    A& view = *nested.Open<A>(nullptr, false);
    Frame();
    int ticks = 0;
    view.scheduler().Interval([&ticks] { ++ticks; }, 0.0f);
    Frames(3);
    // Without this check the last comparison would also hold for a timer that never ran.
    EXPECT_GT(ticks, 0);
    Lua("root:Close(Outer)");
    Frame();
    // Counted after the frame that closes the outer view, so ticks up to that point are allowed.
    const int stopped = ticks;
    Frames(5);
    EXPECT_EQ(ticks, stopped);
}

} // namespace

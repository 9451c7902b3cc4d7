/*
 * Tests the components that keep a tween's settings as stored fields and make the tween when their
 * object wakes: TweenAnimation for a single property and TweenPath for a route through waypoints.
 * Since waking reads the fields, they must be filled in beforehand, either by a template or by the
 * Animation helper, which holds the object inactive meanwhile. Advance then plays the tween, and
 * the tests read the target's property or the recorded events. Others follow the life of the
 * created tween through replay, automatic kill and destruction of its component.
 */
#include "TweenFixture.h"
#include "render/SpriteRenderer.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/Template.h"
#include "tween/TweenAnimation.h"
#include "tween/TweenManager.h"
#include "tween/TweenPath.h"
#include "tween/TweenTypes.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

#include <functional>

using Engine::Ease;
using Engine::SceneObject;
using Engine::TweenAnimation;
using Engine::TweenKind;
using Engine::TweenPath;

namespace
{
class TweenComponents : public Testing::TweenFixture
{
protected:
    // Templates name components by type, such as "TweenAnimation", so the types have to be
    // registered before a test reads one.
    void SetUp() override { Engine::RegisterTweenTypes(); }

    /// An animation on a new object, set up by `setUp` before the object wakes.
    template <class T>
    T& Animation(SceneObject& object, const std::function<void(T&)>& setUp)
    {
        // Added to an active object, the component would wake at once and make its tween from
        // default fields. Switching the object on again after `setUp` is what creates the tween,
        // so it may exist by the time this returns.
        object.SetActive(false);
        T& animation = object.AddComponent<T>();
        // Linear makes half the time half the way, which the expected values count on. It is set
        // ahead of `setUp`, so a test can still choose another ease.
        animation.ease = Ease::Linear;
        setUp(animation);
        object.SetActive(true);
        return animation;
    }

    /// Records the events of `animation` into `trace`.
    void Listen(Engine::TweenComponent& animation)
    {
        // Listening alone brings nothing: an event is raised only when its hasOn flag is set. To
        // hear onTweenCreated, the listeners must be added before the object wakes.
        animation.onStart.Add([this] { trace += "start "; });
        animation.onPlay.Add([this] { trace += "play "; });
        animation.onUpdate.Add([this] { trace += "update "; });
        animation.onStepComplete.Add([this] { trace += "step "; });
        animation.onComplete.Add([this] { trace += "complete "; });
        animation.onTweenCreated.Add([this] { trace += "created "; });
    }
};

TEST_F(TweenComponents, AnAnimationFromATemplatePlaysWhenItWakes)
{
    const auto prefab = Engine::Template::Read(R"({ "name": "Badge", "components": [
        { "TweenAnimation": { "id": "OpenView", "animationType": "Scale", "toVector": [2, 2, 2], "duration": 0.5,
                              "delay": 0.25, "ease": "Linear" } } ] })",
                                               "Badge.prefab");
    const auto& stored = *prefab->root().GetComponent<TweenAnimation>();
    EXPECT_EQ(stored.id, "OpenView");
    EXPECT_EQ(stored.createdTween(), nullptr) << "the template's own objects never wake";
    SceneObject& badge = Engine::Instantiate(*prefab);
    // The first quarter second is used up by the delay. The 0.5 s of scaling from 1 to 2 then pass
    // 1.5 after one more step and end after two.
    Advance(0.25);
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(1));
    Advance(0.25);
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(1.5f));
    Advance(0.25);
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(2));
}

TEST_F(TweenComponents, EachFlagLetsItsOwnEventThrough)
{
    using Flag = bool Engine::TweenComponent::*;
    struct Case
    {
        // A pointer to member lets a row choose which flag to set; null stands for setting none.
        // The flags belong to the base class, which is why the pointer is typed on TweenComponent.
        Flag flag;
        const char* trace; // two passes of 0.5 s, stepped by 0.25 s
    };
    // Two passes of two steps each make four updates and two step events, while start, play and
    // complete come once for the whole tween and not once per pass.
    const Case cases[] = {
        {nullptr, ""},
        {&TweenAnimation::hasOnStart, "start "},
        {&TweenAnimation::hasOnPlay, "play "},
        {&TweenAnimation::hasOnUpdate, "update update update update "},
        {&TweenAnimation::hasOnStepComplete, "step step "},
        {&TweenAnimation::hasOnComplete, "complete "},
        {&TweenAnimation::hasOnTweenCreated, "created "},
    };
    for (const Case& c : cases)
    {
        trace.clear();
        SceneObject& object = SceneObject::Create("Animated");
        Animation<TweenAnimation>(object,
                                  [&](TweenAnimation& animation)
                                  {
                                      animation.animationType = TweenKind::LocalMove;
                                      animation.toVector = {1, 0, 0};
                                      animation.duration = 0.5f;
                                      animation.loops = 2;
                                      if (c.flag)
                                          animation.*c.flag = true;
                                      // This runs inside the set-up, while the object is still
                                      // inactive; any later and the created event would already
                                      // have gone by.
                                      Listen(animation);
                                  });
        // Four steps play both passes; the fifth would reveal an event raised after the end.
        for (int i = 0; i < 5; ++i)
            Advance(0.25);
        EXPECT_EQ(trace, c.trace);
    }
}

TEST_F(TweenComponents, WithoutAutoKillTheTweenIsKeptForRewindAndReplay)
{
    SceneObject& object = SceneObject::Create("Animated");
    auto& animation = Animation<TweenAnimation>(object,
                                                [](TweenAnimation& a)
                                                {
                                                    a.animationType = TweenKind::LocalMove;
                                                    a.toVector = {4, 0, 0};
                                                    a.duration = 0.5f;
                                                    a.delay = 0.25f;
                                                    a.autoPlay = false;
                                                    a.autoKill = false;
                                                    // Without this flag the listener added below would
                                                    // stay silent.
                                                    a.hasOnComplete = true;
                                                });
    // Adding the listener after waking is early enough here, since nothing completes before Play.
    animation.onComplete.Add([this] { trace += "complete "; });
    ASSERT_NE(animation.createdTween(), nullptr) << "made when the component woke";
    // Kept to compare addresses at the end: with autoKill off, play, rewind and completion must
    // all work on this one tween.
    const Engine::Tween* made = animation.createdTween().get();
    Advance(0.5);
    EXPECT_EQ(object.transform().localPosition().x, 0) << "no auto-play";
    animation.Play();
    // This step is spent on the delay, and the next covers the whole 0.5 s of movement.
    Advance(0.25);
    Advance(0.5);
    EXPECT_EQ(object.transform().localPosition().x, 4);
    EXPECT_EQ(trace, "complete ");
    // Rewind puts the start value back at once, without waiting for a frame. Play is then needed
    // to set the tween going again.
    animation.Rewind();
    EXPECT_EQ(object.transform().localPosition().x, 0);
    animation.Play();
    Advance(0.25);
    EXPECT_EQ(object.transform().localPosition().x, 0) << "the delay runs again";
    Advance(0.25);
    // One step after the delay is half of the duration, so x is at 2 of 4.
    EXPECT_EQ(object.transform().localPosition().x, 2);
    // Complete jumps to the end straight away and raises the complete event a second time.
    animation.Complete();
    EXPECT_EQ(object.transform().localPosition().x, 4);
    EXPECT_EQ(trace, "complete complete ");
    EXPECT_EQ(animation.createdTween().get(), made);
}

TEST_F(TweenComponents, AnAutoKilledTweenIsMadeAgainAtTheNextUse)
{
    SceneObject& object = SceneObject::Create("Animated");
    auto& animation = Animation<TweenAnimation>(object,
                                                [](TweenAnimation& a)
                                                {
                                                    a.animationType = TweenKind::LocalMove;
                                                    // Relative makes toVector an offset from the
                                                    // position at the time the tween is made. That tells
                                                    // a new tween from a replay: a replay of the first
                                                    // would end at 1 again.
                                                    a.relative = true;
                                                    a.toVector = {1, 0, 0};
                                                    a.duration = 0.5f;
                                                });
    Advance(0.5);
    EXPECT_EQ(object.transform().localPosition().x, 1);
    // The component still holds the handle of the killed tween, so code has to ask isActive and
    // not merely test for null.
    EXPECT_FALSE(animation.createdTween()->isActive());
    // Since the old tween is dead, Restart makes a new one from the stored fields, this time
    // running from 1 to 2.
    animation.Restart();
    Advance(0.5);
    EXPECT_EQ(object.transform().localPosition().x, 2) << "a new tween, relative to where the last one ended";
}

TEST_F(TweenComponents, EachKindAnimatesItsProperty)
{
    struct Case
    {
        const char* name;
        std::function<void(SceneObject&, TweenAnimation&)> setUp;
        std::function<void(SceneObject&)> expectHalfway;
    };
    // Builds the set-up for kinds that need nothing but a vector. The inner lambda copies `kind`
    // and `to`, because it is called long after this function has returned. Rows that prepare the
    // object first call it with their own arguments.
    const auto vectors = [](TweenKind kind, glm::vec3 to)
    {
        return [kind, to](SceneObject&, TweenAnimation& a)
        {
            a.animationType = kind;
            a.toVector = to;
        };
    };
    const Case cases[] = {
        {"move", vectors(TweenKind::Move, {4, 0, 0}),
         [](SceneObject& o)
         {
             EXPECT_EQ(o.transform().position(), glm::vec3(2, 0, 0));
         }},
        {"local move", vectors(TweenKind::LocalMove, {0, 4, 0}),
         [](SceneObject& o)
         {
             EXPECT_EQ(o.transform().localPosition(), glm::vec3(0, 2, 0));
         }},
        {"scale", vectors(TweenKind::Scale, {3, 3, 1}),
         [](SceneObject& o)
         {
             EXPECT_EQ(o.transform().localScale(), glm::vec3(2, 2, 1));
         }},
        {"local rotate", vectors(TweenKind::LocalRotate, {0, 0, 90}),
         [](SceneObject& o)
         {
             // Rotation is compared with a tolerance, since the angle is converted to a quaternion
             // and back.
             EXPECT_NEAR(o.transform().localEulerAngles().z, 45, 1e-3);
         }},
        {"anchored position",
         [&](SceneObject& o, TweenAnimation& a)
         {
             // The rect transform must be there before the object wakes, because that is when the
             // tween looks for its target.
             o.UseRectTransform();
             vectors(TweenKind::AnchorPos, {10, 20, 0})(o, a);
         },
         [](SceneObject& o)
         {
             EXPECT_EQ(o.rectTransform()->anchoredPosition(), glm::vec2(5, 10));
         }},
        {"size",
         [&](SceneObject& o, TweenAnimation& a)
         {
             o.UseRectTransform();
             vectors(TweenKind::Size, {200, 50, 0})(o, a);
         },
         [](SceneObject& o)
         {
             // A new rect measures 100 by 100, so halfway to 200 by 50 is 150 by 75.
             EXPECT_EQ(o.rectTransform()->sizeDelta(), glm::vec2(150, 75));
         }},
        {"fade a sprite",
         [](SceneObject& o, TweenAnimation& a)
         {
             o.AddComponent<Engine::SpriteRenderer>();
             a.animationType = TweenKind::Fade;
             a.toFloat = 0;
         },
         [](SceneObject& o)
         {
             // Fade touches alpha alone, from the sprite's initial 1 towards 0.
             EXPECT_EQ(o.GetComponent<Engine::SpriteRenderer>()->color.a, 0.5f);
         }},
        {"colour a sprite",
         [](SceneObject& o, TweenAnimation& a)
         {
             o.AddComponent<Engine::SpriteRenderer>();
             a.animationType = TweenKind::Color;
             a.toColor = {1, 0, 0, 1};
         },
         [](SceneObject& o)
         {
             // The sprite starts out white, so red stays at 1 while green and blue are halfway to
             // 0.
             EXPECT_EQ(o.GetComponent<Engine::SpriteRenderer>()->color, glm::vec4(1, 0.5f, 0.5f, 1));
         }},
        {"fade a graphic",
         [](SceneObject& o, TweenAnimation& a)
         {
             o.UseRectTransform();
             o.AddComponent<Engine::Image>().SetColor({1, 0, 0, 0.5f});
             a.animationType = TweenKind::Fade;
             a.toFloat = 1;
         },
         [](SceneObject& o)
         {
             // Alpha goes from 0.5 to 1 and is at 0.75 halfway; the red set beforehand must
             // survive the fade.
             EXPECT_EQ(o.GetComponent<Engine::Image>()->color(), glm::vec4(1, 0, 0, 0.75f));
         }},
        {"colour a graphic",
         [](SceneObject& o, TweenAnimation& a)
         {
             o.UseRectTransform();
             o.AddComponent<Engine::Image>();
             a.animationType = TweenKind::Color;
             a.toColor = {0, 0, 1, 0};
         },
         [](SceneObject& o)
         {
             // Colour includes alpha, which falls from 1 to 0 along with red and green.
             EXPECT_EQ(o.GetComponent<Engine::Image>()->color(), glm::vec4(0.5f, 0.5f, 1, 0.5f));
         }},
        {"fade a group, which fades its subtree",
         [](SceneObject& o, TweenAnimation& a)
         {
             o.AddComponent<Engine::CanvasGroup>();
             a.animationType = TweenKind::Fade;
             a.toFloat = 0;
         },
         [](SceneObject& o)
         {
             // The same Fade kind serves sprites, graphics and groups; what is found on the object
             // decides which alpha moves.
             EXPECT_EQ(o.GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f);
         }},
        {"from a stored start",
         [](SceneObject&, TweenAnimation& a)
         {
             a.animationType = TweenKind::LocalMove;
             // With useFrom the tween starts at fromVector instead of the current position, so the
             // object is put at 8 and is at 4 on its way to 0.
             a.useFrom = true;
             a.fromVector = {8, 0, 0};
         },
         [](SceneObject& o)
         {
             EXPECT_EQ(o.transform().localPosition(), glm::vec3(4, 0, 0));
         }},
        {"another target",
         [&](SceneObject& o, TweenAnimation& a)
         {
             // The component sits on one object and moves another. The check below makes sure that
             // its own object stays put.
             a.target = &SceneObject::Create("Other");
             vectors(TweenKind::LocalMove, {2, 0, 0})(o, a);
         },
         [](SceneObject& o)
         {
             EXPECT_EQ(o.transform().localPosition(), glm::vec3(0));
             EXPECT_EQ(SceneObject::Find("Other")->transform().localPosition(), glm::vec3(1, 0, 0));
         }},
    };
    for (const Case& c : cases)
    {
        // The checks inside the table carry no messages, so this names the row when one fails.
        SCOPED_TRACE(c.name);
        SceneObject& object = SceneObject::Create("Animated");
        Animation<TweenAnimation>(object, [&](TweenAnimation& a) { c.setUp(object, a); });
        // The rows set no duration, and half a second is half of the default of 1 s.
        Advance(0.5);
        c.expectHalfway(object);
        Engine::DestroyImmediate(&object);
        // Objects are looked up by name, so a leftover "Other" could be mistaken for that of a
        // later row. Rows that made none get null here.
        if (SceneObject* other = SceneObject::Find("Other"))
            Engine::DestroyImmediate(other);
    }
}

TEST_F(TweenComponents, AKindThatTheTargetCannotTakeIsReportedWithTheObject)
{
    // The report comes while the object wakes, inside the helper call below, so the expectation
    // has to be in place first.
    log.Expect("tween animation on 'Plain' has nothing to fade or colour");
    SceneObject& object = SceneObject::Create("Plain");
    auto& animation = Animation<TweenAnimation>(object, [](TweenAnimation& a) { a.animationType = TweenKind::Fade; });
    EXPECT_EQ(animation.createdTween(), nullptr);
    // A component that could make no tween must also get through the following frames without a
    // further report.
    Frames(2);
}

TEST_F(TweenComponents, DestroyingTheComponentEndsItsTween)
{
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& object = SceneObject::Create("Animated");
    auto& animation = Animation<TweenAnimation>(object,
                                                [&](TweenAnimation& a)
                                                {
                                                    // Targeting another object, which lives on, makes
                                                    // sure that it is the loss of the component that
                                                    // ends the tween and not the loss of the target.
                                                    a.target = &other;
                                                    a.animationType = TweenKind::LocalMove;
                                                    a.toVector = {2, 0, 0};
                                                    a.hasOnComplete = true;
                                                });
    animation.onComplete.Add([this] { trace += "complete "; });
    Advance(0.5);
    // Destroy takes effect when the frame ends, so the next step still counts: x goes from 1 to
    // 1.5 and stays there. The step after it would have reached 2 and raised the complete event.
    Engine::Destroy(&animation);
    Advance(0.25);
    Advance(0.5);
    EXPECT_EQ(other.transform().localPosition(), glm::vec3(1.5f, 0, 0)) << "it stepped until the frame ended";
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
}

TEST_F(TweenComponents, APathGoesThroughItsWaypointsAtAnEvenSpeed)
{
    const auto prefab = Engine::Template::Read(R"({ "name": "Walker", "components": [
        { "TweenPath": { "waypoints": [[10, 0, 0], [10, 10, 0]], "duration": 2, "ease": "Linear" } } ] })",
                                               "Walker.prefab");
    struct Case
    {
        bool relative;
        glm::vec3 start;
        double at;
        glm::vec3 expected;
    };
    // Speed is the whole length, counted from where the object stands, over 2 s. From the origin
    // that is 20 units at 10 per second, so 1.5 s end 5 up the second leg. From (10, 20, 0) it is
    // 20 down and 10 up, 30 units at 15 per second, so 0.5 s cover 7.5 and give y = 12.5. Relative
    // waypoints are offsets from the start: (1, 1, 0) turns the first into (11, 1, 0).
    const Case cases[] = {
        {false, {0, 0, 0}, 0.5, {5, 0, 0}},   {false, {0, 0, 0}, 1.5, {10, 5, 0}},
        {false, {0, 0, 0}, 2.0, {10, 10, 0}}, {false, {10, 20, 0}, 0.5, {10, 12.5f, 0}},
        {true, {1, 1, 0}, 1.0, {11, 1, 0}},   {true, {1, 1, 0}, 2.0, {11, 11, 0}},
    };
    for (const Case& c : cases)
    {
        // The case is written into the template itself, so both fields are set in each round and
        // nothing carries over from the round before. This has to precede Instantiate, since the
        // copy makes its path as it wakes.
        prefab->root().GetComponent<TweenPath>()->relative = c.relative;
        prefab->root().transform().SetLocalPosition(c.start);
        SceneObject& walker = Engine::Instantiate(*prefab);
        Advance(c.at);
        const glm::vec3 at = walker.transform().localPosition();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(at[axis], c.expected[axis], 1e-4) << "relative " << c.relative << " at " << c.at;
        Engine::DestroyImmediate(&walker);
    }
}

TEST_F(TweenComponents, ASmoothPathCurvesThroughItsWaypoints)
{
    SceneObject& object = SceneObject::Create("Walker");
    Animation<TweenPath>(object,
                         [](TweenPath& path)
                         {
                             path.pathType = Engine::PathType::Smooth;
                             // The path rises to (10, 10, 0) and falls to (20, 0, 0), so its
                             // halves mirror each other and have equal length. At an even speed
                             // the object is therefore at the first waypoint after half the time.
                             path.waypoints = {{10, 10, 0}, {20, 0, 0}};
                             path.duration = 2;
                         });
    Advance(0.5);
    const glm::vec3 early = object.transform().localPosition();
    // The straight line to the first waypoint has y equal to x, so the difference measures how far
    // the curve bulges above it.
    EXPECT_GT(early.y - early.x, 0.5f) << "off the straight line to the first waypoint";
    Advance(0.5);
    const glm::vec3 middle = object.transform().localPosition();
    EXPECT_NEAR(middle.x, 10, 1e-3);
    EXPECT_NEAR(middle.y, 10, 1e-3);
    Advance(1);
    // The end is compared exactly, unlike the middle: the last step has to land on the final
    // waypoint itself.
    EXPECT_EQ(object.transform().localPosition(), glm::vec3(20, 0, 0));
}

} // namespace

/*
 * Runs the static operations of Velk::Tween on scene objects and compares the tweened properties
 * with figures worked out by hand. A test starts tweens by naming a type and a target, moves time
 * on with Advance, then reads the transform, rect, image, group or text back. Callbacks append
 * words to one string, so their number and order are checked together. The tweener is itself a
 * component on its target, and several tests look at its enabled state and its registered actions.
 * ArrowTween and UpDownTween are tested differently: once added to an object they play by
 * themselves.
 */
#include "client/ui/tween/ArrowTween.h"
#include "client/ui/tween/Tween.h"
#include "client/ui/tween/UpDownTween.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>

using Engine::SceneObject;
using Velk::Tween;
using Type = Velk::Tween::Type;
using Ease = Velk::Tween::Ease;

namespace
{
class PropertyTweener : public Testing::PlayerFixture
{
protected:
    // GoogleTest builds a new fixture for each test, so this initialiser gives each one its own
    // box, after the base fixture has been constructed.
    SceneObject& box = SceneObject::Create("Box");
    std::string trace;

    // The handler keeps its own copy of the word but reaches the trace through `this`, so it must
    // not outlive the fixture. The space after each word separates the entries, which is why
    // expected traces end in a space.
    Tween::Handler Note(std::string word)
    {
        return [this, word]
        {
            trace += word + " ";
        };
    }
    float X() const { return box.transform().localPosition().x; }
};

TEST_F(PropertyTweener, EveryEaseStartsAtTheStartAndEndsAtTheEnd)
{
    struct Case
    {
        Ease ease;
        float halfway; // fraction of the way at half the duration
    };
    // Each fraction is the ease curve at t = 0.5, and the value expected is 10 + 10 times it:
    // sine-in gives 1 - cos(pi/4) = 0.293, thus 12.93. Elastic-out is above 1 here, 0.03125 * 0.5
    // + 1 = 1.015625, so its value of 20.16 lies beyond the end. A clamp of the eased value to the
    // range would break that row.
    const Case cases[] = {
        {Ease::None, 0.5f},
        {Ease::SineIn, 1 - std::cos(3.1415927f / 4)},
        {Ease::CircIn, 1 - std::sqrt(0.75f)},
        {Ease::SineOut, std::sin(3.1415927f / 4)},
        {Ease::CircOut, std::sqrt(0.75f)},
        {Ease::BounceOut, 0.765625f},
        {Ease::ElasticOut, std::pow(2.0f, -5.0f) * std::sin((0.425f * 3.1415927f) / 0.15f) + 1},
    };
    for (const Case& c : cases)
    {
        // Both ends are compared exactly, since callers rely on a finished tween landing on its
        // end value without rounding. The time of 3 in a duration of 2 shows that a late step is
        // held at the end.
        EXPECT_EQ(Tween::GetValue(0, 2, 10, 20, c.ease), 10) << static_cast<int>(c.ease);
        EXPECT_EQ(Tween::GetValue(2, 2, 10, 20, c.ease), 20) << static_cast<int>(c.ease);
        EXPECT_EQ(Tween::GetValue(3, 2, 10, 20, c.ease), 20) << static_cast<int>(c.ease);
        EXPECT_NEAR(Tween::GetValue(1, 2, 10, 20, c.ease), 10 + 10 * c.halfway, 1e-4) << static_cast<int>(c.ease);
    }
    // Comparisons with NaN are false, so a test such as time < duration falls through to the end
    // value. Turned round to time >= duration, it would let the NaN into the arithmetic.
    EXPECT_EQ(Tween::GetValue(1, NAN, 10, 20, Ease::None), 20) << "a failed comparison gives the end";
    EXPECT_EQ(Tween::GetShake(2, 2, 5, 1), 0);
    // At 0.125 of 1 s a share of 0.875 is left, so the strength of 4 has faded to 3.5. The swing
    // itself has to stand at its peak of 1 at this moment for the result to match.
    EXPECT_NEAR(Tween::GetShake(0.125f, 1, 4, 2), 0.875f * 4, 1e-5);
}

TEST_F(PropertyTweener, ZeroDurationsActAtOnceWithoutCallbacks)
{
    Tween::To(Type::X, &box, 0, 5, Ease::None, Note("finish"), Note("update"));
    EXPECT_EQ(X(), 5);
    // For From the number after the duration is the start value, and the end is what the property
    // holds already. With no time to pass, the end is reached at once and 9 is never seen.
    Tween::From(Type::X, &box, 0, 9, Ease::None, Note("finish"), Note("update"));
    EXPECT_EQ(X(), 5) << "From with no duration changes nothing";
    // A negative duration counts as none, and the second of the two values, the end, is the one
    // applied.
    Tween::FromTo(Type::X, &box, -1, 1, 2, Ease::None, Note("finish"), Note("update"));
    EXPECT_EQ(X(), 2);
    // Frames must pass before the trace is read, or a callback put off to a later frame would go
    // unnoticed.
    Frames(2);
    EXPECT_EQ(trace, "");
}

TEST_F(PropertyTweener, FromSetsTheStartAtOnceAndEndsWhereThePropertyWas)
{
    box.transform().SetLocalPosition({4, 0, 0});
    // The 4 set above becomes the end and the 0 given here the start, so half a second of linear
    // movement gives 2.
    Tween::From(Type::X, &box, 1, 0, Ease::None, Note("finish"), Note("update"));
    EXPECT_EQ(X(), 0);
    Advance(0.5);
    EXPECT_EQ(X(), 2);
    Advance(0.5);
    EXPECT_EQ(X(), 4);
    // The last step reports its update before the finish, both within the same frame.
    EXPECT_EQ(trace, "update update finish ");
}

TEST_F(PropertyTweener, ASecondTweenOfATypeReplacesTheFirstAndDropsItsCallbacks)
{
    Tween::To(Type::X, &box, 1, 10, Ease::None, Note("first"), nullptr);
    Advance(0.5);
    // The box has got to 5 by now, and the new tween runs from there down to 0. Only one action
    // per type is in force, so the first tween neither pulls the box on to 10 nor reports its
    // finish.
    Tween::To(Type::X, &box, 1, 0, Ease::None, Note("second"), nullptr);
    Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(trace, "second ");
}

TEST_F(PropertyTweener, ADelayHoldsTheValueAndItsOvershootIsLost)
{
    Tween::To(Type::X, &box, 1, 10, 0.25f, Ease::None, nullptr, nullptr);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
    {
        Advance(0.1);
        seen.push_back(X());
    }
    // The third step brings the waited time to 0.3 s and ends the delay of 0.25 s, but the 0.05 s
    // left over is not spent on the tween. Movement starts with the fourth step at 0.1 of the way.
    // If the rest were carried over, the values would be 0.5, 1.5 and 2.5.
    EXPECT_THAT(seen, testing::ElementsAre(0, 0, 0, testing::FloatNear(1, 1e-5), testing::FloatNear(2, 1e-5)));
}

TEST_F(PropertyTweener, TheSharedTimeScaleFreezesAndResumesEveryTweener)
{
    SceneObject& other = SceneObject::Create("Other");
    Tween::To(Type::X, &box, 1, 10, Ease::None, nullptr, nullptr);
    Tween::To(Type::Scale, &other, 1, 2, Ease::None, nullptr, nullptr);
    Advance(0.25);
    // The scale takes no target and acts on the tweeners of both objects. Box runs 0.25 s at scale
    // 1, nothing during the freeze, then 0.25 s at double speed, which makes 0.75 s of 1: x
    // reaches 7.5, and the other object's scale 1.75.
    Tween::SetTimeScale(0);
    Advance(0.5);
    EXPECT_EQ(X(), 2.5f);
    EXPECT_TRUE(Tween::GetTween(&box)->enabled()) << "frozen, not idle";
    Tween::SetTimeScale(2);
    Advance(0.25);
    EXPECT_EQ(X(), 7.5f);
    EXPECT_EQ(other.transform().localScale(), glm::vec3(1.75f));
}

TEST_F(PropertyTweener, FinishStopAndCancel)
{
    Tween::To(Type::X, &box, 1, 10, Ease::None, Note("x"), nullptr);
    Tween::To(Type::Z, &box, 1, 10, Ease::None, Note("z"), nullptr);
    Tween::To(Type::Scale, &box, 1, 3, Ease::None, Note("scale"), nullptr);
    Advance(0.5);
    // Three ways to end a tween early: Finish jumps to the end value and runs the finish callback,
    // Stop leaves the value where it is without a callback, and Cancel also removes the action, so
    // that FindAction no longer returns it.
    Tween::Finish(Type::X, &box);
    Tween::Stop(Type::Z, &box);
    Tween::Cancel(Type::Scale, &box);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(trace, "x ");
    EXPECT_FALSE(Tween::TweenActive(Type::X, &box));
    EXPECT_FALSE(Tween::TweenActive(Type::Z, &box));
    EXPECT_EQ(Tween::GetTween(&box)->FindAction(Type::Scale), nullptr);
    // Another second would have completed all three tweens; z stays at 5 and the scale at 2, their
    // halfway values.
    Advance(1);
    EXPECT_EQ(box.transform().localPosition().z, 5) << "a stopped tween keeps its value";
    EXPECT_EQ(box.transform().localScale(), glm::vec3(2));
    EXPECT_EQ(trace, "x ");
    // A null target is an error for these two calls, while To below accepts it and does nothing.
    EXPECT_THROW(Tween::Finish(Type::X, nullptr), Engine::NullReferenceFailure);
    EXPECT_THROW(Tween::GetTween(nullptr), Engine::NullReferenceFailure);
    Tween::To(Type::X, nullptr, 1, 1, Ease::None, nullptr, nullptr); // ignored
}

TEST_F(PropertyTweener, AnIdleTweenerSwitchesOffUntilItsNextUse)
{
    Tween::To(Type::X, &box, 0.5f, 1, Ease::None, nullptr, nullptr);
    auto* tweener = box.GetComponent<Tween>();
    Advance(0.5);
    // The frame that finishes the tween leaves the component enabled. It takes a further frame
    // with nothing to do before it switches itself off.
    EXPECT_TRUE(tweener->enabled());
    Frame();
    EXPECT_FALSE(tweener->enabled());
    // Even this query enables the tweener, so the enabled state has to be read before asking
    // whether a tween is active.
    EXPECT_TRUE(Tween::TweenActive(Type::X, &box) == false);
    EXPECT_TRUE(tweener->enabled()) << "any operation turns it on again";
    // Reuse finds the component already on the object instead of adding a second one.
    EXPECT_EQ(box.GetComponents<Tween>().size(), 1u);
}

TEST_F(PropertyTweener, AFinishCallbackMayStartTheNextTweenOfItsType)
{
    // The lambda captures `pulse` by reference in order to pass itself on, so this variable has to
    // live until the last leg has ended.
    std::function<void()> pulse = [&]
    {
        trace += "leg ";
        // Each "leg " adds four characters, so the third call sees a size of 12 and starts nothing
        // more. Finishing must release the action before it runs the callback, or the tween
        // started here would be cleared along with the old one.
        if (trace.size() < 12)
            Tween::To(Type::Y, &box, 0.5f, box.transform().position().y + 1, Ease::None, pulse, nullptr);
    };
    Tween::To(Type::Y, &box, 0.5f, 1, Ease::None, pulse, nullptr);
    // Three legs of 0.5 s need six of these steps; the other two would show a leg too many.
    for (int i = 0; i < 8; ++i)
        Advance(0.25);
    EXPECT_EQ(trace, "leg leg leg ");
    EXPECT_EQ(box.transform().position().y, 3);
}

TEST_F(PropertyTweener, EachTypeMovesItsProperty)
{
    struct Case
    {
        Type type;
        std::function<void(SceneObject&)> setUp;
        std::function<float(SceneObject&)> read;
    };
    // X and Y move the anchored position on an object with a rect transform and the transform's
    // position on a plain one, so both types have a row for each.
    const auto rect = [](SceneObject& o)
    {
        o.UseRectTransform();
    };
    const Case cases[] = {
        {Type::X, nullptr,
         [](SceneObject& o)
         {
             return o.transform().localPosition().x;
         }},
        {Type::X, rect,
         [](SceneObject& o)
         {
             return o.rectTransform()->anchoredPosition().x;
         }},
        {Type::Y, nullptr,
         [](SceneObject& o)
         {
             return o.transform().position().y;
         }},
        {Type::Y, rect,
         [](SceneObject& o)
         {
             return o.rectTransform()->anchoredPosition().y;
         }},
        {Type::Z, nullptr,
         [](SceneObject& o)
         {
             return o.transform().localPosition().z;
         }},
        {Type::Width, rect,
         [](SceneObject& o)
         {
             return o.rectTransform()->sizeDelta().x;
         }},
        {Type::Height, rect,
         [](SceneObject& o)
         {
             return o.rectTransform()->sizeDelta().y;
         }},
        {Type::Scale, nullptr,
         [](SceneObject& o)
         {
             // One axis is enough to read here, since the type sets the scale uniformly; z is the
             // axis a flat implementation would miss.
             return o.transform().localScale().z;
         }},
        {Type::Alpha,
         [](SceneObject& o)
         {
             o.UseRectTransform();
             o.AddComponent<Engine::Image>();
         },
         [](SceneObject& o)
         {
             return o.GetComponent<Engine::Image>()->color().a;
         }},
        {Type::AlphaAll, nullptr,
         [](SceneObject& o)
         {
             // The row has no set-up, so the group read here is one the tweener added itself.
             return o.GetComponent<Engine::CanvasGroup>()->alpha();
         }},
        {Type::GlobalX, nullptr,
         [](SceneObject& o)
         {
             return o.transform().position().x;
         }},
        {Type::GlobalY, nullptr,
         [](SceneObject& o)
         {
             return o.transform().position().y;
         }},
        {Type::RotationX, nullptr,
         [](SceneObject& o)
         {
             return o.transform().localEulerAngles().x;
         }},
        {Type::RotationY, nullptr,
         [](SceneObject& o)
         {
             return o.transform().localEulerAngles().y;
         }},
        {Type::RotationZ, nullptr,
         [](SceneObject& o)
         {
             return o.transform().localEulerAngles().z;
         }},
    };
    for (const Case& c : cases)
    {
        SceneObject& object = SceneObject::Create("Tweened");
        if (c.setUp)
            c.setUp(object);
        // Half of 0.25 to 0.75 is 0.5, which differs from the usual resting values of 0 and 1, so
        // a property left untouched fails its row.
        Tween::FromTo(c.type, &object, 1, 0.25f, 0.75f, Ease::None, nullptr, nullptr);
        Advance(0.5);
        EXPECT_NEAR(c.read(object), 0.5f, 1e-4) << "type " << static_cast<int>(c.type);
        EXPECT_NEAR(Tween::GetTween(&object)->FindAction(c.type)->curDuration, 0.5f, 1e-6);
        Engine::DestroyImmediate(&object);
    }
}

TEST_F(PropertyTweener, ASizeNeedsARectTransform)
{
    try
    {
        // The failure is thrown by the call itself, not in a later frame, and its message carries
        // the type and the object's name.
        Tween::To(Type::Width, &box, 1, 10, Ease::None, nullptr, nullptr);
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::InvalidOperationFailure& failure)
    {
        EXPECT_EQ(failure.Message(), "tweening Width of 'Box' needs a rect transform");
    }
    // An action registered with null for both functions is refused on the spot instead of failing
    // at its first step.
    EXPECT_THROW(Tween::GetTween(&box)->Register(Type::X, nullptr, nullptr), Engine::ArgumentFailure);
}

TEST_F(PropertyTweener, AnArrowGrowsAndShrinksBack)
{
    box.AddComponent<Velk::ArrowTween>();
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
    {
        Advance(0.25);
        seen.push_back(box.transform().localScale().x);
    }
    // The first pulse starts in the first frame; the tweener, added then, steps from the next one.
    using testing::FloatNear;
    // The scale climbs by 0.2 in two steps of 0.25 s and comes back in two more, so each half of
    // the pulse lasts 0.5 s.
    EXPECT_THAT(seen, testing::ElementsAre(1, FloatNear(1.1f, 1e-5), FloatNear(1.2f, 1e-5), FloatNear(1.1f, 1e-5),
                                           FloatNear(1, 1e-5)));
}

TEST_F(PropertyTweener, ACountInATextStepsInWholeNumbers)
{
    box.UseRectTransform();
    auto& label = box.AddComponent<Engine::Text>();
    // The spaces around the number are ignored when the start value is read from the label. From 7
    // to 10 the three steps give 8.5, 9.25 and 10 before rounding.
    label.SetText(" 7 ");
    Tween::To(Type::Text, &box, 1, 10, Ease::None, nullptr, nullptr);
    std::vector<std::string> seen;
    for (double step : {0.5, 0.25, 0.25})
    {
        Advance(step);
        seen.push_back(label.text());
    }
    EXPECT_THAT(seen, testing::ElementsAre("8", "9", "10")) << "8.5 rounds to the even 8";
    // The text must be a whole number from end to end. The last entry has digits only but exceeds
    // the 32-bit limit of 2147483647, and is reported in the same words.
    const std::pair<const char*, const char*> bad[] = {{"", "is not a whole number"},
                                                       {"3.5", "is not a whole number"},
                                                       {"12abc", "is not a whole number"},
                                                       {"99999999999", "is not a whole number"}};
    for (const auto& [text, message] : bad)
    {
        label.SetText(text);
        try
        {
            Tween::To(Type::Text, &box, 1, 10, Ease::None, nullptr, nullptr);
            ADD_FAILURE() << "'" << text << "' was read";
        }
        catch (const Engine::FormatFailure& failure)
        {
            EXPECT_THAT(failure.Message(), testing::HasSubstr(message)) << text;
        }
    }
    label.SetText("-4");
    Tween::FromTo(Type::Text, &box, 1, -4, 1e10f, Ease::None, nullptr, nullptr);
    // The end of 1e10 does not fit a 32-bit integer. This surfaces in the frame that writes it, as
    // a logged failure and not as one thrown by FromTo, so the expectation has to be set before
    // time advances. The label keeps its last good text.
    log.Expect("OverflowException: Value was either too large or too small for an Int32.");
    Advance(1);
    EXPECT_EQ(label.text(), "-4");
    SceneObject& plain = SceneObject::Create("Plain");
    EXPECT_THROW(Tween::FromTo(Type::Text, &plain, 1, 0, 1, Ease::None, nullptr, nullptr),
                 Engine::InvalidOperationFailure);
}

TEST_F(PropertyTweener, ABobRisesToFourteenAndSinksBackToNothing)
{
    // The height is set before the component is added, since the bob starts from wherever the
    // object stands.
    box.transform().SetPosition({0, 5, 0});
    box.AddComponent<Velk::UpDownTween>();
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
    {
        Advance(0.15);
        seen.push_back(box.transform().position().y);
    }
    const float eased = std::sin(3.1415927f / 4); // sine-out at half the leg
    using testing::FloatNear;
    // As with the arrow, the first frame moves nothing. Each leg then takes two steps: 5 to 14
    // passes 11.36, and 14 to 0 passes 4.10. The targets are absolute heights, so the bob sinks to
    // 0 and not back to 5.
    EXPECT_THAT(seen, testing::ElementsAre(5, FloatNear(5 + 9 * eased, 1e-4), FloatNear(14, 1e-5),
                                           FloatNear(14 - 14 * eased, 1e-4), FloatNear(0, 1e-5)));
}

} // namespace

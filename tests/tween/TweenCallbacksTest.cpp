/*
 * Checks what a tween callback may do while the tween manager is stepping a frame: start another
 * tween, kill its own or a later one, destroy the target, or throw. Tests build tweens with Tweens
 * or with ValueTo, which drives the fixture's `value`, and hang callbacks on them that append
 * words to the trace. Advance then plays the frames, after which the value shows how far a tween
 * got and the trace which callbacks ran. Most tests also look at the manager's playing count,
 * which must fall to 0 once nothing is left to step.
 */
#include "TweenFixture.h"
#include "base/Failure.h"
#include "scene/World.h"
#include "tween/TweenManager.h"

#include <functional>

using Engine::Ease;
using Engine::SceneObject;
using Engine::Tweens;

namespace
{
class TweenCallbacks : public Testing::TweenFixture
{
protected:
    /// A press animation as a button plays it: down by 0.2 of the x scale, then up by 0.2 from where it got.
    void Press(Engine::Transform& transform)
    {
        // The single number is the end for all three axes, so a scale of (1, 1.5, 1) becomes 0.8
        // throughout and the y of 1.5 does not come back.
        Tweens::Scale(transform, transform.localScale().x - 0.2f, 0.1f)
            ->OnComplete(
                [this, &transform]
                {
                    trace += "down ";
                    // The end is worked out when the first tween completes: x is 0.8 by then, so
                    // the second goes to 1. The lambda holds the transform by reference, so the
                    // object must outlive both tweens.
                    Tweens::Scale(transform, transform.localScale().x + 0.2f, 0.1f)
                        ->OnComplete([this] { trace += "up "; });
                });
    }
};

TEST_F(TweenCallbacks, ACompletionCallbackMayStartTheNextTweenOfTheSameTarget)
{
    SceneObject& button = SceneObject::Create("Button");
    button.transform().SetLocalScale({1, 1.5f, 1});
    Press(button.transform());
    Advance(0.1);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(0.8f));
    EXPECT_EQ(trace, "down ");
    Advance(0.05);
    // Halfway in time a linear tween would be at exactly 0.9; the default ease is ahead of that.
    EXPECT_GT(button.transform().localScale().x, 0.9f) << "the second tween steps from the next frame on";
    Advance(0.05);
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(trace, "down up ");
    EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
}

TEST_F(TweenCallbacks, ACallbackThatKillsItsOwnTweenEndsItThere)
{
    struct Case
    {
        const char* in;
        float duration;
        float value; // linear from 0 to 10, after two steps of 0.25 s
        const char* trace;
    };
    // Start and play run before the first value is written, so a kill there leaves 0. Update runs
    // after the write, at 2.5 for a quarter of 1 s. The rows with 0.25 s end within the first step
    // and so reach the step and complete callbacks. Whichever callback kills, no later one but
    // kill follows.
    const Case cases[] = {
        {"start", 1, 0, "start kill "},
        {"play", 1, 0, "start play kill "},
        {"update", 1, 2.5f, "start play update kill "},
        {"step", 0.25f, 10, "start play update step kill "},
        {"complete", 0.25f, 10, "start play update step complete kill "},
    };
    for (const Case& c : cases)
    {
        value = 0;
        trace.clear();
        auto tween = ValueTo(10, c.duration);
        tween->SetEase(Ease::Linear);
        // The plain reference stays usable after the handle below is reset, because the manager
        // still owns the tween. The callbacks capture it rather than the handle, which would make
        // the tween keep itself alive.
        Engine::Tween& self = *tween;
        // `in` is captured as a std::string so that the comparison with `word` goes by text and
        // not by pointer. Kill is called from inside a function the tween owns, so the tween must
        // not be freed before that function returns.
        auto note = [this, &self, in = std::string(c.in)](const char* word)
        {
            return [this, &self, in, word]
            {
                trace += std::string(word) + " ";
                if (in == word)
                    self.Kill();
            };
        };
        tween->OnStart(note("start"))
            .OnPlay(note("play"))
            .OnUpdate(note("update"))
            .OnStepComplete(note("step"))
            .OnComplete(note("complete"))
            .OnKill([this] { trace += "kill "; });
        tween.reset(); // the manager keeps it while it plays
        Advance(0.25);
        // A second step proves that a killed tween neither moves nor calls back again.
        Advance(0.25);
        EXPECT_NEAR(value, c.value, 1e-4) << "killed in " << c.in;
        EXPECT_EQ(trace, c.trace) << "killed in " << c.in;
        EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
    }
}

TEST_F(TweenCallbacks, ADestroyedTargetEndsItsTweenSilently)
{
    struct Case
    {
        const char* when;
        float value; // linear from 0 to 10 in two passes of 0.5 s, in steps of 0.25 s
    };
    // A step covers half a pass, so one step gives 5 and the end of the first pass gives 10.
    // Destroying at the end of the frame gives the same 5 as destroying at once, since no further
    // step comes in between.
    const Case cases[] = {
        {"between frames", 5}, {"start", 0}, {"update", 5}, {"update, at the end of the frame", 5}, {"step", 10},
    };
    for (const Case& c : cases)
    {
        value = 0;
        trace.clear();
        const std::string when = c.when;
        SceneObject& owner = SceneObject::Create("Owner");
        Engine::Tweens::Scale(owner.transform(), 2, 1); // a second tween of the same object, which must end too
        // Passing the owner ties the tween to that object, although the getter and setter touch
        // only the fixture's value. Without the tie the tween would run on after the object is
        // gone.
        auto tween = Tweens::Float(
            owner, [this] { return value; }, [this](float v) { value = v; }, 10, 0.5f);
        tween->SetEase(Ease::Linear).SetLoops(2);
        auto destroyIn = [this, &owner, when](const char* word)
        {
            return [this, &owner, when, word]
            {
                trace += std::string(word) + " ";
                if (when == word)
                    owner.DestroyImmediate();
                else if (when == std::string(word) + ", at the end of the frame")
                    Engine::Destroy(&owner);
            };
        };
        tween->OnStart(destroyIn("start"))
            .OnUpdate(destroyIn("update"))
            .OnStepComplete(destroyIn("step"))
            .OnComplete([this] { trace += "complete "; })
            .OnKill([this] { trace += "kill "; });
        Advance(0.25);
        if (when == "between frames")
            owner.DestroyImmediate();
        // Together with the step above this makes 1.25 s, longer than both passes, so a surviving
        // tween would have completed.
        for (int i = 0; i < 4; ++i)
            Advance(0.25);
        EXPECT_NEAR(value, c.value, 1e-4) << c.when;
        EXPECT_EQ(trace.find("complete"), std::string::npos) << c.when << ": " << trace;
        // Unlike a call to Kill, the loss of the target runs no kill callback, as such a callback
        // may well use the object that is gone.
        EXPECT_EQ(trace.find("kill"), std::string::npos) << c.when << ": " << trace;
        EXPECT_FALSE(tween->isActive()) << c.when;
        EXPECT_EQ(Engine::TweenManager::playingCount(), 0u) << c.when;
    }
}

TEST_F(TweenCallbacks, ACallbackMayKillATweenThatWouldStepLaterInTheFrame)
{
    float other = 0;
    auto first = ValueTo(10, 1);
    auto second = Tweens::Float([&] { return other; }, [&](float v) { other = v; }, 10, 1);
    second->OnKill([this] { trace += "second killed "; });
    // Tweens step in the order they were made, so the second is killed before its turn in this
    // very frame and its value stays 0. The manager must cope with an entry dying ahead of its
    // position in the loop.
    first->OnUpdate([&] { second->Kill(); });
    Advance(0.5);
    EXPECT_FLOAT_EQ(other, 0);
    EXPECT_GT(value, 0);
    EXPECT_EQ(trace, "second killed ");
}

TEST_F(TweenCallbacks, AFailingCallbackIsLoggedAndEndsOnlyItsOwnTween)
{
    float other = 0;
    auto failing = ValueTo(10, 1);
    // The value is written before the update callback throws, so the tween stops at the place it
    // reached in that step.
    failing->OnUpdate([] { throw Engine::InvalidOperationFailure("the bar is gone"); });
    auto healthy = Tweens::Float([&] { return other; }, [&](float v) { other = v; }, 10, 1);
    log.Expect("InvalidOperationException: the bar is gone (in a tween)");
    Advance(0.5);
    const float reached = value;
    Advance(0.25);
    EXPECT_FLOAT_EQ(value, reached) << "the failed tween stands still";
    EXPECT_FALSE(failing->isActive());
    // The healthy tween comes after the failing one in the same frame, so the failure must not
    // leave the manager's loop.
    EXPECT_GT(other, 0);
    EXPECT_TRUE(healthy->isPlaying());
}

TEST_F(TweenCallbacks, KillingTheTweensOfATargetCanCompleteThemFirst)
{
    for (const bool complete : {false, true})
    {
        trace.clear();
        SceneObject& box = SceneObject::Create("Box");
        SceneObject& other = SceneObject::Create("Other");
        Tweens::Scale(box.transform(), 2, 1)->OnComplete([this] { trace += "scaled "; });
        Tweens::Move(box.transform(), {5, 0, 0}, 1)->OnComplete([this] { trace += "moved "; });
        Tweens::Scale(other.transform(), 2, 1);
        Advance(0.5);
        EXPECT_EQ(Engine::TweenManager::KillTweensOf(box, complete), 0)
            << "tweens are made for the transform, not for its object";
        // The count covers both tweens of the box's transform. With `complete` they jump to their
        // ends and run their callbacks in the order they were made; without it they stop halfway
        // in silence. The tween of the other object has to carry on to 2 either way.
        EXPECT_EQ(Engine::TweenManager::KillTweensOf(box.transform(), complete), 2);
        EXPECT_EQ(trace, complete ? "scaled moved " : "");
        EXPECT_EQ(box.transform().localScale().x == 2, complete);
        Advance(0.5);
        EXPECT_EQ(other.transform().localScale(), glm::vec3(2));
        EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
    }
}

} // namespace

/*
 * Checks how a tween's value and callbacks follow time: the clock is moved in chosen steps, and
 * the shared float and the trace of callbacks are compared with results worked out by hand. A
 * typical test makes a tween with ValueTo, sets it up before the clock first moves, then lets
 * Advance or Frame carry it on. Cases in a loop share the float and the trace, so each case resets
 * what it reads before it makes its tween.
 */
#include "TweenFixture.h"
#include "scene/Time.h"
#include "tween/TweenManager.h"

using Engine::Ease;
using Engine::LoopType;
using Engine::SceneObject;

namespace
{
class TweenTiming : public Testing::TweenFixture
{
};

TEST_F(TweenTiming, ValuesFollowTheEaseFromStartToEnd)
{
    struct Case
    {
        Ease ease;
        double at;
        float expected; // of a tween from 10 to 20 over 1 s
    };
    // The ease turns the share of time into a share of the way: OutQuad at half time gives 1 - 0.5
    // * 0.5 = 0.75, hence 17.5. InBack dips below 10 and OutBack rises above 20, so values must
    // not be clamped to the two ends.
    const Case cases[] = {
        {Ease::Linear, 0.25, 12.5f},     {Ease::OutQuad, 0.5, 17.5f},      {Ease::InQuad, 0.5, 12.5f},
        {Ease::InOutQuad, 0.25, 11.25f}, {Ease::InOutQuad, 0.75, 18.75f},  {Ease::InCubic, 0.5, 11.25f},
        {Ease::OutSine, 0.5, 17.0711f},  {Ease::OutBounce, 0.5, 17.6563f}, {Ease::InBack, 0.25, 9.358f},
        {Ease::OutBack, 0.75, 20.6418f}, {Ease::OutExpo, 0.5, 19.6875f},   {Ease::OutCirc, 0.5, 18.6603f},
    };
    for (const Case& c : cases)
    {
        value = 10;
        auto tween = ValueTo(20, 1);
        tween->SetEase(c.ease);
        Advance(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3) << "ease " << static_cast<int>(c.ease) << " at " << c.at;
        // Both steps add up to the full second, so the tween must land on 20 whatever its ease did
        // in between.
        Advance(1 - c.at);
        EXPECT_FLOAT_EQ(value, 20) << "ease " << static_cast<int>(c.ease);
        EXPECT_TRUE(tween->isComplete());
        EXPECT_FALSE(tween->isActive()) << "a finished tween is killed by default";
    }
    EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
}

TEST_F(TweenTiming, TheDefaultEaseSlowsTowardsTheEnd)
{
    SceneObject& box = SceneObject::Create("Box");
    Engine::Tweens::Scale(box.transform(), 0.8f, 0.1f);
    Advance(0.05);
    // Half the time covers 0.75 of the way from 1 to 0.8, which gives 0.85; a linear ease would
    // give 0.9.
    EXPECT_NEAR(box.transform().localScale().x, 1 - 0.2f * 0.75f, 1e-5);
    Advance(0.05);
    EXPECT_EQ(box.transform().localScale(), glm::vec3(0.8f));
}

TEST_F(TweenTiming, TheStartValueIsReadWhenTheDelayEnds)
{
    auto tween = ValueTo(10, 1);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    Trace(*tween);
    Advance(0.25);
    EXPECT_EQ(trace, "");
    value = 2; // moved by someone else while the tween waits
    // 0.75 s have now passed, 0.5 s of them delay, so the tween is a quarter of the way from 2 to
    // 10, at 4. Had the start been read at creation, it would be at 2.5.
    Advance(0.5);
    EXPECT_EQ(trace, "start play ");
    // The step that ended the delay moved the value on by what was left of it.
    EXPECT_NEAR(value, 2 + 8 * 0.25f, 1e-4);
}

TEST_F(TweenTiming, RewindGoesBackToTheStartAndRunsTheDelayAgainUnlessTold)
{
    struct Case
    {
        bool includeDelay;
        float afterQuarterSecond;
    };
    // After Play, 0.25 s falls inside the 0.5 s delay if that runs again, so the value stays 0;
    // without the delay it is a quarter of the run, 2.5.
    for (const Case c : {Case{true, 0.0f}, Case{false, 2.5f}})
    {
        value = 0;
        auto tween = ValueTo(10, 1);
        tween->SetDelay(0.5f).SetEase(Ease::Linear).SetAutoKill(false);
        Advance(1.0);
        EXPECT_NEAR(value, 5, 1e-4);
        tween->Rewind(c.includeDelay);
        EXPECT_FLOAT_EQ(value, 0);
        EXPECT_FALSE(tween->isPlaying());
        Advance(0.25);
        EXPECT_FLOAT_EQ(value, 0) << "rewound tweens stay paused";
        tween->Play();
        Advance(0.25);
        EXPECT_NEAR(value, c.afterQuarterSecond, 1e-4) << "includeDelay " << c.includeDelay;
        // The tween is still under way and would go on writing the shared value during the next
        // case.
        tween->Kill();
    }
}

TEST_F(TweenTiming, PauseHoldsTheValueAndPlayGoesOn)
{
    auto tween = ValueTo(10, 1);
    tween->SetEase(Ease::Linear);
    Trace(*tween);
    Advance(0.25);
    tween->Pause();
    Advance(0.5);
    // The 0.5 s spent paused are not made up later: after Play the next 0.25 s lead to 5, not to
    // 10.
    EXPECT_NEAR(value, 2.5f, 1e-4);
    EXPECT_EQ(Engine::TweenManager::playingCount(), 0u);
    tween->Play();
    Advance(0.25);
    EXPECT_NEAR(value, 5, 1e-4);
    // Going on after a pause is heard as a second play, but not as a second start.
    EXPECT_EQ(trace, "start play play ");
}

TEST_F(TweenTiming, LoopsRestartOrGoBackAndForth)
{
    struct Case
    {
        LoopType type;
        int loops;
        double at;
        float expected;
        const char* trace;
    };
    // Each pass end gives a step, the last one included, before complete and kill. Yoyo runs odd
    // passes backwards, counting from 0: at 6.75 pass 6 goes forward and is at 7.5, at 7.75 pass 7
    // goes back and is at 2.5. Two passes therefore end at 0 and three at 10, while -1 never
    // completes.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25, 2.5f, "start play step "},
        {LoopType::Restart, 3, 3.1, 10, "start play step step step complete kill "},
        {LoopType::Yoyo, 2, 1.25, 7.5f, "start play step "},
        {LoopType::Yoyo, 2, 2.1, 0, "start play step step complete kill "},
        {LoopType::Yoyo, 3, 3.5, 10, "start play step step step complete kill "},
        {LoopType::Yoyo, -1, 6.75, 7.5f, "start play step step step step step step "},
        {LoopType::Yoyo, -1, 7.75, 2.5f, "start play step step step step step step step "},
    };
    for (const Case& c : cases)
    {
        value = 0;
        trace.clear();
        auto tween = ValueTo(10, 1);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Trace(*tween);
        // Small steps, then one long one: both have to cross pass ends correctly.
        Frames(30);
        // The 30 frames count for 0.5 s. For the case at 3.1 this leaves one step of 2.6 s, which
        // crosses the pass ends at 1, 2 and 3 and has to report each of them.
        Advance(c.at - 0.5);
        EXPECT_NEAR(value, c.expected, 1e-3) << c.loops << " loops at " << c.at;
        EXPECT_EQ(trace, c.trace) << c.loops << " loops at " << c.at;
        tween->Kill();
    }
}

TEST_F(TweenTiming, GameTimeFollowsTheTimeScaleAndUnscaledTweensDoNot)
{
    struct Case
    {
        float timeScale;
        bool unscaled;
        float expected; // after 0.5 s of real time, linear from 0 to 10 over 1 s
    };
    const Case cases[] = {{1, false, 5}, {0.5f, false, 2.5f}, {0, false, 0}, {0, true, 5}, {2, true, 5}};
    for (const Case& c : cases)
    {
        value = 0;
        // The scale is global, so each case sets its own before its tween runs. At 0.5, half a
        // second of real time is 0.25 s of game time, hence 2.5.
        Engine::Time::SetTimeScale(c.timeScale);
        auto tween = ValueTo(10, 1);
        tween->SetEase(Ease::Linear).SetUnscaled(c.unscaled);
        Advance(0.25);
        Advance(0.25);
        EXPECT_NEAR(value, c.expected, 1e-4) << "scale " << c.timeScale << " unscaled " << c.unscaled;
        tween->Kill();
    }
}

TEST_F(TweenTiming, CompleteJumpsToTheEndWithOrWithoutCallbacks)
{
    struct Case
    {
        bool withCallbacks;
        bool autoKill;
        const char* trace;
    };
    // Start and play were heard before Complete is called, 0.3 s into the run. The flag withholds
    // step and complete only; kill is heard whenever the tween is killed.
    const Case cases[] = {
        {true, true, "start play step complete kill "},
        {false, true, "start play kill "},
        {true, false, "start play step complete "},
        {false, false, "start play "},
    };
    for (const Case& c : cases)
    {
        value = 0;
        trace.clear();
        auto tween = ValueTo(10, 1);
        tween->SetDelay(0.2f).SetAutoKill(c.autoKill);
        Trace(*tween);
        Advance(0.5);
        tween->Complete(c.withCallbacks);
        EXPECT_FLOAT_EQ(value, 10);
        EXPECT_TRUE(tween->isComplete());
        EXPECT_EQ(tween->isActive(), !c.autoKill);
        EXPECT_EQ(trace, c.trace) << "callbacks " << c.withCallbacks << " auto-kill " << c.autoKill;
        tween->Complete(); // a second time: nothing more
        EXPECT_EQ(trace, c.trace);
        if (!c.autoKill)
        {
            // Only a kept tween can run again. The two steps that follow cover the 0.2 s delay and
            // the whole run.
            tween->Restart();
            EXPECT_FLOAT_EQ(value, 0);
            Advance(0.2);
            Advance(1);
            EXPECT_FLOAT_EQ(value, 10) << "a kept tween plays again";
        }
    }
}

TEST_F(TweenTiming, CompletingATweenThatHasNotStartedReadsItsStartFirst)
{
    value = 4;
    auto tween = ValueTo(10, 1);
    // Without auto-kill the tween outlives Complete, which the Rewind below needs.
    tween->SetDelay(1).SetAutoKill(false);
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    tween->Rewind();
    // Getting 4 back shows that Complete read the start although the delay had not ended.
    EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(TweenTiming, AZeroLengthTweenEndsAtItsFirstStep)
{
    auto tween = ValueTo(10, 0);
    Trace(*tween);
    // Creating the tween writes nothing, not even when it has no length; the value waits for the
    // first frame.
    EXPECT_FLOAT_EQ(value, 0);
    Frame();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(trace, "start play step complete kill ");
}

} // namespace

/*
 * Drives the player frame by frame and checks what components see of routines, the clocks and the
 * keyboard. Walker and KeyWatcher append a word to a trace at each event, so one string comparison
 * covers both what happened and in which order. Time and input move on only when a test calls
 * Advance, Frame or Frames.
 */
#include "scene/Input.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "support/PlayerFixture.h"

using Engine::SceneObject;

namespace
{
class FrameLoop : public Testing::PlayerFixture
{
};

struct Walker : Engine::Component
{
    std::string trace;
    // Suspends at three kinds of wait in turn; the word after each one shows when the routine was
    // resumed.
    Engine::Routine Walk()
    {
        trace += "start ";
        co_await Engine::WaitSeconds{1.0f};
        trace += "second ";
        co_await Engine::NextFrame();
        trace += "next ";
        co_await Engine::EndOfFrame();
        trace += "end ";
    }
};

struct KeyWatcher : Engine::Component
{
    std::string trace;
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override
    {
        // In the frame of the press GetKeyDown and GetKey are both true, so that frame adds "down
        // held ".
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
            trace += "down ";
        if (Engine::Input::GetKey(Engine::KeyCode::Escape))
            trace += "held ";
        if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
            trace += "up ";
    }
};
} // namespace

TEST_F(FrameLoop, RoutinesRunOnTheGameClockAndStopWithTheirObject)
{
    SceneObject& object = SceneObject::Create("Walker");
    auto& walker = object.AddComponent<Walker>();
    walker.StartRoutine(walker.Walk());
    EXPECT_EQ(walker.trace, "start ");
    // At half speed the one-second wait needs two real seconds: the first Advance brings 0.5 game
    // seconds, the second completes the wait.
    Engine::Time::SetTimeScale(0.5f);
    Advance(1.0);
    EXPECT_EQ(walker.trace, "start "); // half a game second so far
    Advance(1.0);
    EXPECT_EQ(walker.trace, "start second ");
    // A single frame passes both remaining waits, since the end of the frame comes after the step
    // that resumed NextFrame.
    Frame();
    EXPECT_EQ(walker.trace, "start second next end ");

    auto& paused = object.AddComponent<Walker>();
    paused.StartRoutine(paused.Walk());
    // Switching the object off ends the routine for good. The 5 real seconds are 2.5 game seconds,
    // more than the wait needs, yet nothing resumes.
    object.SetActive(false);
    object.SetActive(true);
    Advance(5.0);
    EXPECT_EQ(paused.trace, "start "); // deactivation ended it
    EXPECT_THROW(Engine::Time::SetTimeScale(-1), Engine::ArgumentFailure);
}

TEST_F(FrameLoop, BothClocksAndTheFrameCountAdvance)
{
    Engine::Time::SetTimeScale(2.0f);
    // 60 frames of 1/60 s make 1 real second and, at scale 2, 2 game seconds.
    Frames(60);
    EXPECT_EQ(Engine::Time::frameCount(), 60);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_NEAR(Engine::Time::time(), 2.0, 1e-5);
    EXPECT_NEAR(Engine::Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6);
}

TEST_F(FrameLoop, KeysAreSeenForTheWholeFrameAfterTheyArrive)
{
    auto& watcher = SceneObject::Create("Keys").AddComponent<KeyWatcher>();
    // A queued key shows from the next frame on: two frames give "down held " and "held ", and
    // after the release one gives "up " and the last nothing.
    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Frames(2);
    Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
    Frames(2);
    EXPECT_EQ(watcher.trace, "down held held up ");
    EXPECT_EQ(Engine::KeyFromName("F12"), Engine::KeyCode::F12);
    EXPECT_EQ(Engine::KeyFromName("Fx"), Engine::KeyCode::None);
    EXPECT_EQ(Engine::KeyFromName("Escape"), Engine::KeyCode::Escape);
}

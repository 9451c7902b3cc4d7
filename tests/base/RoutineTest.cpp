/*
 * Drives coroutine routines by hand through a tick that holds the frame, the game time and an
 * end-of-frame flag. Advance resumes a routine if its current wait is over and returns true once
 * it has finished. Awaiting a child makes the parent wait for it, and a failure inside comes out
 * of Advance.
 */
#include "base/Routine.h"

#include "base/Failure.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// The coroutine keeps a reference to the trace, so the string must outlive the routine.
Engine::Routine Child(std::string& trace)
{
    trace += "c1 ";
    co_await Engine::NextFrame();
    trace += "c2 ";
}

Engine::Routine Parent(std::string& trace)
{
    trace += "p1 ";
    co_await Engine::WaitSeconds{1.0f};
    trace += "p2 ";
    co_await Child(trace);
    trace += "p3 ";
    co_await Engine::EndOfFrame();
    trace += "p4 ";
}

Engine::Routine Failing()
{
    co_await Engine::NextFrame();
    throw Engine::InvalidOperationFailure("broken");
}
} // namespace

TEST(Routine, WaitsForFramesSecondsChildrenAndTheEndOfFrame)
{
    std::string trace;
    Engine::Routine routine = Parent(trace);
    Engine::RoutineTick tick;
    // The frame number is not touched here; the test raises it between frames, so an end-of-frame
    // step shares the number of the step before it.
    auto step = [&](double time, bool endOfFrame = false)
    {
        tick.gameTime = time;
        tick.endOfFrame = endOfFrame;
        return routine.Advance(tick);
    };

    EXPECT_FALSE(step(0));
    EXPECT_EQ(trace, "p1 ");
    ++tick.frame;
    EXPECT_FALSE(step(0.5));
    EXPECT_EQ(trace, "p1 ");
    ++tick.frame;
    EXPECT_FALSE(step(1.0)); // due: runs on into the child, which starts at once
    EXPECT_EQ(trace, "p1 p2 c1 ");
    // The child is waiting for the next frame, so the end of the current one does not wake it.
    EXPECT_FALSE(step(1.0, true));
    ++tick.frame;
    EXPECT_FALSE(step(1.1)); // the child ends and the parent goes on to its end-of-frame wait
    EXPECT_EQ(trace, "p1 p2 c1 c2 p3 ");
    EXPECT_TRUE(step(1.1, true));
    EXPECT_EQ(trace, "p1 p2 c1 c2 p3 p4 ");
    EXPECT_TRUE(routine.Done());
}

TEST(Routine, AFailureEndsTheRoutineAndReachesTheDriver)
{
    Engine::Routine routine = Failing();
    Engine::RoutineTick tick;
    EXPECT_FALSE(routine.Advance(tick));
    ++tick.frame;
    EXPECT_THROW(routine.Advance(tick), Engine::InvalidOperationFailure);
    EXPECT_TRUE(routine.Done());
    // The failure is thrown once; after that the routine counts as finished and can be advanced
    // without effect.
    EXPECT_TRUE(routine.Advance(tick));
}

/*
 * Covers the scheduler's basic contract: how ids are given, when two callbacks count as the same,
 * what removal answers, and when updates, timeouts and intervals run. Tests schedule named
 * callbacks, step the manual clocks and compare the trace. The fixture builds a new service host
 * and clock for each test, so ids and times start afresh.
 */
#include "SchedulerStory.h"
#include "base/Failure.h"

#include <algorithm>

namespace
{
using Testing::Trace;

class SchedulerTest : public Testing::SchedulerStory
{
};

// Target for bound methods; its counter shows which object a call reached.
struct Door
{
    int shut = 0;
    void Shut() { ++shut; }
};
} // namespace

TEST_F(SchedulerTest, IdsStartAtOneAndAreNeverGivenAgain)
{
    EXPECT_EQ(Scheduler::Timeout(Note("a")), 1);
    EXPECT_EQ(Scheduler::Update(Note("b")), 2);
    Scheduler::RemoveAll();
    // RemoveAll drops the tasks but does not restart the numbering: 1 and 2 are used up, so 3
    // follows.
    EXPECT_EQ(Scheduler::Timeout(Note("c")), 3);
    Frame();
    EXPECT_EQ(Took(), Trace{"c"});
    EXPECT_EQ(Scheduler::Timeout(Note("d")), 4) << "a finished task's id is not reused";
}

TEST_F(SchedulerTest, ALiveCallbackKeepsItsTaskAndItsTiming)
{
    const Action tick = Note("tick");
    const int id = Scheduler::Interval(tick, 1.0f);
    // While the callback is live, the new interval, clock and kind of task are ignored and the
    // first id comes back.
    EXPECT_EQ(Scheduler::Interval(tick, 5.0f, true), id);
    EXPECT_EQ(Scheduler::Timeout(Action(tick)), id) << "a copy is the same callback";
    EXPECT_EQ(Scheduler::Update(tick), id);

    // Had the second call moved the task to the real clock, its 5 s interval would fire here.
    clock->AdvanceReal(10.0f);
    Scheduler::Pass();
    EXPECT_EQ(Took(), Trace{}) << "still on the game clock";
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{"tick"});
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{"tick"}) << "still every second";
}

TEST_F(SchedulerTest, TheSameMethodOnTheSameObjectIsTheSameCallback)
{
    Door door;
    // Each Bind builds a separate action; they match because object and method are the same. The
    // action works on the door itself, so the door must outlive its task.
    const int id = Scheduler::Timeout(Action::Bind(door, &Door::Shut), 1.0f);
    EXPECT_EQ(Scheduler::Timeout(Action::Bind(door, &Door::Shut)), id);
    Door other;
    EXPECT_NE(Scheduler::Timeout(Action::Bind(other, &Door::Shut), 1.0f), id);
    Frame(1.0f);
    EXPECT_EQ(door.shut, 1);
    EXPECT_EQ(other.shut, 1);
}

TEST_F(SchedulerTest, RemoveAnswersWhetherTheIdWasLive)
{
    int finished = Scheduler::Timeout(Note("finished"));
    int removed = Scheduler::Timeout(Note("removed"), 1.0f);
    int live = Scheduler::Interval(Note("live"), 1.0f);
    // A successful removal sets the id it is given to 0, so a copy is spent here and `removed`
    // keeps the stale number.
    int removedCopy = removed;
    ASSERT_TRUE(Scheduler::Remove(removedCopy));
    Frame();

    int neverGiven = 99;
    // Three kinds of dead id: run to its end, removed, and not yet given out.
    for (int* id : {&finished, &removed, &neverGiven})
    {
        const int before = *id;
        EXPECT_FALSE(Scheduler::Remove(*id));
        EXPECT_EQ(*id, before) << "a failed removal leaves the id";
    }
    EXPECT_TRUE(Scheduler::Remove(live));
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(Scheduler::Remove(Note("never scheduled")));
    Frame(2.0f);
    EXPECT_EQ(Took(), Trace{"finished"});
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameForItsRepeatCount)
{
    int three = Scheduler::Update(Note("three"), 3);
    Scheduler::Update(Note("always"), -2);
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    const Trace ran = Took();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "three"), 3);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "always"), 5) << "a negative repeat runs for ever";
    EXPECT_FALSE(Scheduler::Remove(three));
}

TEST_F(SchedulerTest, TimeoutRunsOnceAfterItsDelay)
{
    Scheduler::Timeout(Note("later"), 0.5f);
    Scheduler::Timeout(Note("next pass"));
    Frame(0.25f);
    EXPECT_EQ(Took(), Trace{"next pass"});
    Frame(0.25f);
    EXPECT_EQ(Took(), Trace{"later"});
    Frame(5.0f);
    EXPECT_EQ(Took(), Trace{});
}

TEST_F(SchedulerTest, IntervalStartsAfterIntervalAndDelay)
{
    // First run at 1 + 0.5 = 1.5 s, second at 2.5 s. The frames reach 1.25, 1.5, 2.5 and 3.5 s,
    // and the last finds the count used up.
    Scheduler::Interval(Note("tick"), 1.0f, 2, 0.5f);
    Frame(1.25f);
    EXPECT_EQ(Took(), Trace{});
    Frame(0.25f);
    EXPECT_EQ(Took(), Trace{"tick"});
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{"tick"});
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{}) << "two runs were asked for";
}

TEST_F(SchedulerTest, AnIntervalOfZeroWithADelayRunsEveryFrameAfterTheDelay)
{
    // Zero means once per frame and is not raised to the shortest interval, so the two later
    // frames give one run each. A repeat of 0 sets no limit.
    Scheduler::Interval(Note("frame"), 0.0f, 0, 2.0f);
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{});
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{"frame"});
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(Took(), (Trace{"frame", "frame"}));
}

TEST_F(SchedulerTest, RealTimeTimersRunWhileTheGameIsPaused)
{
    Scheduler::Timeout(Note("game"), 1.0f);
    Scheduler::Timeout(Note("real"), 1.0f, true);
    Scheduler::Interval(Note("real tick"), 0.5f, true);
    clock->AdvanceReal(1.0f);
    Scheduler::Pass();
    // The tick is due at 0.5 and 1 s. At 1 s the timeout goes first because its id is lower.
    EXPECT_EQ(Took(), (Trace{"real tick", "real", "real tick"}));
    Frame(1.0f);
    EXPECT_EQ(Took(), (Trace{"game", "real tick", "real tick"}));
}

TEST_F(SchedulerTest, AnEmptyActionIsRefused)
{
    EXPECT_THROW(Scheduler::Update(nullptr), Engine::ArgumentFailure);
    EXPECT_THROW(Scheduler::Interval(Action(), 1.0f), Engine::ArgumentFailure);
}

/*
 * Pins down what a single scheduler pass does: the order in which due tasks run, which tasks wait
 * for the next pass, and what happens when callbacks remove, add or re-arm tasks while it runs.
 * Tests schedule callbacks that write to the fixture's trace or count their runs, move the manual
 * clock and run a pass through Frame, then compare the result. Taking the trace empties it, so
 * each comparison covers what ran since the one before. The later tests feed in extreme intervals,
 * broken clock values and failing callbacks.
 */
#include "SchedulerStory.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace
{
using Testing::Trace;

class SchedulerPassTest : public Testing::SchedulerStory
{
};
} // namespace

TEST_F(SchedulerPassTest, DueTimersRunEarliestFirstAndEqualTimesInIdOrder)
{
    // The names are out of alphabetical order on purpose of the check: c, a and b share the due
    // time 1 s and must run by id, that is, in the order they were scheduled.
    Scheduler::Timeout(Note("c"), 1.0f);
    Scheduler::Timeout(Note("late"), 2.0f);
    Scheduler::Timeout(Note("a"), 1.0f);
    Scheduler::Timeout(Note("early"), 0.5f);
    Scheduler::Timeout(Note("b"), 1.0f);
    Frame(3.0f);
    EXPECT_EQ(Took(), (Trace{"early", "c", "a", "b", "late"}));
}

TEST_F(SchedulerPassTest, ALateIntervalRunsForEveryMissedIntervalOnItsOwnGrid)
{
    Scheduler::Interval(Note("tick"), 1.0f);
    Scheduler::Timeout(Note("between"), 2.5f);
    // The clock jumps to 3.5 s, so the ticks due at 1, 2 and 3 s all run in this pass, with the
    // timeout at 2.5 s in its place between them.
    Frame(3.5f); // a stall
    EXPECT_EQ(Took(), (Trace{"tick", "tick", "between", "tick"}));
    Frame(0.5f);
    EXPECT_EQ(Took(), Trace{"tick"}) << "due at 4 s, not at 3.5 + 1 s";
    Frame(0.25f);
    EXPECT_EQ(Took(), Trace{});
}

TEST_F(SchedulerPassTest, TasksScheduledDuringAPassWaitForTheNextOne)
{
    Scheduler::Update(
        [this]
        {
            trace.emplace_back("frame");
            Scheduler::Timeout(Note("timeout"));
            Scheduler::Timeout(Note("overdue"), -5.0f);
        });
    Frame();
    EXPECT_EQ(Took(), Trace{"frame"});
    Frame();
    // The frame task has run again and scheduled another pair, which is missing from this trace
    // because it waits in turn.
    EXPECT_EQ(Took(), (Trace{"timeout", "frame", "overdue"})) << "queued in the order they were put in";
}

TEST_F(SchedulerPassTest, ACallbackThatRemovesItselfFinishesItsRunAndNeverRunsAgain)
{
    // By id, with the scheduler as the callable's only holder: the label it carries must outlive the removal.
    int id = 0;
    bool removedById = false;
    // `id` is captured by reference because Update returns it only after the callable is built.
    // The removal then sets it to 0.
    id = Scheduler::Update(
        [&, label = std::string("by id")]
        {
            removedById = Scheduler::Remove(id);
            trace.push_back(label);
        });
    bool removedByCallback = false;
    Action self;
    // `self` is declared before it is assigned so that the lambda can name it. It is captured by
    // reference, so the action does not own itself.
    self = [&]
    {
        removedByCallback = Scheduler::Remove(self);
        trace.emplace_back("by callback");
    };
    Scheduler::Update(self);
    Frame();
    Frame();
    EXPECT_TRUE(removedById);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(removedByCallback);
    EXPECT_EQ(Took(), (Trace{"by id", "by callback"}));
}

TEST_F(SchedulerPassTest, ATaskRemovedBeforeItsTurnInThePassIsSkipped)
{
    int victim = 0;
    int timerVictim = 0;
    // `victim` is still 0 here and gets its id on the next line, before any pass runs. The remover
    // is scheduled first in both pairs, so its turn comes first.
    Scheduler::Update([&] { Scheduler::Remove(victim); });
    victim = Scheduler::Update(Note("victim"));
    Scheduler::Timeout([&] { Scheduler::Remove(timerVictim); }, 1.0f);
    timerVictim = Scheduler::Timeout(Note("timer victim"), 1.0f);
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{});
}

TEST_F(SchedulerPassTest, AOneShotThatSchedulesItselfAgainGetsANewIdAndWaits)
{
    // 0.25 s is also Frame's default step, so with either delay the task is due on each frame.
    for (const float delay : {0.0f, 0.25f})
    {
        std::vector<int> ids;
        Action again;
        again = [&]
        {
            ids.push_back(Scheduler::Timeout(again, delay));
        };
        ids.push_back(Scheduler::Timeout(again, delay));
        Frame();
        ASSERT_EQ(ids.size(), 2u) << "one run per pass, delay " << delay;
        // A one-shot is finished before its callback runs; were it still live, scheduling the same
        // callback would answer the old id.
        EXPECT_GT(ids[1], ids[0]);
        Frame();
        EXPECT_EQ(ids.size(), 3u);
        // The third task still waits and refers to locals of this loop turn, so it must go before
        // they do.
        Scheduler::Remove(again);
        again = nullptr;
    }
}

// The soft restart: a callback empties the scheduler. Whatever else waited in this pass is dropped, the callback
// finishes, and what it schedules afterwards waits for the next frame.
TEST_F(SchedulerPassTest, RemoveAllFromACallbackDropsEveryOtherTask)
{
    for (const bool fromTimer : {false, true})
    {
        const Action reload = [this]
        {
            trace.emplace_back("reload");
            Scheduler::RemoveAll();
            Scheduler::Update(Note("fresh"));
            trace.emplace_back("reload done");
        };
        Scheduler::Update(Note("before"));
        if (fromTimer)
            Scheduler::Timeout(reload, 0.25f);
        else
            Scheduler::Update(reload);
        Scheduler::Update(Note("after"));
        Scheduler::Timeout(Note("timer"), 0.25f);
        Scheduler::Timeout(Note("real timer"), 0.25f, true);
        Frame(0.25f);
        // Frame tasks run ahead of due timers. A reload from a timer therefore comes after both of
        // them, while one from a frame task still stops "after".
        const Trace expected =
            fromTimer ? Trace{"before", "after", "reload", "reload done"} : Trace{"before", "reload", "reload done"};
        EXPECT_EQ(Took(), expected) << "from a timer: " << fromTimer;
        Frame();
        Frame();
        EXPECT_EQ(Took(), (Trace{"fresh", "fresh"})) << "the reload's own task is gone too";
        Scheduler::RemoveAll();
    }
}

TEST_F(SchedulerPassTest, ATimerThatSchedulesAnOverdueTimerStillLeavesThePassWithItself)
{
    Scheduler::Interval(
        [this]
        {
            trace.emplace_back("tick");
            Scheduler::Timeout(Note("overdue"), -5.0f);
        },
        1.0f);
    Scheduler::Timeout(Note("same pass"), 1.0f);
    // At 1 s the tick adds a timer due at -4 s, earlier than "same pass", yet it has to wait. At 3
    // s the one added at 2 s, due at -3 s, comes ahead of the tick.
    Frame(1.0f);
    EXPECT_EQ(Took(), (Trace{"tick", "same pass"}));
    Frame(0.25f);
    EXPECT_EQ(Took(), Trace{"overdue"});
    Frame(0.75f);
    EXPECT_EQ(Took(), Trace{"tick"});
    Frame(1.0f);
    EXPECT_EQ(Took(), (Trace{"overdue", "tick"}));
}

TEST_F(SchedulerPassTest, ACallbackThatReArmsItselfOverdueCannotHoldThePass)
{
    // Three ways to be due again at once: a negative delay, a new frame task, and an interval
    // whose first run lies at 0.5 - 10 = -9.5 s from now.
    const std::function<void(const Action&)> rearms[] = {
        [](const Action& self) { Scheduler::Timeout(self, -1.0f); },
        [](const Action& self)
        {
            Scheduler::Remove(self);
            Scheduler::Update(self);
        },
        [](const Action& self)
        {
            Scheduler::Remove(self);
            Scheduler::Interval(self, 0.5f, 0, -10.0f);
        },
    };
    for (const auto& rearm : rearms)
    {
        int runs = 0;
        Action self;
        self = [&]
        {
            ++runs;
            rearm(self);
        };
        Scheduler::Timeout(self, -1.0f);
        // If the new task could join the running pass, this call would not return.
        Frame();
        EXPECT_EQ(runs, 1);
        Frame();
        EXPECT_EQ(runs, 2);
        Scheduler::Remove(self);
        self = nullptr;
    }
}

TEST_F(SchedulerPassTest, IntervalsTooSmallToMeasureAreRaisedToTheMinimum)
{
    // Not-a-number is on the list because comparisons with it are false, so a plain "less than the
    // minimum" test lets it through.
    for (const float interval : {-1.0f, 1e-9f, std::numeric_limits<float>::quiet_NaN()})
    {
        int runs = 0;
        const Action tick = [&]
        {
            ++runs;
        };
        Scheduler::Interval(tick, interval);
        Frame(0.25f);
        // 250 at one run a millisecond; float sums may lose one.
        EXPECT_GE(runs, 249) << interval;
        EXPECT_LE(runs, 250) << interval;
        Scheduler::Remove(tick);
    }
}

TEST_F(SchedulerPassTest, AnIntervalTheClockCanNoLongerResolveRunsOncePerPass)
{
    clock->Set(1e8f, 0.0f); // a float step is 8 s here
    int runs = 0;
    // 1e8 + 0.5 rounds back to 1e8, so the next due time cannot move past the clock, and catching
    // up by due time alone would loop for ever.
    Scheduler::Interval([&] { ++runs; }, 0.5f);
    for (int pass = 1; pass <= 3; ++pass)
    {
        Frame(0.25f);
        EXPECT_EQ(runs, pass);
    }
}

TEST_F(SchedulerPassTest, AClockThatIsNotANumberRunsNoTimers)
{
    Scheduler::Timeout(Note("timer"), 0.25f);
    Scheduler::Update(Note("frame"));
    const float saneGame = clock->GameTime();
    clock->Set(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    Scheduler::Pass();
    EXPECT_EQ(Took(), Trace{"frame"});
    // The timer was kept through the bad pass and is overdue now, so it runs after the frame task.
    clock->Set(saneGame + 1.0f, saneGame + 1.0f);
    Scheduler::Pass();
    EXPECT_EQ(Took(), (Trace{"frame", "timer"}));
}

TEST_F(SchedulerPassTest, AFailingCallbackIsLoggedAndKeepsItsSchedule)
{
    Scheduler::Interval([] { throw Engine::IOFailure("disk full"); }, 1.0f);
    // Same due time but a higher id than the failing interval, so its run shows that the exception
    // does not end the pass.
    Scheduler::Timeout(Note("after"), 1.0f);
    // Announced before the frame that logs it. The log says IOException although the C++ type is
    // IOFailure.
    watch.Expect("IOException: disk full");
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{"after"});
    watch.Expect("IOException: disk full");
    Frame(1.0f);
}

TEST_F(SchedulerPassTest, APassFromInsideACallbackIsRefused)
{
    Scheduler::Timeout([] { Scheduler::Pass(); });
    watch.Expect("a pass is already running");
    Frame();
    // A refused inner pass must not leave the scheduler marked as running, or this task would not
    // get its turn.
    Scheduler::Timeout(Note("next"));
    Frame();
    EXPECT_EQ(Took(), Trace{"next"});
}

/*
 * Turns each static call into one on the running player's `SchedulerState`, which holds the tasks
 * and does the work. The overloads differ only in what they fill in for `Schedule`, whose
 * arguments run interval, repeat, delay, ignoreTimeScale. A repeat of 0 means for ever, and an
 * interval and delay that are both 0 mean the per-frame queue instead of a timer heap.
 */
#include "client/core/Scheduler.h"

#include "client/core/SchedulerState.h"

namespace Velk
{

int Scheduler::Update(const Action& action)
{
    return SchedulerState::Current().Schedule(action, 0, 0, 0, false);
}

int Scheduler::Update(const Action& action, int repeat)
{
    return SchedulerState::Current().Schedule(action, 0, repeat, 0, false);
}

int Scheduler::Timeout(const Action& action)
{
    // A repeat of 1 makes it a single run; with no interval and no delay it waits in the per-frame
    // queue.
    return SchedulerState::Current().Schedule(action, 0, 1, 0, false);
}

int Scheduler::Timeout(const Action& action, float delay)
{
    return SchedulerState::Current().Schedule(action, 0, 1, delay, false);
}

int Scheduler::Timeout(const Action& action, float delay, bool ignoreTimeScale)
{
    return SchedulerState::Current().Schedule(action, 0, 1, delay, ignoreTimeScale);
}

int Scheduler::Interval(const Action& action, float interval)
{
    return SchedulerState::Current().Schedule(action, interval, 0, 0, false);
}

int Scheduler::Interval(const Action& action, float interval, bool ignoreTimeScale)
{
    // The type of the third argument picks the overload: a bool chooses the clock, an int the
    // number of runs.
    return SchedulerState::Current().Schedule(action, interval, 0, 0, ignoreTimeScale);
}

int Scheduler::Interval(const Action& action, float interval, int repeat)
{
    return SchedulerState::Current().Schedule(action, interval, repeat, 0, false);
}

int Scheduler::Interval(const Action& action, float interval, int repeat, bool ignoreTimeScale)
{
    return SchedulerState::Current().Schedule(action, interval, repeat, 0, ignoreTimeScale);
}

int Scheduler::Interval(const Action& action, float interval, int repeat, float delay)
{
    return SchedulerState::Current().Schedule(action, interval, repeat, delay, false);
}

int Scheduler::Interval(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale)
{
    // With interval 0.5, repeat 3 and delay 2, scheduled at time 10, the runs fall due at 12.5, 13
    // and 13.5.
    return SchedulerState::Current().Schedule(action, interval, repeat, delay, ignoreTimeScale);
}

bool Scheduler::Remove(int& taskId)
{
    return SchedulerState::Current().Remove(taskId);
}

bool Scheduler::Remove(const Action& action)
{
    return SchedulerState::Current().Remove(action);
}

void Scheduler::RemoveAll()
{
    SchedulerState::Current().RemoveAll();
}

void Scheduler::Pass()
{
    SchedulerState::Current().Pass();
}

void Scheduler::SetClock(Engine::Ref<FrameClock> clock)
{
    SchedulerState::Current().SetClock(std::move(clock));
}

} // namespace Velk

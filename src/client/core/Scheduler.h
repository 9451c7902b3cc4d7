#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Velk
{

class FrameClock;

/// The frame and timer service: runs argument-less callbacks every frame, once after a delay, or at a fixed
/// interval, measured on the game (scaled) clock or, with `ignoreTimeScale`, on the real clock. Static; its state
/// belongs to the running player and is made at first use. Main thread only; nothing is locked.
///
/// Every scheduling call answers the id of the callback's task. Ids start at 1 and are never reused. A callback has
/// at most one live task, found by identity (the same function on the same target is the same callback):
/// scheduling one that is already live answers its id and changes nothing, not even its timing. Removal is lazy: a
/// removed task never runs again and leaves its queue or heap when a pass meets it.
///
/// `Pass` is the frame's step, called once a frame by the driver on the shell's root object. It runs the per-frame
/// tasks that were queued when it began, then the due timers of the game clock, then those of the real clock;
/// equal due times run in id order, and an interval timer that is late runs once for every interval it missed
/// (its due times stay on their first grid). A task scheduled during a pass, also by the callback that is running,
/// waits for the next pass, so no callback can keep a pass from ending. `RemoveAll` spares only the running task's
/// callback, which finishes; its task is dropped afterwards.
///
/// Bounds: a non-zero interval below `kMinimumInterval` (negative or not a number included) is raised to it, and a
/// delay that is not a number counts as 0. When the clock has grown so large that adding the interval no longer
/// moves a due time, the timer runs at most once a pass. A clock that reads infinity or not a number runs none of
/// its timers. A callback that throws is logged and keeps its schedule.
class Scheduler
{
public:
    using Action = Engine::Callback<void()>;
    class Task;
    class Proxy;
    class SchedulerBehaviour;

    static constexpr float kMinimumInterval = 0.001f;

    /// Every frame from the next pass on; `repeat` runs in all, 0 (or below) for ever.
    static int Update(const Action& action);
    static int Update(const Action& action, int repeat);

    /// Once, `delay` seconds from now; without a delay, at the next pass.
    static int Timeout(const Action& action);
    static int Timeout(const Action& action, float delay);
    static int Timeout(const Action& action, float delay, bool ignoreTimeScale);

    /// Every `interval` seconds, the first time after `interval` + `delay`; `repeat` runs in all, 0 for ever. With
    /// an interval of 0 and a delay, it runs first after the delay and then every frame.
    static int Interval(const Action& action, float interval);
    static int Interval(const Action& action, float interval, bool ignoreTimeScale);
    static int Interval(const Action& action, float interval, int repeat);
    static int Interval(const Action& action, float interval, int repeat, bool ignoreTimeScale);
    static int Interval(const Action& action, float interval, int repeat, float delay);
    static int Interval(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale);

    /// True, and `taskId` set to 0, when the id was live; else false and the id is left as it was.
    static bool Remove(int& taskId);
    /// True when the callback had a live task.
    static bool Remove(const Action& action);
    /// Drops every task (the soft restart).
    static void RemoveAll();

    /// The frame's pass. A pass started from inside a scheduled callback is an invalid-operation failure.
    static void Pass();

    /// The clocks that due times are measured on; until set, both read the time since the scheduler was made.
    static void SetClock(Engine::Ref<FrameClock> clock);
};

} // namespace Velk

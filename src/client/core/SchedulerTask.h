#pragma once

#include "client/core/Scheduler.h"

#include <cstdint>
#include <unordered_map>

namespace Velk
{

/// One scheduled callback. Tasks are pooled: each take from the pool gives a task a new id, and a return takes
/// its callback away. Only the scheduler holds them.
class Scheduler::Task
{
public:
    int id = 0;
    Action action;
    /// Runs left; 0 runs for ever.
    int repeat = 0;
    /// Seconds between runs; 0 for per-frame and one-shot tasks.
    float interval = 0;
    /// Due time on the task's clock.
    float time = 0;
    bool ignoreTimeScale = false;
    /// Removed or finished; the task goes back to the pool when a pass next meets it.
    bool destroyed = true;

    /// The heap order: earlier due time first, then lower id. It never reports two tasks equal.
    static int Compare(const Engine::Ref<Task>& a, const Engine::Ref<Task>& b) noexcept;

private:
    friend class SchedulerState;

    // The number of the pass in which the task joined the per-frame queue.
    std::uint64_t m_QueuedInPass = 0;
    // The task's entries of the two look-up maps, kept while it is not listed so that listing it again allocates
    // nothing.
    std::unordered_map<int, Task*>::node_type m_IdEntry;
    std::unordered_map<Action, Task*>::node_type m_ActionEntry;
};

} // namespace Velk

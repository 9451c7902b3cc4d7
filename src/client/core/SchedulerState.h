#pragma once

#include "client/core/BinaryHeap.h"
#include "client/core/ClassPool.h"
#include "client/core/FrameClock.h"
#include "client/core/RingQueue.h"
#include "client/core/SchedulerTask.h"

#include <unordered_map>
#include <vector>

namespace Velk
{

/// The state and the work of `Scheduler` for one player; the static facade forwards here. Inside the core only.
///
/// Every live task is listed in both maps and sits in exactly one place: the per-frame queue, one of the two heaps
/// (where a running timer stays), the list of tasks scheduled during the pass, or the pass's hands while a
/// per-frame task runs. Finished and removed tasks stay
/// where they are until a pass meets them; `RemoveAll` returns them all at once.
class SchedulerState
{
public:
    using Task = Scheduler::Task;
    using Action = Scheduler::Action;
    using TaskRef = Engine::Ref<Task>;

    SchedulerState();

    /// The state of the current player; its first use puts the driver on the shell's root object.
    static SchedulerState& Current();

    int Schedule(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale);
    bool Remove(int& taskId);
    bool Remove(const Action& action);
    void RemoveAll();
    void Pass();
    void SetClock(Engine::Ref<FrameClock> clock);

    bool IsLive(int taskId) const { return m_TaskIdMap.contains(taskId); }
    /// The id of the callback's live task, or 0.
    int LiveId(const Action& action) const;

private:
    static void AttachToShell();
    using Heap = BinaryHeap<TaskRef>;

    void Enlist(Task& task);
    void Unlist(Task& task);
    void Retire(Task& task);
    void Enqueue(TaskRef task);
    void Place(TaskRef task);
    Heap& HeapOf(const Task& task) { return task.ignoreTimeScale ? m_TaskUnscaledHeap : m_TaskHeap; }
    void ReturnAllBut(Heap& heap, const Task* kept);

    void RunQueue();
    void RunHeap(Heap& heap, float now);
    void Rearm(Heap& heap);
    void PlacePending();
    void Run(Task& task);

    int m_UniqueId = 0;
    ClassPool<Task> m_TaskPool;
    RingQueue<TaskRef> m_TaskUpdateList;
    Heap m_TaskHeap;
    Heap m_TaskUnscaledHeap;
    std::vector<TaskRef> m_Pending;
    std::unordered_map<int, Task*> m_TaskIdMap;
    std::unordered_map<Action, Task*> m_TaskActionMap;
    Task* m_Current = nullptr;
    std::uint64_t m_PassNumber = 0;
    bool m_Passing = false;
    Engine::Ref<FrameClock> m_Clock;
    bool m_SetUp = false;
};

} // namespace Velk

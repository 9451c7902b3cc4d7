#include "base/Failure.h"
#include "base/Log.h"
#include "client/core/FailureText.h"
#include "client/core/SchedulerState.h"

#include <cmath>

namespace Velk
{

void SchedulerState::Pass()
{
    if (m_Passing)
        throw Engine::InvalidOperationFailure("Scheduler.Pass: a pass is already running");
    m_Passing = true;
    ++m_PassNumber;
    try
    {
        RunQueue();
        RunHeap(m_TaskHeap, m_Clock->GameTime());
        RunHeap(m_TaskUnscaledHeap, m_Clock->RealTime());
    }
    catch (...)
    {
        m_Passing = false;
        PlacePending();
        throw;
    }
    m_Passing = false;
    PlacePending();
}

// Only the tasks queued before this pass run; the ones that go back, and any queued meanwhile, wait for the next.
void SchedulerState::RunQueue()
{
    while (!m_TaskUpdateList.Empty() && m_TaskUpdateList.Front()->m_QueuedInPass < m_PassNumber)
    {
        TaskRef task = m_TaskUpdateList.Pop();
        if (!task->destroyed)
            Run(*task);
        if (task->destroyed)
            m_TaskPool.Release(task);
        else
            Enqueue(std::move(task));
    }
}

void SchedulerState::RunHeap(Heap& heap, float now)
{
    if (!std::isfinite(now))
        return;
    while (heap.count() > 0)
    {
        const TaskRef task = heap.Peek();
        if (task->destroyed)
        {
            m_TaskPool.Release(heap.Pop());
            continue;
        }
        if (now < task->time)
            return;
        Run(*task);
        // Still on top: during a pass nothing joins a heap (new tasks wait in the pending list) and RemoveAll spares
        // the running task, so the pass takes out the very task that ran.
        if (task->destroyed)
            m_TaskPool.Release(heap.Pop());
        else if (task->interval != 0)
            Rearm(heap);
        else
            Enqueue(heap.Pop());
    }
}

void SchedulerState::Rearm(Heap& heap)
{
    Task& task = *heap.Peek();
    const float next = task.time + task.interval;
    const bool advances = next > task.time;
    task.time = next;
    // A due time that the interval can no longer move would keep the task due for ever; it waits for the next pass.
    if (advances)
        heap.Resift(1);
    else
        m_Pending.push_back(heap.Pop());
}

void SchedulerState::PlacePending()
{
    for (TaskRef& pending : m_Pending)
    {
        TaskRef task = std::move(pending);
        if (task->destroyed)
            m_TaskPool.Release(task);
        else
        {
            Heap& heap = HeapOf(*task);
            heap.Insert(std::move(task));
        }
    }
    m_Pending.clear();
}

void SchedulerState::Run(Task& task)
{
    // Unlisted before its last run, so that the callback can schedule itself again and get a new task.
    if (task.repeat > 0 && --task.repeat == 0)
    {
        Unlist(task);
        task.destroyed = true;
    }
    // A copy keeps the callable alive while the callback removes its own task.
    const Action action = task.action;
    m_Current = &task;
    try
    {
        action();
    }
    catch (...)
    {
        Engine::Log::Exception("Scheduler: a callback failed: " + FailureText(std::current_exception()));
    }
    m_Current = nullptr;
}

} // namespace Velk

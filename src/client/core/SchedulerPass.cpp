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
        if (heap.Peek()->destroyed)
        {
            m_TaskPool.Release(heap.Pop());
            continue;
        }
        if (now < heap.Peek()->time)
            return;
        // Out of the heap while it runs, so that whatever the callback schedules, the pass goes on with this task.
        TaskRef task = heap.Pop();
        Run(*task);
        if (task->destroyed)
            m_TaskPool.Release(task);
        else if (task->interval != 0)
            Rearm(heap, std::move(task));
        else
            Enqueue(std::move(task));
    }
}

void SchedulerState::Rearm(Heap& heap, TaskRef task)
{
    const float next = task->time + task->interval;
    const bool advances = next > task->time;
    task->time = next;
    // A due time that the interval can no longer move would keep the task due for ever; it waits for the next pass.
    if (advances)
        heap.Insert(std::move(task));
    else
        m_Pending.push_back(std::move(task));
}

void SchedulerState::PlacePending()
{
    for (std::size_t i = 0; i < m_Pending.size(); ++i)
    {
        TaskRef task = std::move(m_Pending[i]);
        if (task->destroyed)
            m_TaskPool.Release(task);
        else
            HeapOf(*task).Insert(std::move(task));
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

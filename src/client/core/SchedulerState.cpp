/*
 * Holds the scheduler's tasks and their bookkeeping between passes. `Schedule` fills a pooled
 * task, lists it in two maps, by id and by callback, and puts it in the per-frame queue or in the
 * heap of its clock. A task is live while the maps list it; the maps hold plain pointers, so a
 * task must be unlisted before it goes back to the pool. Removal only unlists and marks a task,
 * and the pass returns it later, whereas `RemoveAll` empties the containers at once.
 */
#include "client/core/SchedulerState.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "client/app/VelkHelper.h"
#include "client/core/SchedulerBehaviour.h"
#include "scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velk
{
namespace
{
float BoundedInterval(float interval)
{
    if (interval == 0)
        return 0;
    // Not-a-number fails the comparison, so it ends up at the minimum just as a negative interval
    // does.
    return interval >= Scheduler::kMinimumInterval ? interval : Scheduler::kMinimumInterval;
}
} // namespace

int Scheduler::Task::Compare(const Engine::Ref<Task>& a, const Engine::Ref<Task>& b) noexcept
{
    // Equal due times fall back on the id, so the task scheduled first runs first.
    if (a->time < b->time || (a->time == b->time && a->id < b->id))
        return -1;
    return 1;
}

SchedulerState::SchedulerState()
    : m_TaskPool(
          [this](const TaskRef& task)
          {
              // Each take gives a new id, so a recycled task object cannot be reached through an
              // id from its earlier use.
              task->id = ++m_UniqueId;
              task->destroyed = false;
          },
          [](const TaskRef& task)
          {
              task->action = nullptr;
              task->destroyed = true;
          }),
      m_TaskHeap(&Task::Compare), m_TaskUnscaledHeap(&Task::Compare), m_Clock(FrameClock::OfPlayer())
{
}

SchedulerState& SchedulerState::Current()
{
    auto& state = Engine::Service<SchedulerState>();
    if (!state.m_SetUp)
    {
        // Set before attaching, so that a call to `Current` made meanwhile does not attach a
        // second time.
        state.m_SetUp = true;
        AttachToShell();
    }
    return state;
}

void SchedulerState::AttachToShell()
{
    // Without a world there is no frame loop to drive the passes: a bare service host drives them by hand.
    if (!Engine::ServiceHost::Current().Find<Engine::World>())
        return;
    VelkHelper::onInternalReload().Add(Scheduler::Action(&Scheduler::RemoveAll));
    VelkHelper::CreateModule<Scheduler::SchedulerBehaviour>();
}

int SchedulerState::Schedule(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale)
{
    if (!action)
        throw Engine::ArgumentFailure("Scheduler: the action is empty");
    // Checked before the id limit, so a callback that is already live still gets its answer when
    // the ids have run out.
    if (const int live = LiveId(action); live != 0)
        return live;
    // Must come before the pool's `Get`, whose hook increments the counter and would overflow it.
    if (m_UniqueId == std::numeric_limits<int>::max())
        throw Engine::OverflowFailure("Scheduler: every task id has been given out");

    if (std::isnan(delay))
        delay = 0;
    interval = BoundedInterval(interval);
    // A delay alone also makes a timer: with interval 0 and delay 2 at time 10 it falls due at 12,
    // and if runs remain the pass then moves it to the per-frame queue.
    const bool timed = interval != 0 || delay != 0;
    const float now = !timed ? 0 : ignoreTimeScale ? m_Clock->RealTime() : m_Clock->GameTime();

    TaskRef task = m_TaskPool.Get();
    task->action = action;
    task->interval = interval;
    task->repeat = std::max(repeat, 0);
    task->ignoreTimeScale = timed && ignoreTimeScale;
    task->time = timed ? now + interval + delay : 0;
    Enlist(*task);
    if (timed)
        Place(task);
    else
        Enqueue(task);
    return task->id;
}

bool SchedulerState::Remove(int& taskId)
{
    const auto found = m_TaskIdMap.find(taskId);
    if (found == m_TaskIdMap.end())
        return false;
    // The task object stays in its queue or heap, marked as destroyed, until a pass meets it and
    // returns it to the pool.
    Retire(*found->second);
    taskId = 0;
    return true;
}

bool SchedulerState::Remove(const Action& action)
{
    const auto found = m_TaskActionMap.find(action);
    if (found == m_TaskActionMap.end())
        return false;
    Retire(*found->second);
    return true;
}

void SchedulerState::RemoveAll()
{
    while (!m_TaskUpdateList.Empty())
    {
        TaskRef task = m_TaskUpdateList.Pop();
        // Must precede the release, whose hook clears the action that `Unlist` searches by.
        Unlist(*task);
        m_TaskPool.Release(task);
    }
    // The running timer has to stay on top of its heap, because the pass pops that top once the
    // callback returns.
    ReturnAllBut(m_TaskHeap, m_Current);
    ReturnAllBut(m_TaskUnscaledHeap, m_Current);
    for (const TaskRef& pending : m_Pending)
    {
        Unlist(*pending);
        m_TaskPool.Release(pending);
    }
    m_Pending.clear();
    // The pass returns the running task to the pool once its callback ends.
    if (m_Current)
        Retire(*m_Current);
}

void SchedulerState::SetClock(Engine::Ref<FrameClock> clock)
{
    if (!clock)
        throw Engine::ArgumentFailure("Scheduler.SetClock: the clock is null");
    // Waiting timers keep their due times as they are; from now on these are compared with the new
    // clock's readings.
    m_Clock = std::move(clock);
}

int SchedulerState::LiveId(const Action& action) const
{
    const auto found = m_TaskActionMap.find(action);
    // 0 can stand for no task because ids start at 1.
    return found == m_TaskActionMap.end() ? 0 : found->second->id;
}

void SchedulerState::Enlist(Task& task)
{
    // A recycled task brings its old map entries along; refilling them spares the allocation of
    // new ones.
    if (task.m_IdEntry)
    {
        task.m_IdEntry.key() = task.id;
        task.m_IdEntry.mapped() = &task;
        m_TaskIdMap.insert(std::move(task.m_IdEntry));
    }
    else
    {
        m_TaskIdMap.emplace(task.id, &task);
    }
    if (task.m_ActionEntry)
    {
        task.m_ActionEntry.key() = task.action;
        task.m_ActionEntry.mapped() = &task;
        m_TaskActionMap.insert(std::move(task.m_ActionEntry));
    }
    else
    {
        m_TaskActionMap.emplace(task.action, &task);
    }
}

void SchedulerState::Unlist(Task& task)
{
    // The pointer check matters when a callback reschedules itself during its last run: the action
    // then belongs to a new task, whose entry must stay.
    if (const auto found = m_TaskIdMap.find(task.id); found != m_TaskIdMap.end() && found->second == &task)
        task.m_IdEntry = m_TaskIdMap.extract(found);
    if (const auto found = m_TaskActionMap.find(task.action); found != m_TaskActionMap.end() && found->second == &task)
    {
        task.m_ActionEntry = m_TaskActionMap.extract(found);
        // The kept entry must not hold the callback (and what it captures) alive.
        task.m_ActionEntry.key() = nullptr;
    }
}

void SchedulerState::Retire(Task& task)
{
    // Unlisting comes first because it looks the task up by its action, which is cleared below.
    Unlist(task);
    task.destroyed = true;
    task.action = nullptr;
}

void SchedulerState::Enqueue(TaskRef task)
{
    // The pass runs only tasks stamped with a lower number. One queued during pass 7, or after it
    // and before pass 8, is stamped 7 and first runs in pass 8.
    task->m_QueuedInPass = m_PassNumber;
    m_TaskUpdateList.Push(std::move(task));
}

void SchedulerState::Place(TaskRef task)
{
    // Inserting now could displace the running task from the top of its heap, so new timers wait
    // until the pass ends.
    if (m_Passing)
        m_Pending.push_back(std::move(task));
    else
    {
        Heap& heap = HeapOf(*task);
        heap.Insert(std::move(task));
    }
}

void SchedulerState::ReturnAllBut(Heap& heap, const Task* kept)
{
    TaskRef spared;
    while (heap.count() > 0)
    {
        TaskRef task = heap.Pop();
        // Outside a callback `kept` is null, nothing matches and the heap ends up empty.
        if (task.get() == kept)
        {
            spared = std::move(task);
            continue;
        }
        Unlist(*task);
        m_TaskPool.Release(task);
    }
    if (spared)
        heap.Insert(std::move(spared));
}

} // namespace Velk

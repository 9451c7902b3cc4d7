#pragma once

#include "client/core/Scheduler.h"

#include <vector>

namespace Velk
{

/// Owns the timers that it schedules, so that releasing it removes them all at once; each view owns one. Its
/// scheduling calls are those of `Scheduler` and answer the same ids; a callback that is already live elsewhere
/// answers that task's id, which the proxy then owns as well. Proxies come from a pool of the running player:
/// `Get` takes one, `Release` removes its tasks and gives it back (a proxy already back is left alone). Main
/// thread only.
class Scheduler::Proxy
{
public:
    static Engine::Ref<Proxy> Get();
    static void Release(const Engine::Ref<Proxy>& proxy);

    int Update(const Action& action);
    int Update(const Action& action, int repeat);
    int Timeout(const Action& action);
    int Timeout(const Action& action, float delay);
    int Timeout(const Action& action, float delay, bool ignoreTimeScale);
    int Interval(const Action& action, float interval);
    int Interval(const Action& action, float interval, bool ignoreTimeScale);
    int Interval(const Action& action, float interval, int repeat);
    int Interval(const Action& action, float interval, int repeat, bool ignoreTimeScale);
    int Interval(const Action& action, float interval, int repeat, float delay);
    int Interval(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale);

    /// Removes the task only when this proxy scheduled it: then as `Scheduler::Remove`, else false.
    bool Remove(int& taskId);
    /// False when the callback has no live task. True otherwise, but the task is removed only when this proxy
    /// scheduled it.
    bool Remove(const Action& action);
    void RemoveAll();

private:
    int Own(int taskId);
    bool Owns(int taskId) const;
    void ForgetFinished();

    // Sorted. Ids of tasks that have finished may linger; they are harmless, and dropped before the list grows.
    std::vector<int> m_TaskIds;
};

} // namespace Velk

/*
 * Forwards scheduling calls to `Scheduler` and records the ids they answer in a sorted list, which
 * later decides what this proxy may remove. Ids enter through `Own`; they leave on removal, or in
 * a sweep of finished ones when the list is full. Proxies are recycled through a pool kept as a
 * service, whose release hook empties the list.
 */
#include "client/core/SchedulerProxy.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "client/core/ObjectPool.h"
#include "client/core/SchedulerState.h"

#include <algorithm>

namespace Velk
{
namespace
{
using ProxyRef = Engine::Ref<Scheduler::Proxy>;

struct ProxyPoolState
{
    ObjectPool<ProxyRef> pool{[] { return Engine::MakeRef<Scheduler::Proxy>(); }, nullptr,
                              [](const ProxyRef& proxy)
                              {
                                  // The pool runs this only for a return it accepts, so a proxy is
                                  // handed out again without tasks, and a second release cannot
                                  // touch it.
                                  proxy->RemoveAll();
                              }};
};
} // namespace

ProxyRef Scheduler::Proxy::Get()
{
    return Engine::Service<ProxyPoolState>().pool.Get();
}

void Scheduler::Proxy::Release(const ProxyRef& proxy)
{
    if (!proxy)
        throw Engine::ArgumentFailure("Scheduler.Proxy.Release: the proxy is null");
    Engine::Service<ProxyPoolState>().pool.Release(proxy);
}

int Scheduler::Proxy::Update(const Action& action)
{
    return Own(Scheduler::Update(action));
}

int Scheduler::Proxy::Update(const Action& action, int repeat)
{
    return Own(Scheduler::Update(action, repeat));
}

int Scheduler::Proxy::Timeout(const Action& action)
{
    return Own(Scheduler::Timeout(action));
}

int Scheduler::Proxy::Timeout(const Action& action, float delay)
{
    return Own(Scheduler::Timeout(action, delay));
}

int Scheduler::Proxy::Timeout(const Action& action, float delay, bool ignoreTimeScale)
{
    return Own(Scheduler::Timeout(action, delay, ignoreTimeScale));
}

int Scheduler::Proxy::Interval(const Action& action, float interval)
{
    return Own(Scheduler::Interval(action, interval));
}

int Scheduler::Proxy::Interval(const Action& action, float interval, bool ignoreTimeScale)
{
    return Own(Scheduler::Interval(action, interval, ignoreTimeScale));
}

int Scheduler::Proxy::Interval(const Action& action, float interval, int repeat)
{
    return Own(Scheduler::Interval(action, interval, repeat));
}

int Scheduler::Proxy::Interval(const Action& action, float interval, int repeat, bool ignoreTimeScale)
{
    return Own(Scheduler::Interval(action, interval, repeat, ignoreTimeScale));
}

int Scheduler::Proxy::Interval(const Action& action, float interval, int repeat, float delay)
{
    return Own(Scheduler::Interval(action, interval, repeat, delay));
}

int Scheduler::Proxy::Interval(const Action& action, float interval, int repeat, float delay, bool ignoreTimeScale)
{
    return Own(Scheduler::Interval(action, interval, repeat, delay, ignoreTimeScale));
}

bool Scheduler::Proxy::Remove(int& taskId)
{
    if (!Owns(taskId))
        return false;
    // Erased first, because `Scheduler::Remove` sets a live `taskId` to 0 and the search would
    // then miss it. A task that has already finished leaves the list here too, but the answer is
    // false.
    m_TaskIds.erase(std::lower_bound(m_TaskIds.begin(), m_TaskIds.end(), taskId));
    return Scheduler::Remove(taskId);
}

bool Scheduler::Proxy::Remove(const Action& action)
{
    int taskId = SchedulerState::Current().LiveId(action);
    if (taskId == 0)
        return false;
    // The result is dropped on purpose: for a task this proxy does not own, the call does nothing
    // and the answer is still true.
    Remove(taskId);
    return true;
}

void Scheduler::Proxy::RemoveAll()
{
    for (int taskId : m_TaskIds)
    {
        // Works on the loop's copy, so the reset to 0 does not reach the list. Ids of finished
        // tasks are simply not found.
        Scheduler::Remove(taskId);
    }
    m_TaskIds.clear();
}

int Scheduler::Proxy::Own(int taskId)
{
    // Scheduling a callback that is still live answers the id it already has, which must not be
    // listed twice.
    if (Owns(taskId))
        return taskId;
    // Sweeping only when the next insert would reallocate keeps the cost rare, and the list grows
    // only if the sweep frees no room.
    if (m_TaskIds.size() == m_TaskIds.capacity())
        ForgetFinished();
    // Appending would not do: a callback that is live elsewhere can answer an older id. With 3 and
    // 9 listed, 5 goes between them, and the binary searches rely on that order.
    m_TaskIds.insert(std::lower_bound(m_TaskIds.begin(), m_TaskIds.end(), taskId), taskId);
    return taskId;
}

bool Scheduler::Proxy::Owns(int taskId) const
{
    return std::binary_search(m_TaskIds.begin(), m_TaskIds.end(), taskId);
}

// Ids only grow, so an id that is no longer live never comes back: forgetting it changes no answer.
void Scheduler::Proxy::ForgetFinished()
{
    const auto& scheduler = SchedulerState::Current();
    std::erase_if(m_TaskIds, [&](int taskId) { return !scheduler.IsLive(taskId); });
}

} // namespace Velk

#include "client/core/PeriodicTimer.h"

#include "base/Failure.h"

namespace Velk
{

PeriodicTimer::PeriodicTimer(std::chrono::milliseconds period, std::function<void()> tick)
    : m_Period(period), m_Tick(std::move(tick))
{
    if (m_Period.count() <= 0)
        throw Engine::ArgumentOutOfRangeFailure("PeriodicTimer: the period must be positive");
    m_Thread = std::thread([this] { Loop(); });
}

PeriodicTimer::~PeriodicTimer()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void PeriodicTimer::Loop()
{
    // Due times stay on one grid from the start, so a slow call does not push the later ones back.
    auto due = std::chrono::steady_clock::now() + m_Period;
    std::unique_lock lock(m_Mutex);
    while (!m_Wake.wait_until(lock, due, [this] { return m_Stopping; }))
    {
        lock.unlock();
        m_Tick();
        lock.lock();
        due += m_Period;
    }
}

} // namespace Velk

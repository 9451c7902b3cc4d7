#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Velk
{

/// Calls a function every period on a thread of its own, from its making until its end. The destructor wakes the
/// thread, waits for a call in progress and joins it, so the function may use whatever outlives the timer. The
/// function runs beside the owner's thread, must guard what they share and must not throw.
class PeriodicTimer
{
public:
    PeriodicTimer(std::chrono::milliseconds period, std::function<void()> tick);
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

private:
    void Loop();

    std::chrono::milliseconds m_Period;
    std::function<void()> m_Tick;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::thread m_Thread; // last, so that it starts after everything it reads
};

} // namespace Velk

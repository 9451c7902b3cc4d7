// This program replaces the global allocation functions to count allocations, so it holds this test alone.
#include "ManualClock.h"
#include "base/Services.h"
#include "client/core/Scheduler.h"
#include "client/core/SchedulerProxy.h"
#include "support/LogWatch.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace
{
// Off outside the measured rounds, so that start-up, warm-up and the test framework's own
// allocations do not count.
std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};

void* Allocate(std::size_t size)
{
    if (g_Counting.load(std::memory_order_relaxed))
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for zero bytes, which would look like a failure, so at least one byte
    // is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
// Must not throw, so a failed allocation becomes null here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
// All the replaced forms of new take their memory from malloc, so each form of delete has to hand
// it to free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
using Velk::Scheduler;

// One round of what a game does all the time: timers of both clocks, per-frame tasks, removals by id and by
// callback, and a view's proxy that comes and goes. Every task has ended when the round is over.
struct Workload
{
    std::vector<Scheduler::Action> actions;
    int runs = 0;

    // The actions hold `this`, so a Workload must not be copied or moved once built.
    Workload()
    {
        for (int i = 0; i < 64; ++i)
            actions.emplace_back([this] { ++runs; });
    }

    void Round(Testing::ManualFrameClock& clock)
    {
        std::vector<int>& ids = m_Ids; // reserved once, so that filling it allocates nothing
        ids.clear();
        // Delays are 0, 0.05, 0.1 and 0.15 s. A round lasts 14 steps of 1/32 s, about 0.44 s, so
        // all of these run out within it.
        for (int i = 0; i < 16; ++i)
            ids.push_back(Scheduler::Timeout(actions[i], 0.05f * static_cast<float>(i % 4)));
        for (int i = 16; i < 24; ++i)
            ids.push_back(Scheduler::Interval(actions[i], 0.02f, 3, i % 2 == 0));
        for (int i = 24; i < 32; ++i)
            ids.push_back(Scheduler::Update(actions[i], 2));
        // Ten seconds outlast the round, so these eight end only by removal: four by id, four by
        // callback.
        for (int i = 32; i < 40; ++i)
            ids.push_back(Scheduler::Timeout(actions[i], 10.0f, true));
        auto proxy = Scheduler::Proxy::Get();
        // No repeat count is given, so these run until the proxy is released.
        for (int i = 40; i < 48; ++i)
            proxy->Interval(actions[i], 0.01f);

        Step(clock);
        for (std::size_t i = 32; i < 36; ++i)
            Scheduler::Remove(ids[i]);
        for (int i = 36; i < 40; ++i)
            Scheduler::Remove(actions[i]);
        Step(clock);
        Scheduler::Proxy::Release(proxy);
        for (int frame = 0; frame < 12; ++frame)
            Step(clock);
    }

    static void Step(Testing::ManualFrameClock& clock)
    {
        clock.Advance(1.0f / 32);
        Scheduler::Pass();
    }

    std::vector<int> m_Ids = std::vector<int>(64);
};
} // namespace

TEST(SchedulerAllocations, SteadySchedulingRunningAndRemovingAllocatesNothing)
{
    Engine::ServiceHost host;
    Testing::LogWatch watch;
    auto clock = Engine::MakeRef<Testing::ManualFrameClock>();
    Scheduler::SetClock(clock);
    Workload workload;
    // Warm-up: the scheduler's storage may grow here, before counting starts.
    for (int round = 0; round < 20; ++round)
        workload.Round(*clock);

    const int runsBefore = workload.runs;
    g_Allocations = 0;
    g_Counting = true;
    for (int round = 0; round < 200; ++round)
        workload.Round(*clock);
    // Switched off before the checks, which may allocate themselves.
    g_Counting = false;

    // Timeouts, counted intervals and updates alone give 16 + 24 + 16 = 56 runs a round, well over
    // the 40 asked for.
    EXPECT_GT(workload.runs - runsBefore, 200 * 40) << "the workload really ran";
    EXPECT_EQ(g_Allocations.load(), 0);
}

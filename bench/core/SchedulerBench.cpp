// A frame's scheduler pass should cost the same whether few or many timers wait: a pass touches only the due
// tops of its heaps. Compare the two runs of BM_PassWithWaitingTimers (10 and 10,000 waiting timers).
#include "base/Services.h"
#include "client/core/FrameClock.h"
#include "client/core/Scheduler.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{
using Velk::Scheduler;

class BenchClock final : public Velk::FrameClock
{
public:
    float GameTime() const override { return m_Time; }
    float RealTime() const override { return m_Time; }
    void Advance(float seconds) { m_Time += seconds; }

private:
    float m_Time = 0;
};

// Each frame runs what a typical frame has: a few per-frame tasks and one timer that falls due.
void BM_PassWithWaitingTimers(benchmark::State& state)
{
    Engine::ServiceHost host;
    auto clock = Engine::MakeRef<BenchClock>();
    Scheduler::SetClock(clock);
    long runs = 0;
    std::vector<Scheduler::Action> waiting;
    for (long i = 0; i < state.range(0); ++i)
        waiting.emplace_back([&runs] { ++runs; });
    for (std::size_t i = 0; i < waiting.size(); ++i)
        Scheduler::Timeout(waiting[i], 1e6f + static_cast<float>(i), i % 2 == 0);
    for (int i = 0; i < 4; ++i)
        Scheduler::Update([&runs] { ++runs; });
    Scheduler::Interval([&runs] { ++runs; }, 1.0f / 64);

    for (auto _ : state)
    {
        clock->Advance(1.0f / 64);
        Scheduler::Pass();
    }
    benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_PassWithWaitingTimers)->Arg(10)->Arg(10'000);
} // namespace

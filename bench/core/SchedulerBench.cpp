// A frame's scheduler pass should cost the same whether few or many timers wait: a pass touches only the due
// tops of its heaps. BM_PassWithWaitingTimers measures passes with 10 and with 10,000 waiting timers in one run and
// reports "ratio" (many / few); our own target is at most 1.5.
#include "base/Services.h"
#include "client/core/FrameClock.h"
#include "client/core/Scheduler.h"
#include "support/Targets.h"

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

// Seconds of one pass while `count` timers wait; each pass also runs what a typical frame has: a few per-frame
// tasks and one timer that falls due.
double PassSeconds(long count)
{
    Engine::ServiceHost host;
    auto clock = Engine::MakeRef<BenchClock>();
    Scheduler::SetClock(clock);
    long runs = 0;
    std::vector<Scheduler::Action> waiting;
    for (long i = 0; i < count; ++i)
        waiting.emplace_back([&runs] { ++runs; });
    for (std::size_t i = 0; i < waiting.size(); ++i)
        Scheduler::Timeout(waiting[i], 1e6f + static_cast<float>(i), i % 2 == 0);
    for (int i = 0; i < 4; ++i)
        Scheduler::Update([&runs] { ++runs; });
    Scheduler::Interval([&runs] { ++runs; }, 1.0f / 64);

    constexpr int kPasses = 1000;
    const double batch = Targets::Fastest(20,
                                          [&]
                                          {
                                              for (int i = 0; i < kPasses; ++i)
                                              {
                                                  clock->Advance(1.0f / 64);
                                                  Scheduler::Pass();
                                              }
                                          });
    benchmark::DoNotOptimize(runs);
    return batch / kPasses;
}

void BM_PassWithWaitingTimers(benchmark::State& state)
{
    for (auto _ : state)
    {
        const double few = PassSeconds(10);
        const double many = PassSeconds(10'000);
        state.counters["few_ns"] = few * 1e9;
        state.counters["many_ns"] = many * 1e9;
        Targets::Report(state, "ratio", many / few, 1.5);
    }
}
BENCHMARK(BM_PassWithWaitingTimers)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

// Tweens that stand still should cost a frame nothing: the manager walks only the playing ones. BM_TweenFrame
// steps 2,000 scale tweens and then a frame in which those 2,000 are finished but kept (auto-kill off) and one
// more plays, in one run, and reports "ratio" (kept and idle / all playing); the target is at most 0.05. It also
// reports the cost of one playing tween a frame.
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"
#include "tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

std::vector<Engine::Ref<Engine::Tween>> Start(const std::vector<Engine::SceneObject*>& objects)
{
    std::vector<Engine::Ref<Engine::Tween>> tweens;
    for (Engine::SceneObject* object : objects)
    {
        auto tween = Engine::Tweens::Scale(object->transform(), 2, 1000);
        tween->SetAutoKill(false);
        tweens.push_back(tween);
    }
    return tweens;
}

void BM_TweenFrame(benchmark::State& state)
{
    constexpr int kCount = 2000;
    Engine::Player player;
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < kCount; ++i)
        objects.push_back(&Engine::SceneObject::Create("Box"));
    Engine::SceneObject& extra = Engine::SceneObject::Create("Extra");
    double playing = 0, idle = 0;
    long rounds = 0;
    for (auto _ : state)
    {
        ++rounds;
        const auto tweens = Start(objects);
        player.Step();
        auto start = Clock::now();
        player.Step();
        playing += Seconds(Clock::now() - start);

        for (const auto& tween : tweens)
            tween->Complete(false);
        auto one = Engine::Tweens::Scale(extra.transform(), 2, 1000);
        player.Step();
        start = Clock::now();
        player.Step();
        idle += Seconds(Clock::now() - start);
        one->Kill();
        for (const auto& tween : tweens)
            tween->Kill();
    }
    state.counters["playing_ms"] = playing * 1000 / static_cast<double>(rounds);
    state.counters["idle_ms"] = idle * 1000 / static_cast<double>(rounds);
    state.counters["ns_per_tween"] = playing * 1e9 / static_cast<double>(rounds) / kCount;
    Targets::Report(state, "ratio", idle / playing, 0.05);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMillisecond)->Iterations(50);
} // namespace

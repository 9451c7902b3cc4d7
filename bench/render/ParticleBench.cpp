// A particle system's frame (stepping its particles and building their camera-facing quads) should cost in
// proportion to its live particles. BM_ParticleFrame runs systems of 1,000 and 10,000 live particles in one run and
// reports "ratio" (large / small; near 10 when the cost follows the live count) and the microseconds of one frame of
// each. It has no target: the figure is for reference.
#include "content/Resources.h"
#include "render/DrawBatch.h"
#include "render/ParticleSystem.h"
#include "render/RenderTypes.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

Engine::ParticleSystem& MakeSystem(const std::string& name, int live)
{
    auto& particles = Engine::SceneObject::Create(name).AddComponent<Engine::ParticleSystem>();
    particles.maxParticles = live;
    particles.rateOverTime = static_cast<float>(live) * 10;
    particles.startLifetime = 1000;
    particles.spreadAngle = 180;
    particles.Play();
    particles.Simulate(1.0f);
    return particles;
}

double FrameSeconds(Engine::ParticleSystem& particles, Engine::DrawBatch& batch)
{
    const auto start = Clock::now();
    particles.Simulate(1.0f / 60.0f);
    particles.Build(batch);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    batch.Clear();
    return seconds;
}

void BM_ParticleFrame(benchmark::State& state)
{
    Engine::RegisterRenderTypes();
    Engine::Player player;
    // The particles' material names its shader among the program's built-in resources.
    Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
    Engine::DrawBatch batch;
    auto& small = MakeSystem("Small", 1000);
    auto& large = MakeSystem("Large", 10000);
    double smallTotal = 0, largeTotal = 0;
    for (auto _ : state)
    {
        smallTotal += FrameSeconds(small, batch);
        largeTotal += FrameSeconds(large, batch);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ratio"] = largeTotal / smallTotal;
    state.counters["small_us"] = smallTotal / frames * 1e6;
    state.counters["large_us"] = largeTotal / frames * 1e6;
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMicrosecond);
} // namespace

// The blur scales the picture down before its passes so that a wide blur stays cheap. BM_BlurDownsample draws
// frames of a 960x540 picture through the blur at full size (downsample 0) and at a quarter of each side
// (downsample 2) in one run, and reports "ratio" (full / quarter) and the time of one frame in each. Each frame
// is read back, so that the driver has finished it before the clock stops.
#include "device/Window.h"
#include "render/Camera.h"
#include "render/DownsampleBlur.h"
#include "render/FrameRenderer.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/RenderTypes.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

/// Seconds one drawn and read-back frame takes.
double OneFrame(Engine::Player& player, Engine::FrameRenderer& renderer)
{
    const auto start = Clock::now();
    player.Step();
    int width = 0, height = 0;
    benchmark::DoNotOptimize(renderer.ReadPixels(width, height));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_BlurDownsample(benchmark::State& state)
{
    Engine::RegisterRenderTypes();
    Engine::Player player;
    Engine::Window window{{960, 540, true, "effect bench"}};
    Engine::FrameRenderer renderer{player};
    auto& cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -6});
    cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject::Create("Cube").AddComponent<Engine::MeshRenderer>().mesh = Engine::Mesh::Cube();
    auto& blur = cameraObject.AddComponent<Engine::DownsampleBlur>();
    blur.blurSize = 6;
    blur.blurIterations = 3;
    player.Step();
    double full = 0, quarter = 0;
    long rounds = 0;
    for (auto _ : state)
    {
        ++rounds;
        blur.downsample = 0;
        full += OneFrame(player, renderer);
        blur.downsample = 2;
        quarter += OneFrame(player, renderer);
    }
    state.counters["full_ms"] = full * 1e3 / static_cast<double>(rounds);
    state.counters["quarter_ms"] = quarter * 1e3 / static_cast<double>(rounds);
    state.counters["ratio"] = full / quarter;
}
BENCHMARK(BM_BlurDownsample)->Unit(benchmark::kMillisecond)->Iterations(30);
} // namespace

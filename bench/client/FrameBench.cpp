// A frame should cost about the same whether few or many things wait in it: only due timers and components with a
// per-frame step are visited. BM_FrameWithWaitingWork measures frames with 10 and with 10,000 waiting timers and
// idle objects in one run and reports "ratio" (many / few); the target is at most 2.
#include "client/ClientTypes.h"
#include "client/core/Scheduler.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Velk::Scheduler;

/// A component without a per-frame step, as most components of a screen are.
struct Idle : Engine::Component
{
};

/// The shell keeps its folders under the data folder; a frame must not write into the user's.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_Path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

// Seconds of one frame while `count` timers and idle objects wait; each frame also does what a typical frame does:
// a few per-frame tasks and a timer that falls due.
double FrameSeconds(std::size_t count)
{
    ScratchFolder folder;
    Engine::Player player;
    Engine::Application::SetPaths(folder.Path(), folder.Path(), folder.Path() + "/streaming", folder.Path() + "/cache");
    long runs = 0;
    std::vector<Scheduler::Action> waiting;
    for (std::size_t i = 0; i < count; ++i)
        waiting.emplace_back([&runs] { ++runs; });
    for (std::size_t i = 0; i < count; ++i)
        Scheduler::Timeout(waiting[i], 1e6f + static_cast<float>(i), i % 2 == 0);
    for (std::size_t i = 0; i < count; ++i)
        Engine::SceneObject::Create("Idle").AddComponent<Idle>();
    for (int i = 0; i < 4; ++i)
        Scheduler::Update([&runs] { ++runs; });
    Scheduler::Interval([&runs] { ++runs; }, 1.0f / 30);
    player.Step();

    constexpr int kFrames = 200;
    const double batch = Targets::Fastest(15,
                                          [&]
                                          {
                                              for (int i = 0; i < kFrames; ++i)
                                                  player.Step(1.0 / 60.0);
                                          });
    benchmark::DoNotOptimize(runs);
    return batch / kFrames;
}

void BM_FrameWithWaitingWork(benchmark::State& state)
{
    Velk::RegisterClientTypes();
    for (auto _ : state)
    {
        const double few = FrameSeconds(10);
        const double many = FrameSeconds(10'000);
        state.counters["few_us"] = few * 1e6;
        state.counters["many_us"] = many * 1e6;
        Targets::Report(state, "ratio", many / few, 2);
    }
}
BENCHMARK(BM_FrameWithWaitingWork)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

// Changing one label among many should cost a small part of rebuilding them all: a label's layout and mesh are
// rebuilt alone, and glyphs come from the font's cache. BM_TextRebuild measures both in one run over 2,000
// labels and reports "ratio" (one changed / all changed); the target is at most 0.1.
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/Text.h"
#include "ui/UiTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

std::vector<Engine::Text*> MakeLabels(int count)
{
    auto& root = Engine::SceneObject::Create("Canvas");
    root.UseRectTransform();
    root.AddComponent<Engine::Canvas>();
    std::vector<Engine::Text*> labels;
    for (int i = 0; i < count; ++i)
    {
        auto& object = Engine::SceneObject::Create("Label", &root.transform());
        object.UseRectTransform().SetSizeDelta({160, 30});
        auto& label = object.AddComponent<Engine::Text>();
        label.SetText("Item " + std::to_string(i) + " 金币 x" + std::to_string(i * 7));
        labels.push_back(&label);
    }
    return labels;
}

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void BM_TextRebuild(benchmark::State& state)
{
    Engine::RegisterUiTypes();
    Engine::Player player;
    const auto labels = MakeLabels(2000);
    Engine::CanvasUpdateRegistry::ForceUpdateCanvases();
    double one = 0, all = 0;
    long round = 0;
    for (auto _ : state)
    {
        ++round;
        auto start = Clock::now();
        labels[static_cast<std::size_t>(round) % labels.size()]->SetText("Score " + std::to_string(round));
        Engine::CanvasUpdateRegistry::ForceUpdateCanvases();
        one += Seconds(Clock::now() - start);

        start = Clock::now();
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("Item " + std::to_string(i) + " 金币 x" + std::to_string(round + static_cast<long>(i)));
        Engine::CanvasUpdateRegistry::ForceUpdateCanvases();
        all += Seconds(Clock::now() - start);
    }
    state.counters["one_ms"] = one * 1000 / static_cast<double>(round);
    state.counters["all_ms"] = all * 1000 / static_cast<double>(round);
    Targets::Report(state, "ratio", one / all, 0.1);
}
BENCHMARK(BM_TextRebuild)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

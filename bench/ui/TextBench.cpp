// Changing one label among many should cost a small part of rebuilding them all: a label's layout and mesh are
// rebuilt alone, and glyphs come from the font's cache. BM_TextRebuild measures both in one run over 2,000
// labels and reports "ratio" (one changed / all changed); the target is at most 0.1.
//
// Laying out a long text should grow with its length and no faster: BM_TextWrap parses the rich-text tags of and
// wraps texts of 1,000 and of 10,000 characters (Latin and Chinese, with colour and bold tags) in one run and
// reports "ratio" (long / short); the target is at most 15.
#include "render/TextGenerator.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/Text.h"
#include "ui/UiTypes.h"

#include <algorithm>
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

/// About `count` characters of mixed text: each piece is 26 characters as laid out, tags not counted.
std::string RichText(int count)
{
    std::string text;
    for (int i = 0; i < count / 26; ++i)
        text += "Gold <color=#ffcc00>x" + std::to_string(10 + i % 90) + "</color> 金币 and <b>bold</b> word ";
    return text;
}

/// Seconds of one layout of `text` in a column 300 units wide that keeps every line.
double WrapSeconds(Engine::TextGenerator& generator, const std::string& text)
{
    Engine::TextGenerationSettings settings;
    settings.fontSize = 16;
    settings.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    settings.generationExtents = {300, 200};
    generator.Populate(text, settings); // fills the glyph atlas outside the time
    return Targets::Fastest(10,
                            [&]
                            {
                                generator.Invalidate();
                                generator.Populate(text, settings);
                            });
}

void BM_TextWrap(benchmark::State& state)
{
    Engine::RegisterUiTypes();
    Engine::Player player;
    Engine::TextGenerator generator;
    const std::string shortText = RichText(1'000);
    const std::string longText = RichText(10'000);
    for (auto _ : state)
    {
        const double shortTime = WrapSeconds(generator, shortText);
        const double longTime = WrapSeconds(generator, longText);
        state.counters["short_us"] = shortTime * 1e6;
        state.counters["long_us"] = longTime * 1e6;
        Targets::Report(state, "ratio", longTime / shortTime, 15);
    }
}
BENCHMARK(BM_TextWrap)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

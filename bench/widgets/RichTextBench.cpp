// Rich text is where other players' chat arrives, so its cost must grow in step with the text: BM_RichTextRefresh
// refreshes (parses, wraps, draws and lays out) 1,000 and 10,000 characters in one run and reports "ratio", at
// most 15. Idle rich text allocates nothing in a frame: BM_IdleRichTextFrame reports the allocations of a frame
// with 200 widgets beyond those of one with none, which must be 0.
#include "client/ClientTypes.h"
#include "client/ui/widgets/UIRichText.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/AllocationCount.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{
struct Screen
{
    Engine::Player player;
    Engine::SceneObject* canvas = nullptr;

    Screen()
    {
        const std::string folder = (std::filesystem::temp_directory_path() / "velk-richtext-bench").string();
        Velk::RegisterClientTypes();
        Engine::Application::SetPaths(folder, folder, folder + "/streaming", folder + "/cache");
        canvas = &Engine::SceneObject::Create("Canvas");
        canvas->UseRectTransform();
        canvas->AddComponent<Engine::Canvas>();
    }

    /// A widget with a white "default" and a gold "name" style, wrapping at 300 pixels.
    Velk::UIRichText& AddWidget()
    {
        auto& object = Engine::SceneObject::Create("Chat", &canvas->transform());
        object.UseRectTransform();
        auto& widget = object.AddComponent<Velk::UIRichText>();
        for (const char* name : {"default", "name"})
        {
            auto& style = Engine::SceneObject::Create(name, &object.transform());
            style.UseRectTransform();
            style.AddComponent<Engine::Text>().SetFontSize(16);
            Velk::UIRichText::Style entry;
            entry.styleName = name;
            entry.uiObject = style.rectTransform();
            widget.styles.push_back(std::move(entry));
        }
        widget.SetMaxWidth(300);
        return widget;
    }
};

/// Chat lines of `count` characters or so: a coloured name, words, a line break now and then.
std::string ChatText(long count)
{
    std::string text;
    for (int line = 0; static_cast<long>(text.size()) < count; ++line)
    {
        text += "[name=Player" + std::to_string(line % 97) + "]: ";
        text += line % 5 == 0 ? "anyone up for the boss raid tonight? bring potions\n" : "gg well played ";
    }
    text.resize(static_cast<std::size_t>(count));
    return text;
}

/// Seconds of the fastest of a few refreshes of `count` characters; the rows each refresh drops are freed at the end
/// of the frame that follows it, outside the measurement.
double RefreshSeconds(long count)
{
    Screen screen;
    Velk::UIRichText& widget = screen.AddWidget();
    widget.SetText(ChatText(count));
    double best = 1e300;
    for (int round = 0; round < 5; ++round)
    {
        best = std::min(best, Targets::Seconds([&] { widget.Refresh(); }));
        screen.player.Step(1.0 / 60.0);
    }
    return best;
}

void BM_RichTextRefresh(benchmark::State& state)
{
    for (auto _ : state)
    {
        const double small = RefreshSeconds(1000);
        const double large = RefreshSeconds(10000);
        state.counters["small_ms"] = small * 1000;
        state.counters["large_ms"] = large * 1000;
        Targets::Report(state, "ratio", large / small, 15);
    }
}
BENCHMARK(BM_RichTextRefresh)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Allocations in one idle frame with `count` widgets on the screen.
double IdleAllocations(long count)
{
    Screen screen;
    for (long i = 0; i < count; ++i)
        screen.AddWidget().SetText("[name=Ann]: see you at the [name=gate] in five");
    for (int i = 0; i < 3; ++i)
        screen.player.Step(1.0 / 60.0);
    const long long before = Allocations::Count();
    screen.player.Step(1.0 / 60.0);
    return static_cast<double>(Allocations::Count() - before);
}

void BM_IdleRichTextFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        const double none = IdleAllocations(0);
        const double many = IdleAllocations(200);
        Targets::Report(state, "richtext_allocations", many - none, 0);
    }
}
BENCHMARK(BM_IdleRichTextFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

// Rich text is where other players' chat arrives, so its cost must grow in step with the text. Compare the times
// of BM_RichTextRefresh at 1,000 and 10,000 characters (the target is at most 15 times); the refresh parses,
// wraps, draws and lays out. Idle rich text allocates nothing in a frame: compare the "allocations" counter of
// BM_IdleRichTextFrame with 0 and with 200 widgets.
#include "client/ClientTypes.h"
#include "client/ui/widgets/UIRichText.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/AllocationCount.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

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

void BM_RichTextRefresh(benchmark::State& state)
{
    Screen screen;
    Velk::UIRichText& widget = screen.AddWidget();
    widget.SetText(ChatText(state.range(0)));
    for (auto _ : state)
    {
        widget.Refresh();
        // Rows destroyed by the refresh are freed at the end of the frame.
        state.PauseTiming();
        screen.player.Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextRefresh)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_IdleRichTextFrame(benchmark::State& state)
{
    Screen screen;
    for (long i = 0; i < state.range(0); ++i)
        screen.AddWidget().SetText("[name=Ann]: see you at the [name=gate] in five");
    for (int i = 0; i < 3; ++i)
        screen.player.Step(1.0 / 60.0);

    long allocations = 0;
    long frames = 0;
    for (auto _ : state)
    {
        const long long before = Allocations::Count();
        screen.player.Step(1.0 / 60.0);
        allocations += Allocations::Count() - before;
        ++frames;
    }
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleRichTextFrame)->Arg(0)->Arg(200);
} // namespace

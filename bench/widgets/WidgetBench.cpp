// Idle widgets must cost no memory traffic: a frame over a screen of buttons, listeners, rings, previews, bars,
// icons, number images, atlas images and text widgets that nobody touches allocates nothing of its own.
// BM_IdleWidgetsFrame counts a frame's allocations with no widgets and with 500 idle widgets of each kind in one
// run and reports "widget_allocations", the difference a frame (target 0: whatever the frame loop itself allocates
// is the same in both).
#include "client/ClientTypes.h"
#include "client/ui/widgets/CircleImage.h"
#include "client/ui/widgets/LinkButton.h"
#include "client/ui/widgets/NumText.h"
#include "client/ui/widgets/TxtLimit.h"
#include "client/ui/widgets/TxtScroll.h"
#include "client/ui/widgets/UIButton.h"
#include "client/ui/widgets/UIClip.h"
#include "client/ui/widgets/UIEventListener.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIHpbar.h"
#include "client/ui/widgets/UIImage.h"
#include "client/ui/widgets/UIModel.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIUnderline.h"
#include "client/ui/widgets/UVScroller.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/AllocationCount.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RawImage.h"
#include "ui/Text.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace
{
Engine::SceneObject& Widget(const std::string& name, Engine::SceneObject& canvas)
{
    auto& object = Engine::SceneObject::Create(name, &canvas.transform());
    object.UseRectTransform().SetSizeDelta({40, 40});
    return object;
}

// Icons whose files are missing (they show the fallback once), a number row, and texts with their helpers.
void BuildIconsAndTexts(Engine::SceneObject& canvas)
{
    Widget("Icon", canvas).AddComponent<UIClip>().Change("7", "item", "");
    Widget("Coins", canvas).AddComponent<NumText>().SetNumValue("1 250");
    Widget("Badge", canvas).AddComponent<Velk::UIImage>();
    auto& title = Widget("Title", canvas);
    auto& text = title.AddComponent<Engine::Text>();
    text.SetText("Title");
    title.AddComponent<Velk::UIUnderline>();
    title.AddComponent<Velk::TxtScroll>();
    title.AddComponent<LinkButton>().linkText = &text;
    auto& field = Widget("Name", canvas);
    field.AddComponent<Engine::Image>();
    field.AddComponent<Engine::InputField>().SetText("Name");
    field.AddComponent<TxtLimit>().m_MaxCharCnt = 8;
}

void BuildScreen(Engine::SceneObject& canvas, long count)
{
    for (long i = 0; i < count; ++i)
    {
        auto& button = Widget("Button", canvas);
        auto& image = button.AddComponent<Engine::Image>();
        button.AddComponent<UIButton>().SetTargetGraphic(&image);
        button.GetComponent<UIButton>()->longPress = true;
        Widget("Listener", canvas).AddComponent<UIEventListener>();
        Widget("Ring", canvas).AddComponent<Velk::CircleImage>();
        auto& preview = Widget("Preview", canvas);
        preview.AddComponent<Engine::RawImage>();
        preview.AddComponent<UIModel>();
        auto& bar = Widget("Bar", canvas);
        bar.AddComponent<Engine::Image>();
        bar.AddComponent<Velk::UIGradient>();
        bar.AddComponent<UIHpbar>().Init(1000, 4);
        Widget("Progress", canvas).AddComponent<Velk::UIProgressBar>();
        Widget("Scroller", canvas).AddComponent<UVScroller>().playbackSpeed = 0;
        BuildIconsAndTexts(canvas);
    }
}

/// Allocations a frame makes over a screen of `count` idle widgets of each kind.
double FrameAllocations(long count)
{
    const std::string folder = (std::filesystem::temp_directory_path() / "velk-widget-bench").string();
    Engine::Player player;
    Engine::Application::SetPaths(folder, folder, folder + "/streaming", folder + "/cache");
    auto& canvas = Engine::SceneObject::Create("Canvas");
    canvas.UseRectTransform();
    canvas.AddComponent<Engine::Canvas>();
    BuildScreen(canvas, count);
    // The first frames wake, start and lay everything out.
    for (int i = 0; i < 3; ++i)
        player.Step(1.0 / 60.0);

    constexpr int kFrames = 20;
    const long long before = Allocations::Count();
    for (int i = 0; i < kFrames; ++i)
        player.Step(1.0 / 60.0);
    return static_cast<double>(Allocations::Count() - before) / kFrames;
}

void BM_IdleWidgetsFrame(benchmark::State& state)
{
    Velk::RegisterClientTypes();
    for (auto _ : state)
    {
        const double none = FrameAllocations(0);
        const double many = FrameAllocations(500);
        state.counters["frame_loop_allocations"] = none;
        Targets::Report(state, "widget_allocations", many - none, 0);
    }
}
BENCHMARK(BM_IdleWidgetsFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

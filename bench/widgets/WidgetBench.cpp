// Idle widgets must cost no memory traffic: a frame over a screen of buttons, listeners, rings, previews, bars,
// icons, number images, atlas images and text widgets that nobody touches allocates nothing of its own. Compare the
// "allocations" counter of the runs with 0 and with 500 idle widgets of each kind; the target is the same count
// (whatever the frame loop itself allocates).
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

void BM_IdleWidgetsFrame(benchmark::State& state)
{
    const std::string folder = (std::filesystem::temp_directory_path() / "velk-widget-bench").string();
    Velk::RegisterClientTypes();
    Engine::Player player;
    Engine::Application::SetPaths(folder, folder, folder + "/streaming", folder + "/cache");
    auto& canvas = Engine::SceneObject::Create("Canvas");
    canvas.UseRectTransform();
    canvas.AddComponent<Engine::Canvas>();
    BuildScreen(canvas, state.range(0));
    // The first frames wake, start and lay everything out.
    for (int i = 0; i < 3; ++i)
        player.Step(1.0 / 60.0);

    long allocations = 0;
    long frames = 0;
    for (auto _ : state)
    {
        const long long before = Allocations::Count();
        player.Step(1.0 / 60.0);
        allocations += Allocations::Count() - before;
        ++frames;
    }
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleWidgetsFrame)->Arg(0)->Arg(500);
} // namespace

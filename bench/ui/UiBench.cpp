// What the UI costs when little changes, measured in one run of BM_UiCosts and shown as counters:
// - idle_layout_rebuilds, idle_graphic_rebuilds: rebuilds over frames in which nothing changed (target 0), and
//   idle_frame_ms, the cost of such a frame of 2,000 images in rows of a layout;
// - one_vs_all_update: the canvas update (layout and meshes) after one label among the 2,000 graphics changed
//   its text, over the update after all of them changed (target at most 0.1); one_vs_all_frame: the same for
//   whole frames, drawing included;
// - draw_calls_500: the draw calls of 500 neighbouring images of one texture (target 1).
// Each row holds 49 images and a label at its end; a label's new text changes its width, so its row is laid
// out again too.
#include "device/Window.h"
#include "render/FrameRenderer.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UiTypes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace
{
using Engine::CanvasUpdateRegistry;

constexpr int kRounds = 30;

template <class Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A headless screen with an overlay canvas.
struct Screen
{
    Engine::Player player;
    Engine::Window window{{800, 600, true, "ui bench"}};
    Engine::FrameRenderer renderer{player};
    Engine::SceneObject& canvas = MakeCanvas();

    static Engine::SceneObject& MakeCanvas()
    {
        Engine::RegisterUiTypes();
        auto& object = Engine::SceneObject::Create("Canvas");
        object.UseRectTransform();
        object.AddComponent<Engine::Canvas>();
        return object;
    }

    Engine::SceneObject& Add(const std::string& name, Engine::SceneObject& parent, glm::vec2 at, glm::vec2 size)
    {
        auto& object = Engine::SceneObject::Create(name, &parent.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }
};

/// 2,000 graphics in 40 rows of 50, each row a horizontal layout of 49 images and a label.
struct Rows : Screen
{
    Engine::Ref<Engine::Sprite> small = Engine::Sprite::Of(Engine::Texture::Solid("small", 8, 8, 0xFFFFFFFFu));
    Engine::Ref<Engine::Sprite> large = Engine::Sprite::Of(Engine::Texture::Solid("large", 10, 8, 0xFFFFFFFFu));
    std::vector<Engine::Image*> images;
    std::vector<Engine::Text*> labels;

    Rows()
    {
        for (int row = 0; row < 40; ++row)
        {
            auto& line = Add("Row" + std::to_string(row), canvas, {0, static_cast<float>(row * 14)}, {800, 14});
            line.AddComponent<Engine::HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
            for (int column = 0; column < 49; ++column)
            {
                auto& image = Add("Image", line, {0, 0}, {8, 8}).AddComponent<Engine::Image>();
                image.SetSprite(column % 2 == 0 ? small : large);
                images.push_back(&image);
            }
            auto& label = Add("Label", line, {0, 0}, {60, 14}).AddComponent<Engine::Text>();
            label.SetFontSize(10);
            label.SetText("Score 1");
            labels.push_back(&label);
        }
        player.Step();
    }

    void Change(Engine::Text& label) { label.SetText(label.text() == "Score 1" ? "Score 1000" : "Score 1"); }
    void ChangeAll()
    {
        for (Engine::Image* image : images)
            image->SetSprite(image->sprite() == small ? large : small);
        for (Engine::Text* label : labels)
            Change(*label);
    }
};

void BM_UiCosts(benchmark::State& bench)
{
    Rows rows;
    for (auto _ : bench)
    {
        const long long layouts = CanvasUpdateRegistry::layoutRebuildCount();
        const long long graphics = CanvasUpdateRegistry::graphicRebuildCount();
        double idle = 1e9;
        for (int round = 0; round < kRounds; ++round)
            idle = std::min(idle, Seconds([&] { rows.player.Step(); }));
        Targets::Report(bench, "idle_layout_rebuilds",
                        static_cast<double>(CanvasUpdateRegistry::layoutRebuildCount() - layouts), 0);
        Targets::Report(bench, "idle_graphic_rebuilds",
                        static_cast<double>(CanvasUpdateRegistry::graphicRebuildCount() - graphics), 0);
        bench.counters["idle_frame_ms"] = idle * 1e3;

        double oneUpdate = 1e9, allUpdate = 1e9, oneFrame = 1e9, allFrame = 1e9;
        std::size_t next = 0;
        for (int round = 0; round < kRounds; ++round)
        {
            rows.Change(*rows.labels[next++ % rows.labels.size()]);
            oneUpdate = std::min(oneUpdate, Seconds(&CanvasUpdateRegistry::ForceUpdateCanvases));
            rows.ChangeAll();
            allUpdate = std::min(allUpdate, Seconds(&CanvasUpdateRegistry::ForceUpdateCanvases));
            oneFrame = std::min(oneFrame, Seconds(
                                              [&]
                                              {
                                                  rows.Change(*rows.labels[next++ % rows.labels.size()]);
                                                  rows.player.Step();
                                              }));
            allFrame = std::min(allFrame, Seconds(
                                              [&]
                                              {
                                                  rows.ChangeAll();
                                                  rows.player.Step();
                                              }));
        }
        Targets::Report(bench, "one_vs_all_update", oneUpdate / allUpdate, 0.1);
        bench.counters["one_vs_all_frame"] = oneFrame / allFrame;
        bench.counters["one_update_ms"] = oneUpdate * 1e3;
        bench.counters["all_update_ms"] = allUpdate * 1e3;
    }
}
BENCHMARK(BM_UiCosts)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NeighbouringImagesOfOneTexture(benchmark::State& bench)
{
    Screen screen;
    const auto sprite = Engine::Sprite::Of(Engine::Texture::Solid("atlas", 8, 8, 0xFF0000FFu));
    for (int i = 0; i < 500; ++i)
        screen.Add("Tile", screen.canvas, {i % 25 * 10, i / 25 * 10}, {10, 10})
            .AddComponent<Engine::Image>()
            .SetSprite(sprite);
    for (auto _ : bench)
        screen.player.Step();
    Targets::Report(bench, "draw_calls_500", static_cast<double>(screen.renderer.drawCalls()), 1);
}
BENCHMARK(BM_NeighbouringImagesOfOneTexture)->Unit(benchmark::kMillisecond);

} // namespace

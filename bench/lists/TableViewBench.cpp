// The table view's costs against its item count, each a ratio measured in one run:
// BM_TableScrollFrame scrolls a table of 100 and one of 100,000 items by a line a frame and reports "ratio"
// (large / small frame time, at most 1.2); BM_TableScrollAllocations counts the allocations of frames that scroll
// within the bound lines ("allocations", a frame, target 0); BM_TableRebuild adds 10,000 and 100,000 items and
// rebuilds, and reports "ratio" (large / small, at most 15).
#include "client/ui/lists/ListTypes.h"
#include "client/ui/lists/UITableView.h"
#include "scene/Player.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/AllocationCount.h"
#include "support/Targets.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;

/// One player with a canvas; tables of 300x600 with rows of 40 are made on it. Measured tables are enabled one at
/// a time, so that a frame steps only the one measured.
struct Bench
{
    Engine::Player player;
    Engine::SceneObject* canvas = nullptr;

    Bench()
    {
        Engine::RegisterUiTypes();
        Velk::RegisterListTypes();
        canvas = &Engine::SceneObject::Create("Canvas");
        canvas->UseRectTransform().SetSizeDelta({400, 800});
        canvas->AddComponent<Engine::Canvas>();
    }

    Velk::UITableView& MakeTable(int count)
    {
        auto& view = Engine::SceneObject::Create("Table", &canvas->transform());
        view.UseRectTransform().SetSizeDelta({300, 600});
        auto& cellObject = Engine::SceneObject::Create("Cell", &view.transform());
        auto& rect = cellObject.UseRectTransform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({300, 40});
        cellObject.AddComponent<Engine::Image>();
        auto& cell = cellObject.AddComponent<Velk::UITableViewCell>();
        cell.identifier = "row";
        auto& table = view.AddComponent<Velk::UITableView>();
        table.m_CellList.emplace_back(cell);
        const auto value = std::make_shared<Velk::ItemValue>();
        for (int i = 0; i < count; ++i)
            table.AddData(value);
        player.Step();
        player.Step();
        return table;
    }
};

/// Seconds a frame takes that scrolls `table` by a line, averaged over `frames`.
double ScrollFrames(Engine::Player& player, Velk::UITableView& table, int frames)
{
    table.sceneObject().SetActive(true);
    table.SetScrollPosition(0);
    player.Step();
    float at = 0;
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
    {
        at += 40;
        table.SetScrollPosition(at);
        player.Step();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
    table.sceneObject().SetActive(false);
    return seconds;
}

void BM_TableScrollFrame(benchmark::State& state)
{
    Bench bench;
    Velk::UITableView& small = bench.MakeTable(100);
    small.sceneObject().SetActive(false);
    Velk::UITableView& large = bench.MakeTable(100000);
    large.sceneObject().SetActive(false);
    double smallTime = 0, largeTime = 0;
    for (auto _ : state)
    {
        smallTime += ScrollFrames(bench.player, small, 50);
        largeTime += ScrollFrames(bench.player, large, 50);
    }
    Targets::Report(state, "ratio", largeTime / smallTime, 1.2);
    state.counters["small_us"] = smallTime / static_cast<double>(state.iterations()) * 1e6;
    state.counters["large_us"] = largeTime / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_TableScrollFrame)->Unit(benchmark::kMillisecond);

void BM_TableScrollAllocations(benchmark::State& state)
{
    Bench bench;
    Velk::UITableView& table = bench.MakeTable(100000);
    table.SetScrollPosition(400);
    bench.player.Step();
    bench.player.Step();
    long long allocations = 0, frames = 0;
    for (auto _ : state)
    {
        // Within one line: the bound cells stay, so only the content moves.
        for (int i = 0; i < 20; ++i)
        {
            const long long before = Allocations::Count();
            table.SetScrollPosition(400.0f + static_cast<float>(i % 10));
            table.LateUpdate();
            table.Update();
            allocations += Allocations::Count() - before;
            ++frames;
        }
    }
    Targets::Report(state, "allocations", static_cast<double>(allocations) / static_cast<double>(frames), 0);
}
BENCHMARK(BM_TableScrollAllocations);

double FillAndRebuild(Bench& bench, int count)
{
    auto& view = Engine::SceneObject::Create("Table", &bench.canvas->transform());
    view.UseRectTransform().SetSizeDelta({300, 600});
    auto& cellObject = Engine::SceneObject::Create("Cell", &view.transform());
    cellObject.UseRectTransform().SetSizeDelta({300, 40});
    auto& cell = cellObject.AddComponent<Velk::UITableViewCell>();
    cell.identifier = "row";
    auto& table = view.AddComponent<Velk::UITableView>();
    table.m_CellList.emplace_back(cell);
    bench.player.Step();
    bench.player.Step();
    const auto value = std::make_shared<Velk::ItemValue>();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        table.AddData(value);
    table.FastUpdate();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    view.DestroyImmediate();
    return seconds;
}

void BM_TableRebuild(benchmark::State& state)
{
    Bench bench;
    double smallTime = 0, largeTime = 0;
    for (auto _ : state)
    {
        smallTime += FillAndRebuild(bench, 10000);
        largeTime += FillAndRebuild(bench, 100000);
    }
    Targets::Report(state, "ratio", largeTime / smallTime, 15);
}
BENCHMARK(BM_TableRebuild)->Unit(benchmark::kMillisecond);

} // namespace

// A view root's pass in a frame without changes should cost the same with 1 and with 100 open views, and allocate
// nothing: it looks at its queues and change bits only. Compare the two runs of BM_IdlePass (the target is a
// ratio of at most 1.5); "allocations" is counted per pass.
#include "client/ClientTypes.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"
#include "scene/Instantiate.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
Engine::Ref<Engine::Template> ViewTemplate()
{
    static const auto stored = Engine::Template::Read(R"({ "name": "View", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1] } }, { "UIComponentCollection": {} } ] })",
                                                      "View.prefab");
    return stored;
}

/// A view of its own class for each count, so that every open makes a new view.
template <int N>
struct BenchView : Velk::UIView
{
    void OnCreated() override { Initialize(ViewTemplate()); }
};

template <int... N>
void OpenViews(Velk::UIViewRoot& root, long count, std::integer_sequence<int, N...>)
{
    int index = 0;
    ((index++ < count ? (void)root.Open<BenchView<N>>(nullptr, false) : (void)0), ...);
}

void BM_IdlePass(benchmark::State& state)
{
    Velk::RegisterClientTypes();
    Engine::Player player;
    const auto canvas = Engine::Template::Read(
        R"({ "name": "Canvas", "components": [ { "RectTransform": {} }, { "Canvas": {} }, { "UIViewRoot": {} } ] })",
        "Canvas.prefab");
    auto& root = *Engine::Instantiate(*canvas).GetComponent<Velk::UIViewRoot>();
    OpenViews(root, state.range(0), std::make_integer_sequence<int, 100>());
    for (int i = 0; i < 3; ++i)
        player.Step(1.0 / 60.0);
    if (root.entities().size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the views did not open");

    const long long before = Allocations::Count();
    for (auto _ : state)
        root.Update();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(Allocations::Count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdlePass)->Arg(1)->Arg(100);
} // namespace

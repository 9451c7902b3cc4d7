// A view root's pass in a frame without changes should cost the same with 1 and with 100 open views, and allocate
// nothing: it looks at its queues and change bits only. BM_IdlePass measures both in one run and reports "ratio"
// (100 / 1, at most 1.5) and "allocations" (per pass over both, target 0).
#include "client/ClientTypes.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"
#include "scene/Instantiate.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "support/AllocationCount.h"
#include "support/Targets.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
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

struct IdlePass
{
    double seconds = 0;
    long long allocations = 0;
};

/// One pass of a root with `count` open views, when nothing changes.
IdlePass MeasureIdlePass(long count)
{
    Engine::Player player;
    const auto canvas = Engine::Template::Read(
        R"({ "name": "Canvas", "components": [ { "RectTransform": {} }, { "Canvas": {} }, { "UIViewRoot": {} } ] })",
        "Canvas.prefab");
    auto& root = *Engine::Instantiate(*canvas).GetComponent<Velk::UIViewRoot>();
    OpenViews(root, count, std::make_integer_sequence<int, 100>());
    for (int i = 0; i < 3; ++i)
        player.Step(1.0 / 60.0);
    if (root.entities().size() != static_cast<std::size_t>(count))
        throw std::runtime_error("the views did not open");

    constexpr int kPasses = 10'000;
    const long long before = Allocations::Count();
    const double batch = Targets::Fastest(20,
                                          [&]
                                          {
                                              for (int i = 0; i < kPasses; ++i)
                                                  root.Update();
                                          });
    return {batch / kPasses, Allocations::Count() - before};
}

void BM_IdlePass(benchmark::State& state)
{
    Velk::RegisterClientTypes();
    for (auto _ : state)
    {
        const IdlePass one = MeasureIdlePass(1);
        const IdlePass hundred = MeasureIdlePass(100);
        state.counters["one_ns"] = one.seconds * 1e9;
        state.counters["hundred_ns"] = hundred.seconds * 1e9;
        Targets::Report(state, "ratio", hundred.seconds / one.seconds, 1.5);
        Targets::Report(state, "allocations", static_cast<double>(one.allocations + hundred.allocations), 0);
    }
}
BENCHMARK(BM_IdlePass)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

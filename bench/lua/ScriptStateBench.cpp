// Starting the script host makes a script state and registers every class that scripts see. That should cost at
// most 100 times a bare `luaL_newstate` with the standard libraries opened. BM_ScriptStateStart measures both in
// turn in one run and reports "ratio" (ours / bare); closing a state is outside both times.
#include "client/ClientTypes.h"
#include "client/script_host/ScriptRegistration.h"
#include "lua/State.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "support/Targets.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

double BareStateSeconds()
{
    lua_State* L = nullptr;
    const double seconds = Targets::Seconds(
        [&]
        {
            L = luaL_newstate();
            luaL_openlibs(L);
        });
    lua_close(L);
    return seconds;
}

double ScriptStateSeconds(Engine::SceneObject& holder)
{
    std::unique_ptr<Engine::Lua::State> state;
    return Targets::Seconds(
        [&]
        {
            state = std::make_unique<Engine::Lua::State>();
            Velk::RegisterScriptClasses(*state, holder, {}, {});
        });
}

void BM_ScriptStateStart(benchmark::State& bench)
{
    Velk::RegisterClientTypes();
    Engine::Player player;
    auto& holder = Engine::SceneObject::Create("Holder");
    for (auto _ : bench)
    {
        double bare = 1e300, ours = 1e300;
        for (int round = 0; round < 15; ++round)
        {
            bare = std::min(bare, BareStateSeconds());
            ours = std::min(ours, ScriptStateSeconds(holder));
        }
        bench.counters["bare_us"] = bare * 1e6;
        bench.counters["ours_us"] = ours * 1e6;
        Targets::Report(bench, "ratio", ours / bare, 100);
    }
}
BENCHMARK(BM_ScriptStateStart)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

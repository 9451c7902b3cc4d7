// The library's per-frame work: a little of the collector's work each frame, so that no frame pays for a whole
// collection. The step size is fixed: the collector paces itself by allocation, not by time.

#include "lua/native/VelkScript.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<luaX_Reporter> g_Reporter{nullptr};

int Step(lua_State* state)
{
    lua_gc(state, LUA_GCSTEP, 0);
    return 0;
}

void Report(const char* message)
{
    if (const luaX_Reporter reporter = g_Reporter.load())
        reporter(message);
    else
        std::fprintf(stderr, "velkscript: %s\n", message);
}
} // namespace

LUAX_API void luaX_tick(lua_State* state, float)
{
    // A script that stopped the collector keeps it stopped.
    if (!state || !lua_gc(state, LUA_GCISRUNNING, 0) || !lua_checkstack(state, 2))
        return;
    const int top = lua_gettop(state);
    // Finalizers run during the step, and one that fails raises an error: it must not escape into the frame loop.
    lua_pushcfunction(state, &Step);
    if (lua_pcall(state, 0, 0, 0) != LUA_OK)
    {
        const char* message = lua_tostring(state, -1);
        Report(message ? message : "error in __gc metamethod");
    }
    lua_settop(state, top);
}

LUAX_API void luaX_setReporter(luaX_Reporter reporter)
{
    g_Reporter.store(reporter);
}

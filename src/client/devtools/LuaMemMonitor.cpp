/*
 * Installs a Lua debug hook that writes a memory trace to a file. `Init` loads the hook chunk into
 * the shared script state and hands it the file's path and `ManagedSizes`. From then on Lua itself
 * runs the hook, which remembers the last function called and, at a return, asks the C++ side for
 * the allocator's sizes and writes a record.
 */
#include "client/devtools/LuaMemMonitor.h"

#include "client/devtools/MemoryFigures.h"
#include "client/script_host/VelkLua.h"
#include "lua/State.h"
#include "scene/Application.h"

namespace Optimize
{
namespace
{
// Run with the file's path and a function answering the allocator's used and heap sizes.
constexpr const char* kHookChunk = R"(
local path, managed = ...
local file = assert(io.open(path, "w"))
local last = "?"
debug.sethook(function(event)
    local info = debug.getinfo(2, "Sln")
    if event == "call" or event == "tail call" then
        if info then
            last = string.format("%s:%s:%d", info.short_src, info.name or "?", info.linedefined or -1)
        end
        return
    end
    local used, heap = managed()
    file:write(string.format("%s, %d, %d, %.1f\r\n", last, used, heap, collectgarbage("count")))
end, "cr")
)";

// Pushes used before heap, the order in which the chunk unpacks `managed()`; swapping the pushes
// would swap two columns of the trace.
int ManagedSizes(lua_State* L)
{
    lua_pushinteger(L, static_cast<lua_Integer>(MemoryFigures::managedUsedSize()));
    lua_pushinteger(L, static_cast<lua_Integer>(MemoryFigures::managedHeapSize()));
    return 2;
}
} // namespace

std::string LuaMemMonitor::FilePath()
{
    return Engine::Application::persistentDataPath() + "/zorbel_lua_MEM.txt";
}

bool LuaMemMonitor::Init()
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state || !state->CheckThread())
        return false;
    state->LoadChunk(kHookChunk, "LuaMemMonitor");
    lua_State* L = state->L();
    const std::string path = FilePath();
    // The two arguments fill the chunk's `...` in this order: path, then function.
    lua_pushlstring(L, path.data(), path.size());
    lua_pushcfunction(L, &ManagedSizes);
    return state->Call(2, 0);
}

} // namespace Optimize

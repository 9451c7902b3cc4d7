/*
 * Reads the counts of glibc's allocator and of the Lua collector afresh at each call, keeping no
 * state of its own.
 */
#include "client/devtools/MemoryFigures.h"

#include "client/script_host/VelkLua.h"
#include "lua/State.h"

#include <malloc.h>

namespace Optimize
{

std::uint64_t MemoryFigures::managedHeapSize()
{
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped one by one lie outside `arena`, so they are added: 10 MiB of arena and 4 MiB
    // mapped give 14 MiB.
    return info.arena + info.hblkhd;
}

std::uint64_t MemoryFigures::managedUsedSize()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double MemoryFigures::scriptHeapKilobytes()
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state)
        return 0;
    lua_State* L = state->L();
    // The first call gives whole kilobytes, the second the bytes left over: 300 and 512 give
    // 300.5.
    return lua_gc(L, LUA_GCCOUNT, 0) + lua_gc(L, LUA_GCCOUNTB, 0) / 1024.0;
}

void MemoryFigures::CollectManaged()
{
    malloc_trim(0);
}

void MemoryFigures::CollectScript()
{
    if (Engine::Lua::State* state = Velk::VelkLua::G())
        lua_gc(state->L(), LUA_GCCOLLECT, 0);
}

} // namespace Optimize

/*
 * Builds the Lua tables behind each ClassInfo and stores them there as registry references, so
 * later calls reach them without going through names a script can see. CreateInstanceTable has to
 * run before AttachClassTable, which rewrites `__name` in the object metatable made there, and a
 * parent needs its instance table before its child does. PushTablePath finds the place of a class
 * table, and m_ClassTables records that table's identity for ClassOfTable to read back. The
 * metamethod closures carry the ClassInfo's address.
 */
#include "base/Failure.h"
#include "lua/ClassRegistry.h"
#include "lua/Dispatch.h"
#include "lua/TopGuard.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
// Expects the target table directly below `upvalues` values on the stack. The closure consumes
// those values, which leaves the table at -2 for lua_setfield and on top afterwards.
void SetClosure(lua_State* L, const char* name, lua_CFunction function, int upvalues)
{
    lua_pushcclosure(L, function, upvalues);
    lua_setfield(L, -2, name);
}
} // namespace

void ClassRegistry::CreateInstanceTable(ClassInfo& info)
{
    TopGuard guard(m_L);
    lua_State* L = m_L;
    lua_newtable(L);
    const int cache = lua_gettop(L);
    // luaL_ref pops what it stores, so a copy is referenced and the original stays at `cache` for
    // the two closures below.
    lua_pushvalue(L, cache);
    info.cacheTable = luaL_ref(L, LUA_REGISTRYINDEX);

    // The members, kept apart from the objects' metatable so that finding __index stays a look-up in a
    // table of four entries.
    lua_newtable(L);
    if (info.parent)
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.parent->instanceTable);
    else
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_BaseTable);
    lua_setfield(L, -2, "__parent");
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, info.key.c_str());
    info.instanceTable = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_createtable(L, 0, 4);
    lua_pushvalue(L, cache);
    // The raw address stays good while other classes are added: m_Classes owns each ClassInfo
    // through a unique_ptr, so growing the vector moves only the pointers.
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__index", &Dispatch::InstanceIndex, 2);
    lua_pushvalue(L, cache);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__newindex", &Dispatch::InstanceNewIndex, 2);
    lua_pushcfunction(L, &Dispatch::Collect);
    lua_setfield(L, -2, "__gc");
    lua_pushstring(L, info.DisplayName().c_str());
    lua_setfield(L, -2, "__name");
    info.objectMeta = luaL_ref(L, LUA_REGISTRYINDEX);
}

void ClassRegistry::AttachClassTable(ClassInfo& info, std::string_view path)
{
    TopGuard guard(m_L);
    lua_State* L = m_L;
    // The first path names the class in script messages; later paths leave that name alone.
    if (info.path.empty())
    {
        info.path = std::string(path);
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.objectMeta);
        lua_pushstring(L, info.path.c_str());
        lua_setfield(L, -2, "__name");
        lua_pop(L, 1);
    }
    if (info.classTable != LUA_NOREF)
    {
        // A second path for the same class: both reach the one class table.
        const std::size_t dot = path.rfind('.');
        // For "Engine.UI.Image" the last dot is at 9, giving parent "Engine.UI" and leaf "Image".
        // A path without a dot needs the global table pushed directly, as PushTablePath rejects an
        // empty path.
        if (dot == std::string_view::npos)
            lua_pushglobaltable(L);
        else
            PushTablePath(L, path.substr(0, dot));
        const std::string_view leaf = dot == std::string_view::npos ? path : path.substr(dot + 1);
        lua_pushlstring(L, leaf.data(), leaf.size());
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.classTable);
        lua_rawset(L, -3);
        return;
    }

    // May return a table that already has entries, for instance because a longer path ran through
    // it; the metatable goes onto that same table and the entries stay.
    PushTablePath(L, path);
    lua_newtable(L);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__index", &Dispatch::ClassIndex, 1);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__newindex", &Dispatch::ClassNewIndex, 1);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__call", &Dispatch::Construct, 1);
    lua_pushvalue(L, -1);
    info.classMeta = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_setmetatable(L, -2);
    // Kept out of the script's reach, so that no script can hand a forged class to a type parameter.
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ClassTables);
    // The key is the class table itself, so the look-up goes by identity and not by name.
    lua_pushvalue(L, -2);
    lua_pushlightuserdata(L, &info);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    info.classTable = luaL_ref(L, LUA_REGISTRYINDEX);
}

void ClassRegistry::PushTablePath(lua_State* L, std::string_view path)
{
    const int top = lua_gettop(L);
    lua_pushglobaltable(L);
    std::size_t start = 0;
    // `<=` gives a trailing dot one more round: "A." comes back with start 2 and an empty step,
    // and fails. "A" ends with start 2 past its size of 1.
    while (start <= path.size())
    {
        std::size_t end = path.find('.', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (step.empty())
        {
            lua_settop(L, top);
            throw ArgumentFailure(fmt::format("the script path '{}' has an empty step", path));
        }
        lua_pushlstring(L, step.data(), step.size());
        // Raw access, here and in the store below, keeps a class table on the path from running
        // its `__index` or `__newindex`.
        const int type = lua_rawget(L, -2);
        if (type == LUA_TNIL)
        {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, step.data(), step.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        else if (type != LUA_TTABLE)
        {
            lua_settop(L, top);
            throw ArgumentFailure(
                fmt::format("the script path '{}' runs through '{}', which is not a table", path, path.substr(0, end)));
        }
        // Drops the table just left, so a single table is on the stack at each step and at the
        // end.
        lua_remove(L, -2);
        start = end + 1;
    }
}

void ClassRegistry::AddEnum(std::string_view path, std::initializer_list<std::pair<const char*, lua_Integer>> values)
{
    TopGuard guard(m_L);
    PushTablePath(m_L, path);
    for (const auto& [name, value] : values)
    {
        lua_pushinteger(m_L, value);
        lua_setfield(m_L, -2, name);
    }
}

void ClassRegistry::InvalidateCaches()
{
    for (const auto& info : m_Classes)
    {
        if (!info->cacheUsed)
            continue;
        info->cacheUsed = false;
        // Emptied in place: the table is an upvalue of the class's __index and __newindex.
        lua_rawgeti(m_L, LUA_REGISTRYINDEX, info->cacheTable);
        lua_pushnil(m_L);
        while (lua_next(m_L, -2) != 0)
        {
            lua_pop(m_L, 1);
            // The key is copied because lua_next needs the original for its next step. Clearing an
            // existing field during a traversal is allowed; adding one would not be.
            lua_pushvalue(m_L, -1);
            lua_pushnil(m_L);
            lua_rawset(m_L, -4);
        }
        lua_pop(m_L, 1);
    }
}

const ClassInfo* ClassRegistry::ClassOfTable(lua_State* L, int index) const
{
    if (lua_type(L, index) != LUA_TTABLE)
        return nullptr;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ClassTables);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    // A table that was never attached yields nil here, which lua_touserdata turns into null.
    const auto* info = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return info;
}

} // namespace Engine::Lua

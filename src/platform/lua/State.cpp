#include "lua/State.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "lua/ClassRegistry.h"
#include "lua/StateLink.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
int Panic(lua_State* L)
{
    // Lua aborts after this; it only happens when host code calls the state outside any protected call.
    const char* message = lua_tostring(L, -1);
    Log::Error("unprotected error in call to Lua API ({})", message ? message : "?");
    return 0;
}

std::string_view NextStep(std::string_view path, std::size_t& start)
{
    std::size_t end = path.find('.', start);
    if (end == std::string_view::npos)
        end = path.size();
    const std::string_view step = path.substr(start, end - start);
    start = end + 1;
    return step;
}

// (container, key) -> value, with metamethods, for containers that have a metatable.
int GetField(lua_State* L)
{
    lua_gettable(L, 1);
    return 1;
}

// (container, key, value), with metamethods.
int SetField(lua_State* L)
{
    lua_settable(L, 1);
    return 0;
}

bool HasMetatable(lua_State* L, int index)
{
    if (!lua_getmetatable(L, index))
        return false;
    lua_pop(L, 1);
    return true;
}

bool IsContainer(int type)
{
    return type == LUA_TTABLE || type == LUA_TUSERDATA;
}
} // namespace

State::State() : m_MainThread(std::this_thread::get_id())
{
    m_L = luaL_newstate();
    if (!m_L)
        throw InvalidOperationFailure("the script state could not be made");
    *static_cast<State**>(lua_getextraspace(m_L)) = this;
    lua_atpanic(m_L, &Panic);
    luaL_openlibs(m_L);
    m_Link = std::make_shared<StateLink>(*this);
    m_Classes = std::make_unique<ClassRegistry>(m_L);
    InstallModuleFunctions();
    HardenLoad();
}

State::~State()
{
    // References dropped while the state closes (by objects that scripts held) are released with it.
    m_Link->Close();
    lua_close(m_L);
}

bool State::CheckThread() const
{
    if (OnMainThread())
        return true;
    Log::Error("Can't call lua function in bg thread");
    return false;
}

int State::PushGlobal(std::string_view path)
{
    if (!CheckThread())
        return LUA_TNONE;
    lua_pushglobaltable(m_L);
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::string_view step = NextStep(path, start);
        if (!IsContainer(lua_type(m_L, -1)))
        {
            lua_pop(m_L, 1);
            lua_pushnil(m_L);
            return LUA_TNIL;
        }
        // A plain table is read raw; anything with a metatable (a class, a strict global table, a host object)
        // is read with its metamethods, in protected mode.
        const bool plain = lua_type(m_L, -1) == LUA_TTABLE && !HasMetatable(m_L, -1);
        lua_pushlstring(m_L, step.data(), step.size());
        if (plain)
        {
            lua_rawget(m_L, -2);
        }
        else
        {
            lua_pushcfunction(m_L, &GetField);
            lua_insert(m_L, -3);
            if (!Call(2, 1))
            {
                lua_pushnil(m_L);
                return LUA_TNIL;
            }
            continue;
        }
        lua_remove(m_L, -2);
    }
    return lua_type(m_L, -1);
}

void State::SetGlobal(std::string_view path)
{
    if (!CheckThread())
        return;
    const int value = lua_gettop(m_L);
    // What the container of the step beginning at `at` is called in messages.
    auto owner = [&](std::size_t at)
    {
        return at == 0 ? std::string_view("the global table") : path.substr(0, at - 1);
    };
    auto fail = [&](std::size_t at, std::string_view reason)
    {
        lua_settop(m_L, value - 1);
        throw ArgumentFailure(fmt::format("can't set '{}': '{}' {}", path, owner(at), reason));
    };

    lua_pushglobaltable(m_L);
    std::size_t at = 0;
    std::size_t next = 0;
    std::string_view step = NextStep(path, next);
    for (; next <= path.size(); at = next, step = NextStep(path, next))
    {
        if (!IsContainer(lua_type(m_L, -1)))
            fail(at, "is not a table");
        // Plain tables on the way are read raw and made when missing; anything else is read with its metamethods.
        const bool plain = lua_type(m_L, -1) == LUA_TTABLE && !HasMetatable(m_L, -1);
        lua_pushlstring(m_L, step.data(), step.size());
        if (plain)
        {
            lua_rawget(m_L, -2);
        }
        else
        {
            lua_pushcfunction(m_L, &GetField);
            lua_pushvalue(m_L, -3);
            lua_pushvalue(m_L, -3);
            if (!Call(2, 1))
                fail(at, "could not be read");
            lua_remove(m_L, -2);
        }
        if (lua_isnil(m_L, -1))
        {
            if (!plain)
                fail(at, "has no such member");
            lua_pop(m_L, 1);
            lua_newtable(m_L);
            lua_pushlstring(m_L, step.data(), step.size());
            lua_pushvalue(m_L, -2);
            lua_rawset(m_L, -4);
        }
        lua_remove(m_L, -2);
    }
    if (!IsContainer(lua_type(m_L, -1)))
        fail(at, "is not a table");
    // The last step is written with metamethods, so that a class's static setter, a host object's property or
    // a strict global table sees it.
    lua_pushcfunction(m_L, &SetField);
    lua_insert(m_L, -2);
    lua_pushlstring(m_L, step.data(), step.size());
    lua_pushvalue(m_L, value);
    Call(3, 0);
    lua_settop(m_L, value - 1);
}

void State::ReleasePending()
{
    if (!CheckThread())
        return;
    for (int reference : m_Link->TakeReleases())
        luaL_unref(m_L, LUA_REGISTRYINDEX, reference);
}

std::string State::TypeNameAt(int index) const
{
    return luaL_typename(m_L, index);
}

} // namespace Engine::Lua

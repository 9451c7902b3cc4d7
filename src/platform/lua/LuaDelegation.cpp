/*
 * Carries callbacks between scripts and the host. `ReadDelegate` turns a script argument into a
 * function record, a host object or neither, and the `ScriptCall` members deal with the outcome of
 * calling a script function. The first result lies at `m_Base` + 2, and each reader refuses a
 * failed call, an absent result or a wrong kind by throwing `ScriptFailure`, so no default value
 * passes for a result.
 */
#include "lua/LuaDelegation.h"

#include "base/Log.h"
#include "lua/State.h"
#include "lua/StateLink.h"

#include <cstring>
#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
bool IsAddMark(lua_State* L, int index)
{
    std::size_t size = 0;
    const char* text = lua_type(L, index) == LUA_TSTRING ? lua_tolstring(L, index, &size) : nullptr;
    return text && size == 2 && std::memcmp(text, "+=", 2) == 0;
}

[[noreturn]] void BadResult(lua_State* L, int index, const char* expected)
{
    const char* got = lua_type(L, index) == LUA_TNONE ? "no value" : luaL_typename(L, index);
    throw ScriptFailure(fmt::format("bad result of a script callback ({} expected, got {})", expected, got));
}
} // namespace

DelegateArgument ReadDelegate(lua_State* L, int index)
{
    // The pushes below would shift a relative index, and the error text subtracts the site's
    // offset from it: 3 less 1 is argument 2.
    index = lua_absindex(L, index);
    DelegateArgument argument;
    switch (lua_type(L, index))
    {
    case LUA_TFUNCTION:
        argument.record = FunctionRecord::Of(L, index);
        return argument;
    case LUA_TTABLE:
        lua_rawgeti(L, index, 1);
        // 1 stands for "+=" and 2 for any other first element, an absent one included.
        argument.op = IsAddMark(L, -1) ? 1 : 2;
        lua_pop(L, 1);
        if (lua_rawgeti(L, index, 2) != LUA_TFUNCTION)
        {
            const State::CallSite& site = State::From(L).Site();
            luaL_error(L, "bad argument #%d to '%s' (function expected as the second element, got %s)",
                       index - site.offset, site.name, luaL_typename(L, -1));
        }
        argument.record = FunctionRecord::Of(L, -1);
        lua_pop(L, 1);
        return argument;
    case LUA_TNIL:
        return argument;
    case LUA_TUSERDATA:
        // Userdata that is not a host object is none, as nil is.
        argument.box = ToBox(L, index);
        return argument;
    default:
        luaL_error(L, "expect valid Delegate");
        return argument;
    }
}

void ScriptCall::Refuse(const State* state)
{
    // A closed state has nothing left to call; another thread is told so.
    if (state)
        state->CheckThread();
}

void ScriptCall::StackFull()
{
    throw ScriptFailure("the script stack is full");
}

void ScriptCall::InvalidFunction(lua_State* L, int base)
{
    // An exception does not unwind the Lua stack, so it is cut back to `base` first.
    lua_settop(L, base);
    throw ScriptFailure("Call invalid function.");
}

bool ScriptCall::Failed(int status) const
{
    // Only run-time errors pass through the handler, which has logged them.
    if (status != LUA_ERRRUN)
        Log::Error("{}", lua_tostring(m_L, -1) ? lua_tostring(m_L, -1) : "script error");
    return false;
}

lua_Integer ScriptCall::IntegerResult(bool succeeded) const
{
    const int index = m_Base + 2;
    int isInteger = 0;
    // `isInteger` stays 0 for a failed call or an absent result, so one test covers them. Lua's
    // conversion takes 3.0 and "3" but not 3.5.
    const lua_Integer value = succeeded && index <= lua_gettop(m_L) ? lua_tointegerx(m_L, index, &isInteger) : 0;
    // A failed call reports the slot above the top, which reads as "no value".
    if (!isInteger)
        BadResult(m_L, succeeded ? index : lua_gettop(m_L) + 1, "integer");
    return value;
}

lua_Number ScriptCall::NumberResult(bool succeeded) const
{
    const int index = m_Base + 2;
    int isNumber = 0;
    const lua_Number value = succeeded && index <= lua_gettop(m_L) ? lua_tonumberx(m_L, index, &isNumber) : 0;
    if (!isNumber)
        BadResult(m_L, succeeded ? index : lua_gettop(m_L) + 1, "number");
    return value;
}

bool ScriptCall::BooleanResult(bool succeeded) const
{
    const int index = m_Base + 2;
    // Truthiness does not count here: nil and 0 are refused.
    if (!succeeded || index > lua_gettop(m_L) || lua_type(m_L, index) != LUA_TBOOLEAN)
        BadResult(m_L, succeeded ? index : lua_gettop(m_L) + 1, "boolean");
    return lua_toboolean(m_L, index) != 0;
}

void ScriptCall::ConvertResult(bool succeeded, lua_CFunction convert, void* out) const
{
    const int index = m_Base + 2;
    if (!succeeded || index > lua_gettop(m_L))
        BadResult(m_L, lua_gettop(m_L) + 1, "value");
    // Converters raise script errors, so the conversion runs under `lua_pcall`, where the result
    // is argument 1 and `out` is argument 2.
    lua_pushcfunction(m_L, convert);
    lua_pushvalue(m_L, index);
    lua_pushlightuserdata(m_L, out);
    State::From(m_L).SetCallSite("script callback result", 0);
    if (lua_pcall(m_L, 2, 0, 0) != LUA_OK)
    {
        // Copied before the pop, after which Lua may free the string.
        std::string message = lua_tostring(m_L, -1) ? lua_tostring(m_L, -1) : "bad result of a script callback";
        lua_pop(m_L, 1);
        throw ScriptFailure(message);
    }
}

} // namespace Engine::Lua

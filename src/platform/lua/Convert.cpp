/*
 * Holds the type checks and number, text and object conversions that the templates in Convert.h
 * delegate to. The Match side and ReadVector report a misfit by returning false, while the Check
 * side raises a script error through ArgError or luaL_error and does not come back. The error
 * texts take the member name and argument offset from the state's current call site, so that site
 * has to describe the running call before a Check function is used.
 */
#include "lua/Convert.h"

#include <cmath>

namespace Engine::Lua
{
namespace
{
// The missing argument is handled first, so ToBox is asked only about an index that holds a value.
// A host object is named by its class instead of plain "userdata".
const char* GotText(lua_State* L, int index)
{
    if (lua_type(L, index) == LUA_TNONE)
        return "no value";
    if (const Box* box = ToBox(L, index))
        return box->cls->DisplayName().c_str();
    return luaL_typename(L, index);
}

// Turns a stack index into the argument number a script author counts: with an offset of 1, stack
// index 3 is shown as #2.
int Shown(lua_State* L, int index)
{
    return index - State::From(L).Site().offset;
}
} // namespace

void ArgError(lua_State* L, int index, const char* expected)
{
    const State::CallSite& site = State::From(L).Site();
    luaL_error(L, "bad argument #%d to '%s' (%s expected, got %s)", Shown(L, index), site.name, expected,
               GotText(L, index));
    std::abort(); // luaL_error does not return
}

void ElementError(lua_State* L, int index, lua_Integer element)
{
    const State::CallSite& site = State::From(L).Site();
    // A positive `element` is a list position, and the offending value must then be on top of the
    // stack for GotText. Zero or less stands for an entry without a position to report.
    if (element > 0)
        luaL_error(L, "bad argument #%d to '%s' (element %I of the table has the wrong type: %s)", Shown(L, index),
                   site.name, element, GotText(L, -1));
    else
        luaL_error(L, "bad argument #%d to '%s' (an entry of the table has the wrong type)", Shown(L, index),
                   site.name);
    std::abort();
}

bool IsIntegral(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        return false;
    if (lua_isinteger(L, index))
        return true;
    const lua_Number value = lua_tonumber(L, index);
    // 3.0 passes; 3.5, NaN and the infinities do not. Range is not looked at here, so 1e300 passes
    // and is refused only by the Check functions.
    return std::isfinite(value) && std::floor(value) == value;
}

lua_Integer CheckInteger(lua_State* L, int index, lua_Integer min, lua_Integer max)
{
    // Tested first because lua_tointegerx would also accept a numeric string such as "10".
    if (lua_type(L, index) != LUA_TNUMBER)
        ArgError(L, index, "number");
    int exact = 0;
    const lua_Integer value = lua_tointegerx(L, index, &exact);
    if (!exact)
    {
        luaL_error(L, "bad argument #%d to '%s' (number has no integer representation)", Shown(L, index),
                   State::From(L).Site().name);
    }
    // The limits are those of the C++ target, so the caller's narrowing cast cannot lose anything:
    // 256 for an 8-bit unsigned type stops here.
    if (value < min || value > max)
    {
        luaL_error(L, "bad argument #%d to '%s' (integer out of range)", Shown(L, index), State::From(L).Site().name);
    }
    return value;
}

std::uint64_t CheckUnsigned(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        ArgError(L, index, "number");
    if (lua_isinteger(L, index))
    {
        const lua_Integer value = lua_tointeger(L, index);
        if (value < 0)
            luaL_error(L, "bad argument #%d to '%s' (integer out of range)", Shown(L, index),
                       State::From(L).Site().name);
        return static_cast<std::uint64_t>(value);
    }
    // Integers beyond the signed range come as floats.
    const lua_Number value = lua_tonumber(L, index);
    // Written as a negated range so that NaN, which fails both comparisons, is refused. The upper
    // bound is 2^64, and the cast below is defined only for values under it.
    if (!(value >= 0 && value < 18446744073709551616.0) || std::floor(value) != value)
        luaL_error(L, "bad argument #%d to '%s' (number has no integer representation)", Shown(L, index),
                   State::From(L).Site().name);
    return static_cast<std::uint64_t>(value);
}

double CheckNumber(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TNUMBER)
        ArgError(L, index, "number");
    return lua_tonumber(L, index);
}

float ToFloat(double value) noexcept
{
    // The comparisons come before the cast because converting a double outside float's range is
    // undefined: 1e39 becomes infinity here. NaN passes both tests and stays NaN.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        return std::numeric_limits<float>::infinity();
    if (value < -kMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

bool CheckBoolean(lua_State* L, int index)
{
    // lua_toboolean counts everything but nil and false as true, even 0, hence the strict type
    // test.
    if (lua_type(L, index) != LUA_TBOOLEAN)
        ArgError(L, index, "boolean");
    return lua_toboolean(L, index) != 0;
}

std::string_view CheckString(lua_State* L, int index)
{
    if (lua_isnoneornil(L, index))
        return {};
    // Numbers are refused as well; lua_tolstring would otherwise rewrite the number on the stack
    // as a string. The view points into Lua's own string and keeps embedded zero bytes.
    if (lua_type(L, index) != LUA_TSTRING)
        ArgError(L, index, "string");
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return {text, size};
}

void PushUnsigned(lua_State* L, std::uint64_t value)
{
    // Values up to 2^63 - 1 stay exact integers. Larger ones go out as floats, which round to 53
    // significant bits; CheckUnsigned has a float branch for them.
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<lua_Integer>::max()))
        lua_pushinteger(L, static_cast<lua_Integer>(value));
    else
        lua_pushnumber(L, static_cast<lua_Number>(value));
}

bool ReadVector(lua_State* L, int index, int size, float* out)
{
    static const char* const kNames[] = {"x", "y", "z", "w"};
    // Made absolute because the pushes below would shift a relative index.
    const int table = lua_absindex(L, index);
    for (int i = 0; i < size; ++i)
    {
        // Named fields first, then the array part.
        lua_pushstring(L, kNames[i]);
        // The choice is made per component, so {1, 2, z = 5} reads as 1, 2, 5. On failure the
        // earlier components of `out` are already written, so callers must not use it after false.
        if (lua_rawget(L, table) != LUA_TNUMBER)
        {
            lua_pop(L, 1);
            if (lua_rawgeti(L, table, i + 1) != LUA_TNUMBER)
            {
                lua_pop(L, 1);
                return false;
            }
        }
        out[i] = ToFloat(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    return true;
}

bool MatchObject(lua_State* L, int index, const ClassInfo* cls, bool nullable)
{
    if (lua_isnoneornil(L, index))
        return nullable;
    const Box* box = ToBox(L, index);
    return box && cls && box->cls->IsA(*cls);
}

void* CheckObject(lua_State* L, int index, const ClassInfo& cls, bool nullable)
{
    if (lua_isnoneornil(L, index))
    {
        if (!nullable)
            ArgError(L, index, cls.DisplayName().c_str());
        return nullptr;
    }
    const Box* box = ToBox(L, index);
    // ArgError does not return, so `box` is non-null from here on.
    if (!box || !box->cls->IsA(cls))
        ArgError(L, index, cls.DisplayName().c_str());
    // Nil stands for no object; a destroyed one is a null reference, as it would be for the host.
    return ObjectAs(*box, cls);
}

bool Convert<ClassType>::Match(lua_State* L, int index)
{
    // An ordinary table does not match; only one recorded by AttachClassTable does.
    return lua_isnoneornil(L, index) || State::From(L).Classes().ClassOfTable(L, index) != nullptr;
}

ClassType Convert<ClassType>::Check(lua_State* L, int index)
{
    if (lua_isnoneornil(L, index))
        return {};
    const ClassInfo* info = State::From(L).Classes().ClassOfTable(L, index);
    if (!info)
        ArgError(L, index, "class");
    return {info};
}

void Convert<ClassType>::Push(lua_State* L, const ClassType& value)
{
    // A class registered without a path has no class table to show, so the script gets nil.
    if (value.info && value.info->classTable != LUA_NOREF)
        lua_rawgeti(L, LUA_REGISTRYINDEX, value.info->classTable);
    else
        lua_pushnil(L);
}

} // namespace Engine::Lua

#pragma once

#include "client/net/JsonValue.h"
#include "lua/Convert.h"

namespace Engine::Lua
{

/// JSON values as scripts see them: null and undefined are nil, numbers and texts are themselves, lists are
/// sequences from 1 and objects are tables by member name. A list or object reached twice (also by a cycle) is
/// one table. From a script, a table whose keys are exactly 1 to n is a list, any other an object; nesting
/// deeper than the JSON reader allows is an argument error.
template <>
struct Convert<Velk::JsonValue>
{
    static bool Match(lua_State* L, int index);
    static Velk::JsonValue Check(lua_State* L, int index);
    static void Push(lua_State* L, const Velk::JsonValue& value);
};

} // namespace Engine::Lua

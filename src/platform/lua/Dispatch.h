#pragma once

#include "lua/ClassInfo.h"

#include <lua.hpp>
#include <string>
#include <string_view>

namespace Engine::Lua::Dispatch
{
/// Instance tables; upvalues: the member cache, the class (light userdata).
int InstanceIndex(lua_State* L);
int InstanceNewIndex(lua_State* L);
int Collect(lua_State* L);

/// A method's closure; upvalue: its record.
int Method(lua_State* L);

/// Class tables' metatable; upvalue: the class.
int ClassIndex(lua_State* L);
int ClassNewIndex(lua_State* L);
int Construct(lua_State* L);

/// Picks the signature of `record` that the stack matches and calls it.
int Call(lua_State* L, const MethodRecord& record, const char* noMatch);

/// The error of a call that fits no signature: `lead`, then the arguments given and, for each signature, the
/// argument that does not fit and what it wants, or the count it takes.
std::string NoMatchText(lua_State* L, const MethodRecord& record, std::string_view lead);
/// The kinds of the values from `first` to the top, as that error lists them: "string, integer, Velk.UIButton".
std::string GivenArguments(lua_State* L, int first);
} // namespace Engine::Lua::Dispatch

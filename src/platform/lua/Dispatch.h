#pragma once

#include "lua/ClassInfo.h"

#include <lua.hpp>

namespace Engine::Lua
{

/// The C functions behind class and instance tables. Each runs host code guarded, so a failure becomes a
/// script error carrying its full text.
namespace Dispatch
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
} // namespace Dispatch

} // namespace Engine::Lua

#pragma once

#include <lua.hpp>

namespace Engine::Lua
{

/// Restores the stack top when it goes, so that a registration step that fails half-way leaves nothing behind.
class TopGuard
{
public:
    explicit TopGuard(lua_State* L) : m_L(L), m_Top(lua_gettop(L)) {}
    ~TopGuard() { lua_settop(m_L, m_Top); }
    TopGuard(const TopGuard&) = delete;
    TopGuard& operator=(const TopGuard&) = delete;

private:
    lua_State* m_L;
    int m_Top;
};

} // namespace Engine::Lua

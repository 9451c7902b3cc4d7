/*
 * Ties Lua registry references to shared holders. At takes a reference and stores it with the
 * state's link, Push reads the value back through both, and the last holder to go queues the
 * reference for release.
 */
#include "lua/ScriptRef.h"

#include "base/Failure.h"
#include "lua/State.h"
#include "lua/StateLink.h"

namespace Engine::Lua
{

ScriptRef::Holder::~Holder()
{
    link->QueueRelease(reference);
}

ScriptRef ScriptRef::At(lua_State* L, int index)
{
    ScriptRef ref;
    if (lua_isnoneornil(L, index))
        return ref;
    // luaL_ref pops what it stores, so a copy is pushed and the caller's stack stays as it was.
    lua_pushvalue(L, index);
    const int reference = luaL_ref(L, LUA_REGISTRYINDEX);
    ref.m_Holder = std::make_shared<Holder>(State::From(L).Link(), reference);
    return ref;
}

int ScriptRef::Id() const noexcept
{
    // The registry holds nil at LUA_NOREF, so a ScriptCall on an empty reference ends as an
    // invalid function.
    return m_Holder ? m_Holder->reference : LUA_NOREF;
}

int ScriptRef::Push(lua_State* L) const
{
    if (!m_Holder || !m_Holder->link->Get())
    {
        lua_pushnil(L);
        return LUA_TNIL;
    }
    return lua_rawgeti(L, LUA_REGISTRYINDEX, m_Holder->reference);
}

int ScriptRef::Push() const
{
    State* state = Owner();
    // Here nothing is pushed, unlike the nil of the other overload, so a caller must check for
    // LUA_TNONE before popping.
    if (!state || !state->CheckThread())
        return LUA_TNONE;
    return Push(state->L());
}

State* ScriptRef::Owner() const noexcept
{
    return m_Holder ? m_Holder->link->Get() : nullptr;
}

ScriptTable ScriptTable::At(lua_State* L, int index)
{
    // Checked before At, so a refused value never takes a registry slot.
    if (!lua_isnoneornil(L, index) && lua_type(L, index) != LUA_TTABLE)
        throw ArgumentFailure(std::string("a script table was expected, not a ") + luaL_typename(L, index));
    return ScriptTable(ScriptRef::At(L, index));
}

ScriptFunction ScriptFunction::At(lua_State* L, int index)
{
    // A table with a __call metamethod is refused too, since only the type counts.
    if (!lua_isnoneornil(L, index) && lua_type(L, index) != LUA_TFUNCTION)
        throw ArgumentFailure(std::string("a script function was expected, not a ") + luaL_typename(L, index));
    return ScriptFunction(ScriptRef::At(L, index));
}

} // namespace Engine::Lua

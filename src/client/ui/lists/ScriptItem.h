#pragma once

#include "client/core/ItemValue.h"
#include "lua/Convert.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"

#include <memory>

namespace Velk
{

/// A script value given to a list as an item: equal to another when the two are the same script value. Lists hold
/// items without knowing scripts; whoever hands items to scripts (the list bindings, views that forward list
/// events) converts them through this one header, so both agree on what an item is.
class ScriptItem final : public ItemValue
{
public:
    explicit ScriptItem(Engine::Lua::ScriptRef value) : ref(std::move(value)) {}

    bool Equals(const ItemValue& other) const override
    {
        const auto* script = dynamic_cast<const ScriptItem*>(&other);
        if (!script)
            return false;
        Engine::Lua::State* state = ref.Owner();
        if (!state || state != script->ref.Owner())
            return false;
        lua_State* L = state->L();
        ref.Push(L);
        script->ref.Push(L);
        const bool same = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 2);
        return same;
    }

    Engine::Lua::ScriptRef ref;
};

} // namespace Velk

namespace Engine::Lua
{
/// Items cross as any script value: nil is no item, and an item that did not come from a script reads as nil.
template <>
struct Convert<Velk::ItemData>
{
    static bool Match(lua_State*, int) { return true; }
    static Velk::ItemData Check(lua_State* L, int index)
    {
        if (lua_isnoneornil(L, index))
            return nullptr;
        return std::make_shared<Velk::ScriptItem>(ScriptRef::At(L, index));
    }
    static void Push(lua_State* L, const Velk::ItemData& value)
    {
        if (const auto* script = dynamic_cast<const Velk::ScriptItem*>(value.get()))
            script->ref.Push(L);
        else
            lua_pushnil(L);
    }
};
} // namespace Engine::Lua

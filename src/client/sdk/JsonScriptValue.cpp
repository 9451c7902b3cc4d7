/*
 * Converts JSON values to Lua values and back. Going out, `Push` keeps a temporary table of the
 * nodes already built while `Builder` walks the value, so a shared node becomes one shared table
 * and a cycle ends. Coming in, `Check` calls the recursive `Read`, which has no such memory: a
 * script table reached twice is read twice, and one that contains itself ends at the depth limit
 * as an argument error. `IsSequence` decides for each table whether it becomes a list or an
 * object.
 */
#include "client/sdk/JsonScriptValue.h"

#include "client/net/JSON.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
/// Builds tables for the lists and objects of one value; `seen` (a table at a stack index) maps each list or
/// object already built to its table, so that sharing and cycles end.
class Builder
{
public:
    Builder(lua_State* state, int seen) : L(state), m_Seen(seen) {}

    // Leaves exactly one new Lua value on top of the stack, nil included; the callers' relative
    // indices -2 and -3 depend on that. The stack check is repeated at each nesting level because
    // the parent tables stay on the stack meanwhile.
    void Push(const Velk::JsonValue& value)
    {
        luaL_checkstack(L, 4, "JSON value too deep for the script stack");
        std::visit([this](const auto& data) { PushData(data); }, value.data());
    }

private:
    void PushData(std::nullptr_t) { lua_pushnil(L); }
    void PushData(Velk::JsonUndefined) { lua_pushnil(L); }
    void PushData(bool value) { lua_pushboolean(L, value ? 1 : 0); }
    void PushData(std::int32_t value) { lua_pushinteger(L, value); }
    void PushData(std::int64_t value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
    // An unsigned 64-bit value may exceed `lua_Integer`, so it is left to its own converter and
    // not cast like the signed ones.
    void PushData(std::uint64_t value) { Convert<std::uint64_t>::Push(L, value); }
    void PushData(float value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
    void PushData(double value) { lua_pushnumber(L, value); }
    void PushData(const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

    void PushData(const Engine::Ref<Velk::JsonList>& list)
    {
        if (Known(list.get()))
            return;
        Begin(list.get(), static_cast<int>(list->size()), 0);
        lua_Integer key = 0;
        for (const Velk::JsonValue& element : *list)
        {
            // A null element stores nil, so its index stays absent while later elements keep their
            // positions: [5, null, 7] fills keys 1 and 3.
            Push(element);
            lua_rawseti(L, -2, ++key);
        }
    }

    void PushData(const Engine::Ref<Velk::JsonTable>& table)
    {
        if (Known(table.get()))
            return;
        Begin(table.get(), 0, static_cast<int>(table->Count()));
        Fill(*table);
    }

    void PushData(const Engine::Ref<const Velk::JsonWritable>& object)
    {
        if (Known(object.get()))
            return;
        // The member table is held in a local for the whole fill, but the object's own address is
        // what gets remembered, so the next visit to the object finds its table.
        const Velk::JsonTable members = object->Members();
        Begin(object.get(), 0, static_cast<int>(members.Count()));
        Fill(members);
    }

    void Fill(const Velk::JsonTable& table)
    {
        for (const auto& [name, member] : table)
        {
            lua_pushlstring(L, name.data(), name.size());
            Push(member);
            lua_rawset(L, -3);
        }
    }

    // On a hit the finished or still growing table stays on the stack as the result; on a miss the
    // nil is popped and the caller must build the table.
    bool Known(const void* node)
    {
        if (lua_rawgetp(L, m_Seen, node) != LUA_TNIL)
            return true;
        lua_pop(L, 1);
        return false;
    }

    void Begin(const void* node, int sequence, int members)
    {
        lua_createtable(L, sequence, members);
        // The table is recorded before its contents are pushed. Recording it afterwards would let
        // a cycle recurse without end. `lua_rawsetp` pops the copy, so the original remains for
        // filling.
        lua_pushvalue(L, -1);
        lua_rawsetp(L, m_Seen, node);
    }

    lua_State* L;
    int m_Seen;
};

// Keys are unique, so if each one is an integer from 1 to `count` and there are `count` of them,
// they are exactly 1 to n. {10, 20} passes; {10, 20, x = 1} fails at "x". An empty table yields
// false and so becomes an object. `index` must be absolute, since keys are pushed during the walk.
bool IsSequence(lua_State* L, int index)
{
    const auto count = static_cast<lua_Integer>(lua_rawlen(L, index));
    lua_Integer keys = 0;
    lua_pushnil(L);
    while (lua_next(L, index))
    {
        lua_pop(L, 1);
        lua_Integer position = 0;
        if (!lua_isinteger(L, -1) || (position = lua_tointeger(L, -1)) < 1 || position > count)
        {
            lua_pop(L, 1);
            return false;
        }
        ++keys;
    }
    return keys == count && count > 0;
}

Velk::JsonValue Read(lua_State* L, int index, int argument, int depth)
{
    if (depth > Velk::JSON::kMaxDepth)
        luaL_argerror(L, argument, fmt::format("JSON value nests deeper than {}", Velk::JSON::kMaxDepth).c_str());
    luaL_checkstack(L, 3, "JSON value too deep for the script stack");
    switch (lua_type(L, index))
    {
    case LUA_TNONE:
    case LUA_TNIL:
        return nullptr;
    case LUA_TBOOLEAN:
        return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
        // Lua's number subtype is kept: 3 becomes a 64-bit integer, 3.0 a double.
        if (lua_isinteger(L, index))
            return static_cast<std::int64_t>(lua_tointeger(L, index));
        return static_cast<double>(lua_tonumber(L, index));
    case LUA_TSTRING:
    {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    case LUA_TTABLE:
        break;
    default:
        luaL_argerror(L, argument, fmt::format("a {} is no JSON value", luaL_typename(L, index)).c_str());
    }
    if (IsSequence(L, index))
    {
        Velk::JsonValue list = Velk::JsonValue::NewList();
        const auto count = static_cast<lua_Integer>(lua_rawlen(L, index));
        for (lua_Integer i = 1; i <= count; ++i)
        {
            lua_rawgeti(L, index, i);
            // The element is on top, and its absolute index stays valid while the recursion pushes
            // more. `argument` is passed on unchanged, so an error deep inside still names the
            // script's own argument.
            list.List().push_back(Read(L, lua_gettop(L), argument, depth + 1));
            lua_pop(L, 1);
        }
        return list;
    }
    Velk::JsonValue table = Velk::JsonValue::NewTable();
    lua_pushnil(L);
    while (lua_next(L, index))
    {
        // The key's text form; a number key is copied first so that lua_next keeps its place.
        lua_pushvalue(L, -2);
        std::size_t length = 0;
        const char* name = luaL_tolstring(L, -1, &length);
        std::string key(name, length);
        // Removes the text and the key's copy, which leaves the value on top for `Read` and the
        // original key below it for `lua_next`.
        lua_pop(L, 2);
        table.Table().Set(std::move(key), Read(L, lua_gettop(L), argument, depth + 1));
        lua_pop(L, 1);
    }
    return table;
}
} // namespace

// Looks at the outer type alone: a table holding a function matches here and is rejected later by
// `Read`. A missing argument matches too and reads as null.
bool Convert<Velk::JsonValue>::Match(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    return type == LUA_TNIL || type == LUA_TNONE || type == LUA_TBOOLEAN || type == LUA_TNUMBER ||
           type == LUA_TSTRING || type == LUA_TTABLE;
}

Velk::JsonValue Convert<Velk::JsonValue>::Check(lua_State* L, int index)
{
    return Read(L, lua_absindex(L, index), index, 0);
}

void Convert<Velk::JsonValue>::Push(lua_State* L, const Velk::JsonValue& value)
{
    luaL_checkstack(L, 4, "no room on the script stack for a JSON value");
    lua_newtable(L);
    const int seen = lua_gettop(L);
    Builder(L, seen).Push(value);
    // Taking out the bookkeeping table from beneath leaves just the converted value. Sharing is
    // therefore tracked within one push, not between two.
    lua_remove(L, seen);
}

} // namespace Engine::Lua

/*
 * Lets bound functions take and return vectors and maps. `Match` tests only the kind of the stack
 * value, `Check` builds a host container by converting each element, and `Push` boxes a shared
 * copy. Both directions copy, so a script that changes a pushed container leaves the host's own
 * one as it was. Elements go back through `Convert`, which lets containers nest.
 */
#pragma once

// Part of lua/Convert.h, which includes it: lists and dictionaries.

#include "lua/Convert.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Lua
{

/// Lists come from a table or a host list; they reach scripts as host objects with `Count` and `getItem`.
template <class T, class A>
requires(!ByteType<T>) struct Convert<std::vector<T, A>>
{
    using List = std::vector<T, A>;
    static_assert(!(std::is_pointer_v<T> && EngineClass<std::remove_cv_t<std::remove_pointer_t<T>>>),
                  "a list of engine objects holds handles, not pointers that may dangle");

    // Looks at no element, so overloads that differ only in element type both match a table; a
    // wrong element is reported by `Check`.
    static bool Match(lua_State* L, int index)
    {
        return lua_type(L, index) == LUA_TTABLE || lua_isnoneornil(L, index) ||
               MatchObject(L, index, FindClass<List>(L), false);
    }
    static List Check(lua_State* L, int index)
    {
        if (lua_isnoneornil(L, index))
            return {};
        if (lua_type(L, index) != LUA_TTABLE)
            return *static_cast<const List*>(CheckObject(L, index, AutoClass<List>(L), false));
        List list;
        // The raw length ignores named keys and `__len`: {10, 20, name = 5} gives 2 elements.
        const auto count = static_cast<lua_Integer>(lua_rawlen(L, index));
        list.reserve(static_cast<std::size_t>(count));
        for (lua_Integer i = 1; i <= count; ++i)
        {
            lua_rawgeti(L, index, i);
            if (!Convert<T>::Match(L, -1))
                ElementError(L, index, i);
            // The absolute index stays right when a nested conversion pushes values of its own.
            list.push_back(Convert<T>::Check(L, lua_gettop(L)));
            lua_pop(L, 1);
        }
        return list;
    }
    static void Push(lua_State* L, const List& value)
    {
        PushValueCopy(L, std::make_shared<List>(value), AutoClass<List>(L));
    }
};

/// Dictionaries come from a table or a host dictionary; they reach scripts as host objects with `Count`,
/// `getItem` and `ContainsKey`.
template <class Map>
struct MapConvert
{
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static bool Match(lua_State* L, int index)
    {
        return lua_type(L, index) == LUA_TTABLE || lua_isnoneornil(L, index) ||
               MatchObject(L, index, FindClass<Map>(L), false);
    }
    static Map Check(lua_State* L, int index)
    {
        if (lua_isnoneornil(L, index))
            return {};
        if (lua_type(L, index) != LUA_TTABLE)
            return *static_cast<const Map*>(CheckObject(L, index, AutoClass<Map>(L), false));
        Map map;
        // Fixed before the key and value are pushed, since -1 would then name another slot; with
        // three values on the stack it becomes 3.
        const int table = lua_absindex(L, index);
        lua_pushnil(L);
        while (lua_next(L, table) != 0)
        {
            const int top = lua_gettop(L);
            if (!Convert<Key>::Match(L, top - 1) || !Convert<Value>::Match(L, top))
                ElementError(L, table, 0);
            // Different script keys may convert to equal host keys; the last one visited wins, and
            // `lua_next` promises no order.
            map.insert_or_assign(Convert<Key>::Check(L, top - 1), Convert<Value>::Check(L, top));
            // Drops the value only: `lua_next` needs the key to find the next entry.
            lua_pop(L, 1);
        }
        return map;
    }
    static void Push(lua_State* L, const Map& value)
    {
        PushValueCopy(L, std::make_shared<Map>(value), AutoClass<Map>(L));
    }
};
template <class K, class V, class C, class A>
struct Convert<std::map<K, V, C, A>> : MapConvert<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct Convert<std::unordered_map<K, V, H, E, A>> : MapConvert<std::unordered_map<K, V, H, E, A>>
{
};

} // namespace Engine::Lua

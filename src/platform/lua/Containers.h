/*
 * Gives lists, dictionaries and callbacks a script class the first time one is needed. AutoClass
 * looks the type up, runs the matching AutoMembers specialisation's Declare when nothing is found,
 * and then requires the class that Declare has registered. A type without a specialisation does
 * not compile there, because the primary template is only declared.
 */
#pragma once

#include "base/Failure.h"
#include "lua/Class.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Lua
{

/// What scripts see of the classes that register themselves on first use.
template <class C>
struct AutoMembers;

/// A list: `Count` and `getItem(index)`, counting from 0.
template <class T, class A>
struct AutoMembers<std::vector<T, A>>
{
    using List = std::vector<T, A>;

    static int Count(const List& list) { return static_cast<int>(list.size()); }
    // Returns a copy, so a script that changes the result does not change the list's element.
    static T Item(const List& list, int index)
    {
        // The sign is tested before the cast, which would turn -1 into a huge index. For a list of
        // 3, indexes 0 to 2 pass and 3 fails.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw ArgumentOutOfRangeFailure("Index " + std::to_string(index) + " is outside a list of " +
                                            std::to_string(list.size()));
        return list[static_cast<std::size_t>(index)];
    }
    static void Declare(State& state)
    {
        Class<List>(state, "").Property("Count", &Count).Method("getItem", Extension(&Item));
    }
};

/// A dictionary: `Count`, `getItem(key)` and `ContainsKey(key)`.
template <class Map>
struct MapMembers
{
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static int Count(const Map& map) { return static_cast<int>(map.size()); }
    static Value Item(const Map& map, const Key& key)
    {
        // A look-up through find never inserts, so asking for an absent key fails and leaves the
        // map as it was.
        auto found = map.find(key);
        if (found == map.end())
            throw ArgumentFailure("The given key was not present in the dictionary");
        return found->second;
    }
    static bool ContainsKey(const Map& map, const Key& key) { return map.find(key) != map.end(); }
    static void Declare(State& state)
    {
        Class<Map>(state, "")
            .Property("Count", &Count)
            .Method("getItem", Extension(&Item))
            .Method("ContainsKey", Extension(&ContainsKey));
    }
};
// Ordered and hashed maps share one set of members by inheriting MapMembers, so a member added
// there reaches both.
template <class K, class V, class C, class A>
struct AutoMembers<std::map<K, V, C, A>> : MapMembers<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct AutoMembers<std::unordered_map<K, V, H, E, A>> : MapMembers<std::unordered_map<K, V, H, E, A>>
{
};

/// A host callback: scripts can only hand it on.
template <class Sig>
struct AutoMembers<Callback<Sig>>
{
    static void Declare(State& state) { Class<Callback<Sig>>(state, ""); }
};

template <class C>
const ClassInfo& AutoClass(lua_State* L)
{
    State& state = State::From(L);
    // Declare therefore runs only while the type is unregistered in this state; each state has its
    // own registry.
    if (const ClassInfo* found = state.Classes().Find<C>())
        return *found;
    AutoMembers<C>::Declare(state);
    return state.Classes().Require<C>();
}

} // namespace Engine::Lua

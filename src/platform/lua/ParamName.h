/*
 * Picks a parameter's name at compile time. ParamName strips the reference and outer const from
 * the type and takes the first matching branch of one chain, with the ParamNames traits
 * recognising templates such as containers, callbacks and glm vectors. Only class types need the
 * Lua state, because ClassName looks them up among the registered classes.
 */
#pragma once

#include "lua/Convert.h"

#include <string>
#include <type_traits>

namespace Engine::Lua
{

/// The kind of script value a parameter of type T takes, as a call that matches no signature names it: "integer",
/// "string", "Velk.UIButton", "function". Registered classes go by their script path. Used only to explain a
/// failed call, so it may cost a look-up.
template <class T>
std::string ParamName(lua_State* L);

namespace ParamNames
{
// Like the other traits here, this is false unless a specialization matches the exact template. A
// const or reference type would not match, so callers must pass the stripped type.
template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kCallback = false;
template <class S>
inline constexpr bool kCallback<Callback<S>> = true;
// Gives the class behind a smart pointer or handle. The void default means "not a holder", which
// is what ParamName tests for.
template <class T>
struct Held
{
    using type = void;
};
template <class T>
struct Held<Handle<T>>
{
    using type = T;
};
template <class T>
struct Held<std::shared_ptr<T>>
{
    using type = T;
};
// Covers vectors and both map kinds, with custom allocators, comparers and hashers included.
template <class T>
inline constexpr bool kList = false;
template <class T, class A>
inline constexpr bool kList<std::vector<T, A>> = true;
template <class K, class V, class C, class A>
inline constexpr bool kList<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kList<std::unordered_map<K, V, H, E, A>> = true;
template <class T>
inline constexpr bool kVector = false;
// Matches every length and element type, so the name "vector" does not tell a two-component
// parameter from a four-component one.
template <glm::length_t N, class T, glm::qualifier Q>
inline constexpr bool kVector<glm::vec<N, T, Q>> = true;

template <class T>
std::string ClassName(lua_State* L)
{
    // The look-up gives null for a class that this state does not know; the type's key then stands
    // in, so the message still names something.
    if (const ClassInfo* cls = FindClass<T>(L))
        return cls->DisplayName();
    return ClassKey<T>();
}
} // namespace ParamNames

template <class T>
std::string ParamName(lua_State* L)
{
    using namespace ParamNames;
    using V = std::remove_cvref_t<T>;
    // The order of branches matters: bool is settled before the integer test, and const char*
    // before the general pointer branch. std::optional<float> recurses into its value type and
    // gives "number or nil". For std::shared_ptr<const X>, the held type is const X, so const is
    // removed again before the class look-up.
    if constexpr (std::is_same_v<V, bool>)
        return "boolean";
    else if constexpr (Integer<V> || std::is_enum_v<V>)
        return "integer";
    else if constexpr (std::is_floating_point_v<V>)
        return "number";
    else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view> ||
                       std::is_same_v<V, const char*>)
        return "string";
    else if constexpr (kOptional<V>)
        return ParamName<typename V::value_type>(L) + " or nil";
    else if constexpr (kList<V>)
    {
        // A list of bytes is named as a string, not as a table.
        if constexpr (ByteType<typename V::value_type>)
            return "string";
        else
            return "table";
    }
    else if constexpr (kVector<V>)
        return "vector";
    else if constexpr (kCallback<V> || std::is_same_v<V, ScriptFunction>)
        return "function";
    else if constexpr (std::is_same_v<V, ScriptTable>)
        return "table";
    else if constexpr (std::is_same_v<V, ScriptRef>)
        return "any value";
    else if constexpr (std::is_same_v<V, ClassType>)
        return "class";
    else if constexpr (!std::is_void_v<typename Held<V>::type>)
        return ClassName<std::remove_cv_t<typename Held<V>::type>>(L);
    else if constexpr (std::is_pointer_v<V> && HostClass<std::remove_cv_t<std::remove_pointer_t<V>>>)
        return ClassName<std::remove_cv_t<std::remove_pointer_t<V>>>(L);
    else if constexpr (HostClass<V>)
        return ClassName<V>(L);
    else
        return ReadableTypeName(typeid(V));
}

} // namespace Engine::Lua

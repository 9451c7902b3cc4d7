/*
 * Maps C++ types to script values through specialisations of Convert, where Match tests a value
 * without raising an error, Check converts it or raises one, and Push puts a C++ value on the
 * stack. The concepts decide which route a type takes: engine objects, boxed records or a
 * conversion of its own. The templates stay thin and hand the real checks to the plain functions
 * declared first. The container and object conversions are included at the end, after the
 * declarations above them.
 */
#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "lua/Box.h"
#include "lua/ClassRegistry.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <lua.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine::Lua
{

/// A class table passed where a type is expected (`AddComponent(Engine.UI.Image)`); null for nil.
struct ClassType
{
    // Also null in a default-constructed ClassType, which is what Check returns for nil.
    const ClassInfo* info = nullptr;
};

// The non-template halves of the conversions. The Check functions serve calls from scripts only: they raise
// script errors that name the argument and the member being called.
[[noreturn]] void ArgError(lua_State* L, int index, const char* expected);
// `element` is the list position, with the bad value on top of the stack, or zero or less for an
// entry without one.
[[noreturn]] void ElementError(lua_State* L, int index, lua_Integer element);
// Accepts floats with a whole value, such as 3.0, but not numeric strings.
bool IsIntegral(lua_State* L, int index);
// Both bounds are inclusive.
lua_Integer CheckInteger(lua_State* L, int index, lua_Integer min, lua_Integer max);
std::uint64_t CheckUnsigned(lua_State* L, int index);
double CheckNumber(lua_State* L, int index);
/// Narrows to single precision; values beyond its range become infinities.
float ToFloat(double value) noexcept;
bool CheckBoolean(lua_State* L, int index);
/// A text argument; nil gives an empty text.
std::string_view CheckString(lua_State* L, int index);
void PushUnsigned(lua_State* L, std::uint64_t value);
// Reads `size` components, at most 4, from the table at `index`; false when one of them is not a
// number.
bool ReadVector(lua_State* L, int index, int size, float* out);
bool MatchObject(lua_State* L, int index, const ClassInfo* cls, bool nullable);
/// The host object at `index` as cls's C++ type. Nil gives null when `nullable`, else an argument error; a
/// destroyed engine object gives null when `nullable`, else a null-reference failure.
void* CheckObject(lua_State* L, int index, const ClassInfo& cls, bool nullable);

/// Types with a conversion of their own, as opposed to registered classes.
template <class T>
inline constexpr bool kOwnConversion = false;
// The library and script types below are classes too, so without their entry RecordClass would
// take them for boxed records. A class type that gains its own Convert needs an entry here. The
// entries match unqualified types only: for const std::string the value is false.
template <class C, class Tr, class A>
inline constexpr bool kOwnConversion<std::basic_string<C, Tr, A>> = true;
template <class C, class Tr>
inline constexpr bool kOwnConversion<std::basic_string_view<C, Tr>> = true;
template <class T, class A>
inline constexpr bool kOwnConversion<std::vector<T, A>> = true;
template <class K, class V, class C, class A>
inline constexpr bool kOwnConversion<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kOwnConversion<std::unordered_map<K, V, H, E, A>> = true;
template <class T>
inline constexpr bool kOwnConversion<std::optional<T>> = true;
template <class T>
inline constexpr bool kOwnConversion<Handle<T>> = true;
template <class T>
inline constexpr bool kOwnConversion<std::shared_ptr<T>> = true;
template <class S>
inline constexpr bool kOwnConversion<Callback<S>> = true;
template <class... T>
inline constexpr bool kOwnConversion<std::tuple<T...>> = true;
template <glm::length_t N, class T, glm::qualifier Q>
inline constexpr bool kOwnConversion<glm::vec<N, T, Q>> = true;
template <>
inline constexpr bool kOwnConversion<ScriptRef> = true;
template <>
inline constexpr bool kOwnConversion<ScriptTable> = true;
template <>
inline constexpr bool kOwnConversion<ScriptFunction> = true;
template <>
inline constexpr bool kOwnConversion<ClassType> = true;

/// Engine objects travel by handle; record classes (shared objects and value records) by box.
template <class T>
concept EngineClass = std::is_class_v<T> && std::is_base_of_v<Object, T>;
// What is left over once engine classes and types with their own conversion are taken out; enums
// and unions are not class types and never get here.
template <class T>
concept RecordClass = std::is_class_v<T> && !kOwnConversion<T> && !EngineClass<T>;
template <class T>
concept HostClass = EngineClass<T> || RecordClass<T>;
// bool is integral in C++ but has to stay out, since scripts keep booleans apart from numbers and
// Convert<bool> handles it.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
// Exact types only: a vector of signed char, for example, does not cross as a string.
template <class T>
concept ByteType = std::same_as<T, std::uint8_t> || std::same_as<T, char> || std::same_as<T, std::byte>;

// Looks up exactly T, without falling back to a base class; null when T is not registered.
template <class T>
const ClassInfo* FindClass(lua_State* L) noexcept
{
    return State::From(L).Classes().Find<T>();
}
// For types that must be registered already: a missing one is a failure naming the type, not null.
template <class T>
const ClassInfo& ClassOf(lua_State* L)
{
    return State::From(L).Classes().Require<T>();
}
/// The class an engine object starts from: its own when registered, else Engine::Object's.
template <EngineClass T>
const ClassInfo& StaticClassOf(lua_State* L) noexcept
{
    const ClassInfo* found = FindClass<T>(L);
    return found ? *found : State::From(L).Classes().ObjectClass();
}

/// Classes that scripts meet only as objects (lists, dictionaries, callbacks) register themselves on first use.
template <class C>
const ClassInfo& AutoClass(lua_State* L);

template <class Sig>
int CheckDelegate(lua_State* L, int index, Callback<Sig>& out);
template <class Sig>
void PushCallback(lua_State* L, const Callback<Sig>& callback);

// With T registered, the class test alone decides. Otherwise the C++ type does, through
// dynamic_cast on the live object. A box whose handle tests false matches for any T, as there is
// no object left whose type could be asked.
template <EngineClass T>
bool MatchEngine(lua_State* L, int index, bool nullable)
{
    if (const ClassInfo* cls = FindClass<T>(L))
        return MatchObject(L, index, cls, nullable);
    if (lua_isnoneornil(L, index))
        return nullable;
    const Box* box = ToBox(L, index);
    return box && box->cls->engine && (!box->handle || dynamic_cast<T*>(box->handle.TryGet()));
}

template <EngineClass T>
T* EngineArgument(lua_State* L, int index, bool nullable)
{
    // For engine classes the untyped pointer is an Object*, so it must be cast back to Object*
    // before going down to T. Casting straight to T* would skip the address adjustment between the
    // two.
    if (const ClassInfo* cls = FindClass<T>(L))
        return static_cast<T*>(static_cast<Object*>(CheckObject(L, index, *cls, nullable)));
    auto* object = static_cast<Object*>(CheckObject(L, index, State::From(L).Classes().ObjectClass(), nullable));
    // Leaves before the cast, because a permitted null would otherwise look like a failed
    // dynamic_cast and raise an argument error.
    if (!object)
        return nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        ArgError(L, index, ClassKey<T>().c_str());
    return typed;
}

// For a polymorphic type this is the run-time type, so a Base reference to a Derived object gives
// Derived. Without virtual functions only the static type can be known.
template <class T>
const std::type_info& DynamicType(const T& object) noexcept
{
    if constexpr (std::is_polymorphic_v<T>)
        return typeid(object);
    else
        return typeid(T);
}
// Gives one address for one polymorphic object, whichever base it is reached through: a pointer to
// a second base at offset 8 still yields the start of the whole object. dynamic_cast to void needs
// a polymorphic type, hence the branch.
template <class T>
const void* MostDerived(const T* object) noexcept
{
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}

/// Pushes any value that the conversions know; engine objects given by reference push the object itself.
template <class V>
void PushValue(lua_State* L, const V& value)
{
    // The object's address is pushed, not a copy, and const is dropped on the way. Other types go
    // to the Convert for V; as V is deduced from a reference, the literal "abc" arrives as
    // char[4].
    if constexpr (EngineClass<V>)
        PushEngineObject(L, const_cast<V*>(&value), StaticClassOf<V>(L));
    else
        Convert<V>::Push(L, value);
}

template <>
struct Convert<bool>
{
    static bool Match(lua_State* L, int index) { return lua_type(L, index) == LUA_TBOOLEAN; }
    static bool Check(lua_State* L, int index) { return CheckBoolean(L, index); }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
};

template <Integer T>
struct Convert<T>
{
    // True for unsigned types as wide as lua_Integer, whose upper half does not fit in it.
    // Narrower ones do fit, so a 32-bit unsigned type takes the ordinary signed route.
    static constexpr bool kWide = std::is_unsigned_v<T> && sizeof(T) >= sizeof(lua_Integer);

    // Tests for a whole number, not for T's range: 300 matches an 8-bit type and is then refused
    // by Check.
    static bool Match(lua_State* L, int index) { return IsIntegral(L, index); }
    static T Check(lua_State* L, int index)
    {
        if constexpr (kWide)
            return static_cast<T>(CheckUnsigned(L, index));
        else
            return static_cast<T>(CheckInteger(L, index, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Push(lua_State* L, T value)
    {
        if constexpr (kWide)
            PushUnsigned(L, value);
        else
            lua_pushinteger(L, static_cast<lua_Integer>(value));
    }
};

template <std::floating_point T>
struct Convert<T>
{
    // Integers match as well as floats; numeric strings do not.
    static bool Match(lua_State* L, int index) { return lua_type(L, index) == LUA_TNUMBER; }
    static T Check(lua_State* L, int index)
    {
        const double value = CheckNumber(L, index);
        // Only float can overflow when narrowed from double, so only it goes through ToFloat.
        if constexpr (std::is_same_v<T, float>)
            return ToFloat(value);
        else
            return static_cast<T>(value);
    }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T>
{
    using Underlying = std::underlying_type_t<T>;
    static bool Match(lua_State* L, int index) { return IsIntegral(L, index); }
    // The value must fit the underlying type, but it is not compared with the declared
    // enumerators, so a number without a name gets through.
    static T Check(lua_State* L, int index) { return static_cast<T>(Convert<Underlying>::Check(L, index)); }
    static void Push(lua_State* L, T value) { Convert<Underlying>::Push(L, static_cast<Underlying>(value)); }
};

template <>
struct Convert<std::string>
{
    static bool Match(lua_State* L, int index)
    {
        // Nil counts as text, in line with CheckString turning it into an empty one; numbers do
        // not match.
        return lua_type(L, index) == LUA_TSTRING || lua_isnoneornil(L, index);
    }
    static std::string Check(lua_State* L, int index) { return std::string(CheckString(L, index)); }
    // The length is passed along, so text with embedded zero bytes arrives whole.
    static void Push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
};

template <>
struct Convert<std::string_view>
{
    static bool Match(lua_State* L, int index) { return Convert<std::string>::Match(L, index); }
    /// Valid while the argument stays on the stack, that is, for the call.
    static std::string_view Check(lua_State* L, int index) { return CheckString(L, index); }
    static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
};

template <>
struct Convert<const char*>
{
    static bool Match(lua_State* L, int index) { return Convert<std::string>::Match(L, index); }
    // Nil gives a null pointer, while an empty script string gives a pointer to an empty text. Lua
    // ends its strings with a zero, so the pointer works as a C string for as long as the argument
    // stays on the stack.
    static const char* Check(lua_State* L, int index) { return CheckString(L, index).data(); }
    static void Push(lua_State* L, const char* value)
    {
        if (value)
            lua_pushstring(L, value);
        else
            lua_pushnil(L);
    }
};

template <std::size_t N>
struct Convert<char[N]>
{
    // Literals are only ever pushed, so there is no Match or Check. lua_pushstring stops at the
    // first zero, so "abc", a char[4], gives three characters.
    static void Push(lua_State* L, const char (&value)[N]) { lua_pushstring(L, value); }
};

/// Byte arrays cross as strings.
template <ByteType B, class A>
struct Convert<std::vector<B, A>>
{
    static bool Match(lua_State* L, int index) { return Convert<std::string>::Match(L, index); }
    static std::vector<B, A> Check(lua_State* L, int index)
    {
        const std::string_view bytes = CheckString(L, index);
        const auto* first = reinterpret_cast<const B*>(bytes.data());
        // Nil arrives as an empty view with a null pointer; adding zero to it is valid and the
        // vector comes out empty.
        return std::vector<B, A>(first, first + bytes.size());
    }
    static void Push(lua_State* L, const std::vector<B, A>& value)
    {
        lua_pushlstring(L, reinterpret_cast<const char*>(value.data()), value.size());
    }
};

template <class T>
struct Convert<std::optional<T>>
{
    static bool Match(lua_State* L, int index) { return lua_isnoneornil(L, index) || Convert<T>::Match(L, index); }
    static std::optional<T> Check(lua_State* L, int index)
    {
        // Tested before T's own conversion, which may accept nil itself: for
        // std::optional<std::string>, nil gives nullopt and not an empty string.
        if (lua_isnoneornil(L, index))
            return std::nullopt;
        return Convert<T>::Check(L, index);
    }
    static void Push(lua_State* L, const std::optional<T>& value)
    {
        if (value)
            PushValue(L, *value);
        else
            lua_pushnil(L);
    }
};

/// Any script value.
template <>
struct Convert<ScriptRef>
{
    // Matches even a missing argument, so a parameter of this type never rules out a call.
    static bool Match(lua_State*, int) { return true; }
    static ScriptRef Check(lua_State* L, int index) { return ScriptRef::At(L, index); }
    static void Push(lua_State* L, const ScriptRef& value) { value.Push(L); }
};

template <>
struct Convert<ScriptTable>
{
    static bool Match(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE || lua_isnoneornil(L, index); }
    static ScriptTable Check(lua_State* L, int index)
    {
        // Reusing Match keeps the two in step: nil or a missing argument is let through to
        // ScriptTable::At, and anything else but a table is an argument error.
        if (!Match(L, index))
            ArgError(L, index, "table");
        return ScriptTable::At(L, index);
    }
    static void Push(lua_State* L, const ScriptTable& value) { value.Push(L); }
};

template <>
struct Convert<ScriptFunction>
{
    static bool Match(lua_State* L, int index)
    {
        // Only true functions match; a table made callable through `__call`, such as a class
        // table, does not.
        return lua_type(L, index) == LUA_TFUNCTION || lua_isnoneornil(L, index);
    }
    static ScriptFunction Check(lua_State* L, int index)
    {
        if (!Match(L, index))
            ArgError(L, index, "function");
        return ScriptFunction::At(L, index);
    }
    static void Push(lua_State* L, const ScriptFunction& value) { value.Push(L); }
};

template <>
struct Convert<ClassType>
{
    // Defined in Convert.cpp, since these need nothing from a template parameter.
    static bool Match(lua_State* L, int index);
    static ClassType Check(lua_State* L, int index);
    static void Push(lua_State* L, const ClassType& value);
};

} // namespace Engine::Lua

#include "lua/ConvertContainers.h"
#include "lua/ConvertObjects.h"

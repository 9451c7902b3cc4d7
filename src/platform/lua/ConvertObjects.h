#pragma once

// Part of lua/Convert.h, which includes it: host objects, shared objects, value records, vectors and callbacks.

#include "lua/Convert.h"

#include <memory>
#include <type_traits>

namespace Engine::Lua
{

template <EngineClass T>
struct Convert<T*>
{
    static bool Match(lua_State* L, int index) { return MatchEngine<T>(L, index, true); }
    /// Null for nil and for a destroyed object.
    static T* Check(lua_State* L, int index) { return EngineArgument<T>(L, index, true); }
    static void Push(lua_State* L, const T* value) { PushEngineObject(L, const_cast<T*>(value), StaticClassOf<T>(L)); }
};
template <EngineClass T>
struct Convert<const T*>
{
    static bool Match(lua_State* L, int index) { return MatchEngine<T>(L, index, true); }
    static const T* Check(lua_State* L, int index) { return EngineArgument<T>(L, index, true); }
    static void Push(lua_State* L, const T* value) { Convert<T*>::Push(L, value); }
};

template <class T>
struct Convert<Handle<T>>
{
    static bool Match(lua_State* L, int index) { return MatchEngine<T>(L, index, true); }
    static Handle<T> Check(lua_State* L, int index) { return Handle<T>(EngineArgument<T>(L, index, true)); }
    static void Push(lua_State* L, const Handle<T>& value) { Convert<T*>::Push(L, value.TryGet()); }
};

/// Shared objects; an engine object given as `Ref` is kept alive by its script value.
template <class T>
requires std::is_class_v<T>
struct Convert<std::shared_ptr<T>>
{
    static bool Match(lua_State* L, int index)
    {
        if constexpr (EngineClass<T>)
            return MatchEngine<T>(L, index, true);
        else
            return MatchObject(L, index, FindClass<T>(L), true);
    }
    static std::shared_ptr<T> Check(lua_State* L, int index)
    {
        if (lua_isnoneornil(L, index))
            return nullptr;
        T* object;
        if constexpr (EngineClass<T>)
            object = EngineArgument<T>(L, index, true);
        else
            object = static_cast<T*>(CheckObject(L, index, ClassOf<T>(L), false));
        const Box* box = ToBox(L, index);
        if (!object)
            return nullptr;
        if (!box->keep)
            ArgError(L, index, "shared object");
        return std::shared_ptr<T>(box->keep, object);
    }
    static void Push(lua_State* L, const std::shared_ptr<T>& value)
    {
        if constexpr (EngineClass<T>)
            PushEngineObject(L, value.get(), StaticClassOf<T>(L), value);
        else if (!value)
            lua_pushnil(L);
        else
            PushSharedObject(L, value, ClassOf<T>(L), DynamicType(*value), MostDerived(value.get()));
    }
};

/// Value records: a script value owns a copy, so writing its members changes that copy only.
template <RecordClass T>
struct Convert<T>
{
    static bool Match(lua_State* L, int index) { return MatchObject(L, index, FindClass<T>(L), false); }
    static T Check(lua_State* L, int index)
    {
        return *static_cast<const T*>(CheckObject(L, index, ClassOf<T>(L), false));
    }
    static void Push(lua_State* L, const T& value) { PushValueCopy(L, std::make_shared<T>(value), ClassOf<T>(L)); }
};

/// Vectors are value records; a table {x, y, ...} or {1, 2, ...} is accepted for one.
template <glm::length_t N, glm::qualifier Q>
struct Convert<glm::vec<N, float, Q>>
{
    using Vector = glm::vec<N, float, Q>;
    static bool Match(lua_State* L, int index)
    {
        return lua_type(L, index) == LUA_TTABLE || MatchObject(L, index, FindClass<Vector>(L), false);
    }
    static Vector Check(lua_State* L, int index)
    {
        if (lua_type(L, index) != LUA_TTABLE)
            return *static_cast<const Vector*>(CheckObject(L, index, ClassOf<Vector>(L), false));
        Vector value;
        if (!ReadVector(L, index, N, &value[0]))
            ArgError(L, index, "vector");
        return value;
    }
    static void Push(lua_State* L, const Vector& value)
    {
        PushValueCopy(L, std::make_shared<Vector>(value), ClassOf<Vector>(L));
    }
};

template <class Sig>
struct Convert<Callback<Sig>>
{
    static bool Match(lua_State* L, int index)
    {
        if (lua_type(L, index) == LUA_TFUNCTION || lua_isnoneornil(L, index))
            return true;
        // An add or remove table ({"+=", f}) also serves as a callback argument; its mark is ignored there, and
        // a table without a function is the argument's error once this signature is chosen.
        if (lua_type(L, index) == LUA_TTABLE)
            return true;
        const Box* box = ToBox(L, index);
        return box && box->cls == FindClass<Callback<Sig>>(L);
    }
    static Callback<Sig> Check(lua_State* L, int index)
    {
        Callback<Sig> callback;
        CheckDelegate(L, index, callback);
        return callback;
    }
    static void Push(lua_State* L, const Callback<Sig>& value) { PushCallback(L, value); }
};

} // namespace Engine::Lua

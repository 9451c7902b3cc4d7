#pragma once

#include "base/Event.h"
#include "lua/CallbackList.h"
#include "lua/Invoke.h"

#include <string_view>
#include <type_traits>

namespace Engine::Lua
{

template <class M>
struct FieldOf;
template <class V, class C>
struct FieldOf<V C::*>
{
    using type = V;
};

template <class F>
inline constexpr bool kFunctionPointer = std::is_pointer_v<F>&& std::is_function_v<std::remove_pointer_t<F>>;

/// Whether an accessor belongs to objects or to the class: member pointers and extension functions (the object
/// first) to objects; functions without the object and pointers to static variables to the class.
template <class F, std::size_t ObjectArity>
constexpr bool IsInstanceAccessor()
{
    if constexpr (std::is_member_pointer_v<F>)
        return true;
    else if constexpr (kFunctionPointer<F>)
        return FunctionTraits<F>::kArity == ObjectArity;
    else
        return false;
}

template <class T, class G>
int ReadProperty(lua_State* L, const Member& member, const G& getter)
{
    if constexpr (std::is_member_object_pointer_v<G>)
        return PushResult(L, SelfOf<T>(L, *member.owner)->*getter);
    else if constexpr (std::is_member_function_pointer_v<G>)
        return PushResult(L, (SelfOf<T>(L, *member.owner)->*getter)());
    else if constexpr (kFunctionPointer<G>)
    {
        if constexpr (FunctionTraits<G>::kArity == 0)
            return PushResult(L, getter());
        else
            return PushResult(
                L, getter(SelfArgument<typename FunctionTraits<G>::template Arg<0>>(SelfOf<T>(L, *member.owner))));
    }
    else
        return PushResult(L, *getter);
}

/// The value to write is at 3.
template <class T, class S>
void WriteProperty(lua_State* L, const Member& member, const S& setter)
{
    if constexpr (std::is_member_object_pointer_v<S>)
    {
        using V = const typename FieldOf<S>::type&;
        T* self = SelfOf<T>(L, *member.owner);
        typename Param<V>::Stored value = Param<V>::Get(L, 3);
        self->*setter = Param<V>::Pass(value);
    }
    else if constexpr (std::is_member_function_pointer_v<S>)
    {
        using V = typename FunctionTraits<S>::template Arg<0>;
        T* self = SelfOf<T>(L, *member.owner);
        typename Param<V>::Stored value = Param<V>::Get(L, 3);
        (self->*setter)(Param<V>::Pass(value));
    }
    else if constexpr (kFunctionPointer<S>)
    {
        if constexpr (FunctionTraits<S>::kArity == 1)
        {
            using V = typename FunctionTraits<S>::template Arg<0>;
            typename Param<V>::Stored value = Param<V>::Get(L, 3);
            setter(Param<V>::Pass(value));
        }
        else
        {
            using V = typename FunctionTraits<S>::template Arg<1>;
            T* self = SelfOf<T>(L, *member.owner);
            typename Param<V>::Stored value = Param<V>::Get(L, 3);
            setter(SelfArgument<typename FunctionTraits<S>::template Arg<0>>(self), Param<V>::Pass(value));
        }
    }
    else
    {
        using V = const std::remove_pointer_t<S>&;
        typename Param<V>::Stored value = Param<V>::Get(L, 3);
        *setter = Param<V>::Pass(value);
    }
}

template <class T, class G, class S>
struct PropertyAccess
{
    struct Pair
    {
        G getter;
        S setter;
    };

    static int Get(lua_State* L, const Member& member)
    {
        return ReadProperty<T>(L, member, member.bound.Load<Pair>().getter);
    }
    static int Set(lua_State* L, const Member& member)
    {
        WriteProperty<T>(L, member, member.bound.Load<Pair>().setter);
        return 0;
    }

    static Member Make(std::string_view name, G getter, S setter)
    {
        Member member;
        member.name = std::string(name);
        member.bound.Store(Pair{getter, setter});
        if constexpr (!std::is_null_pointer_v<G>)
            member.get = &Get;
        if constexpr (!std::is_null_pointer_v<S>)
            member.set = &Set;
        return member;
    }
};

/// Writing an event field: a function replaces its callbacks, {"+=", f} adds f, any other two-element table
/// removes its function, nil clears it, a host callback object is assigned as it is. The value is at 3.
template <class... A>
void ApplyDelegate(lua_State* L, Event<A...>& event)
{
    Callback<void(A...)> callback;
    switch (CheckDelegate(L, 3, callback))
    {
    case 1:
        event.Add(callback);
        break;
    case 2:
        event.Remove(callback);
        break;
    default:
        event.Set(callback);
        break;
    }
}

/// A field of one callback takes the same forms as an event: adding to a field that holds a callback makes it
/// hold both (a `CallbackList`), removing takes out the last occurrence of that callback.
template <class Sig>
void ApplyDelegate(lua_State* L, Callback<Sig>& field)
{
    Callback<Sig> callback;
    switch (CheckDelegate(L, 3, callback))
    {
    case 1:
        field = CallbackList<Sig>::Added(field, callback);
        break;
    case 2:
        field = CallbackList<Sig>::Removed(field, callback);
        break;
    default:
        field = callback;
        break;
    }
}

template <class T, class F>
struct EventAccess
{
    static int Set(lua_State* L, const Member& member)
    {
        const F field = member.bound.Load<F>();
        if constexpr (std::is_member_object_pointer_v<F>)
            ApplyDelegate(L, SelfOf<T>(L, *member.owner)->*field);
        else if constexpr (std::is_member_function_pointer_v<F>)
            ApplyDelegate(L, (SelfOf<T>(L, *member.owner)->*field)());
        else if constexpr (kFunctionPointer<F>)
            ApplyDelegate(L, field());
        else
            ApplyDelegate(L, *field);
        return 0;
    }

    static Member Make(std::string_view name, F field)
    {
        Member member;
        member.name = std::string(name);
        member.bound.Store(field);
        member.set = &Set;
        return member;
    }
};

} // namespace Engine::Lua

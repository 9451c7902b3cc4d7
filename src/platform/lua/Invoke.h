#pragma once

#include "lua/ClassInfo.h"
#include "lua/Convert.h"
#include "lua/Overload.h"
#include "lua/ParamName.h"

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Engine::Lua
{

/// How one declared parameter is read from the stack, handed to the host and, when in-out, returned.
template <class P>
struct Param
{
    using Value = std::remove_cvref_t<P>;
    /// Host objects taken by reference point into their script value; no copy is made.
    static constexpr bool kByPointer = HostClass<Value> && std::is_lvalue_reference_v<P>;
    /// A non-const reference to a plain value is in-out: the script passes it and gets it back after the result.
    static constexpr bool kInOut =
        std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> && !HostClass<Value>;
    static constexpr bool kFromScript = true;
    using Stored = std::conditional_t<kByPointer, Value*, Value>;

    static bool Match(lua_State* L, int index)
    {
        if constexpr (kByPointer && EngineClass<Value>)
            return MatchEngine<Value>(L, index, false);
        else if constexpr (kByPointer)
            return MatchObject(L, index, FindClass<Value>(L), false);
        else
            return Convert<Value>::Match(L, index);
    }
    static std::string Name(lua_State* L) { return ParamName<Value>(L); }
    static Stored Get(lua_State* L, int index)
    {
        if constexpr (kByPointer && EngineClass<Value>)
            return EngineArgument<Value>(L, index, false);
        else if constexpr (kByPointer)
            return static_cast<Value*>(CheckObject(L, index, ClassOf<Value>(L), false));
        else
            return Convert<Value>::Check(L, index);
    }
    static decltype(auto) Pass(Stored& stored)
    {
        if constexpr (kByPointer)
            return static_cast<P>(*stored);
        else if constexpr (std::is_lvalue_reference_v<P>)
            return static_cast<P>(stored);
        else
            return std::move(stored);
    }
};

template <class T>
struct Param<Out<T&>>
{
    static constexpr bool kByPointer = false;
    static constexpr bool kInOut = true;
    static constexpr bool kFromScript = false;
    using Stored = std::remove_cv_t<T>;

    static bool Match(lua_State*, int) { return true; }
    static std::string Name(lua_State*) { return {}; }
    static Stored Get(lua_State*, int) { return Stored{}; }
    static T& Pass(Stored& stored) { return stored; }
};

template <class T>
inline constexpr bool kTuple = false;
template <class... T>
inline constexpr bool kTuple<std::tuple<T...>> = true;

/// Pushes a result; a tuple gives one value per element. Returns the count.
template <class V>
int PushResult(lua_State* L, const V& value)
{
    if constexpr (kTuple<V>)
    {
        std::apply([L](const auto&... element) { (PushValue(L, element), ...); }, value);
        return static_cast<int>(std::tuple_size_v<V>);
    }
    else
    {
        PushValue(L, value);
        return 1;
    }
}

/// A parameter list as declared: where each parameter sits on the stack and how the call is made.
template <class... P>
struct Params
{
    static constexpr std::size_t kCount = sizeof...(P);
    static constexpr int kScriptCount = (0 + ... + (Param<P>::kFromScript ? 1 : 0));
    static constexpr int kOutCount = (0 + ... + (Param<P>::kInOut ? 1 : 0));
    static constexpr std::array<int, kCount> kOffsets = []
    {
        std::array<int, kCount> offsets{};
        if constexpr (kCount > 0)
        {
            int next = 0;
            std::size_t i = 0;
            ((offsets[i++] = Param<P>::kFromScript ? next++ : 0), ...);
        }
        return offsets;
    }();
    using Sequence = std::index_sequence_for<P...>;

    template <std::size_t... I>
    static bool Match(lua_State* L, int first, std::index_sequence<I...>)
    {
        (void)L;
        (void)first;
        return (true && ... && Param<P>::Match(L, first + kOffsets[I]));
    }

    template <std::size_t... I>
    static Signature::Fit Explain(lua_State* L, int first, std::index_sequence<I...>)
    {
        (void)L;
        (void)first;
        Signature::Fit fit;
        (ExplainOne<P>(L, first + kOffsets[I], fit), ...);
        return fit;
    }
    template <class Q>
    static void ExplainOne(lua_State* L, int index, Signature::Fit& fit)
    {
        if constexpr (Param<Q>::kFromScript)
        {
            std::string name = Param<Q>::Name(L);
            if (!fit.mismatch && !Param<Q>::Match(L, index))
            {
                fit.mismatch = index;
                fit.expected = name;
            }
            fit.parameters += fit.parameters.empty() ? name : ", " + name;
        }
    }

    /// Reads the arguments from `first` on, calls `target` with them, pushes its result and then the in-out
    /// values. Returns how many values it pushed.
    template <class R, class Target, std::size_t... I>
    static int Run(lua_State* L, int first, Target&& target, std::index_sequence<I...>)
    {
        (void)first;
        std::tuple<typename Param<P>::Stored...> arguments{Param<P>::Get(L, first + kOffsets[I])...};
        (void)arguments;
        int count = 0;
        if constexpr (std::is_void_v<R>)
            target(Param<P>::Pass(std::get<I>(arguments))...);
        else
            count = PushResult(L, target(Param<P>::Pass(std::get<I>(arguments))...));
        (PushOut<P>(L, std::get<I>(arguments)), ...);
        return count + kOutCount;
    }

    template <class Q>
    static void PushOut(lua_State* L, const typename Param<Q>::Stored& stored)
    {
        if constexpr (Param<Q>::kInOut)
            PushValue(L, stored);
    }
};

/// The object at 1 as T, for an instance member registered on T's class `owner`.
template <class T>
T* SelfOf(lua_State* L, const ClassInfo& owner)
{
    void* pointer = SelfAs(L, owner);
    if constexpr (EngineClass<T>)
        return static_cast<T*>(static_cast<Object*>(pointer));
    else
        return static_cast<T*>(pointer);
}

/// Hands the object to the first parameter of an extension function, by pointer or by reference.
template <class S, class T>
decltype(auto) SelfArgument(T* self)
{
    if constexpr (std::is_pointer_v<S>)
        return static_cast<S>(self);
    else
        return static_cast<S>(*self);
}

/// The invoker and matcher of one bound function on class T. Constructors (factories) find their arguments
/// after the class table, instance methods after the object.
template <class T, class B, bool IsFactory = false>
struct Binding;

template <class T, class F, bool E, class... P, bool IsFactory>
struct Binding<T, Bound<F, E, P...>, IsFactory>
{
    using Traits = FunctionTraits<F>;
    using Args = Params<P...>;
    static constexpr bool kInstance = Traits::kMember || E;
    static constexpr int kFirst = kInstance || IsFactory ? 2 : 1;
    static constexpr int kArgc = Args::kScriptCount + kFirst - 1;

    static int Invoke(lua_State* L, const Signature& signature, const ClassInfo& owner)
    {
        const F function = signature.function.Load<F>();
        using R = typename Traits::Result;
        if constexpr (Traits::kMember)
        {
            T* self = SelfOf<T>(L, owner);
            return Args::template Run<R>(
                L, kFirst,
                [&](auto&&... a) -> decltype(auto) { return (self->*function)(std::forward<decltype(a)>(a)...); },
                typename Args::Sequence{});
        }
        else if constexpr (E)
        {
            T* self = SelfOf<T>(L, owner);
            using S = typename Traits::template Arg<0>;
            return Args::template Run<R>(
                L, kFirst,
                [&](auto&&... a) -> decltype(auto)
                { return function(SelfArgument<S>(self), std::forward<decltype(a)>(a)...); },
                typename Args::Sequence{});
        }
        else
        {
            return Args::template Run<R>(
                L, kFirst, [&](auto&&... a) -> decltype(auto) { return function(std::forward<decltype(a)>(a)...); },
                typename Args::Sequence{});
        }
    }

    static bool Match(lua_State* L) { return Args::Match(L, kFirst, typename Args::Sequence{}); }
    static Signature::Fit Explain(lua_State* L) { return Args::Explain(L, kFirst, typename Args::Sequence{}); }

    static Signature Make(F function)
    {
        Signature signature;
        signature.invoke = &Invoke;
        signature.match = &Match;
        signature.explain = &Explain;
        signature.argc = kArgc;
        signature.function.Store(function);
        return signature;
    }
};

/// `Constructor<A...>()`: a shared object made with those arguments.
template <class T, class... A>
struct Construction
{
    static_assert(!EngineClass<T>, "engine objects are made by a factory: Constructor(&Make)");
    using Args = Params<A...>;

    static int Invoke(lua_State* L, const Signature&, const ClassInfo&)
    {
        return Args::template Run<std::shared_ptr<T>>(
            L, 2, [](auto&&... a) { return Build(std::forward<decltype(a)>(a)...); }, typename Args::Sequence{});
    }
    static bool Match(lua_State* L) { return Args::Match(L, 2, typename Args::Sequence{}); }
    static Signature::Fit Explain(lua_State* L) { return Args::Explain(L, 2, typename Args::Sequence{}); }

    /// A record without a constructor of its own is filled member by member (not every compiler lets
    /// `make_shared` do that yet).
    template <class... V>
    static std::shared_ptr<T> Build(V&&... values)
    {
        if constexpr (std::is_constructible_v<T, V&&...>)
            return std::make_shared<T>(std::forward<V>(values)...);
        else
            return std::make_shared<T>(T{std::forward<V>(values)...});
    }

    static Signature Make()
    {
        Signature signature;
        signature.invoke = &Invoke;
        signature.match = &Match;
        signature.explain = &Explain;
        signature.argc = Args::kScriptCount + 1;
        return signature;
    }
};

} // namespace Engine::Lua

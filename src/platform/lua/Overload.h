#pragma once

#include <cstddef>
#include <tuple>

namespace Engine::Lua
{

/// Marks an out parameter in `Overload<...>`: scripts do not pass it; its value comes back after the result.
template <class T>
struct Out;
template <class T>
struct Out<T&>
{
};

template <class P>
struct Unmark
{
    using type = P;
};
template <class T>
struct Unmark<Out<T&>>
{
    using type = T&;
};
template <class P>
using Unmarked = typename Unmark<P>::type;

template <class F>
struct FunctionTraits;
template <class R, class C, class... P>
struct FunctionTraits<R (C::*)(P...)>
{
    using Result = R;
    static constexpr bool kMember = true;
    static constexpr std::size_t kArity = sizeof...(P);
    template <std::size_t I>
    using Arg = std::tuple_element_t<I, std::tuple<P...>>;
};
template <class R, class C, class... P>
struct FunctionTraits<R (C::*)(P...) const> : FunctionTraits<R (C::*)(P...)>
{
};
template <class R, class C, class... P>
struct FunctionTraits<R (C::*)(P...) noexcept> : FunctionTraits<R (C::*)(P...)>
{
};
template <class R, class C, class... P>
struct FunctionTraits<R (C::*)(P...) const noexcept> : FunctionTraits<R (C::*)(P...)>
{
};
template <class R, class... P>
struct FunctionTraits<R (*)(P...)>
{
    using Result = R;
    static constexpr bool kMember = false;
    static constexpr std::size_t kArity = sizeof...(P);
    template <std::size_t I>
    using Arg = std::tuple_element_t<I, std::tuple<P...>>;
};
template <class R, class... P>
struct FunctionTraits<R (*)(P...) noexcept> : FunctionTraits<R (*)(P...)>
{
};

/// A function as a binding declares it: the pointer and its parameters (with `Out` marks). An extension is a free
/// function that scripts call as an instance method, its first parameter being the object.
template <class F, bool IsExtension, class... P>
struct Bound
{
    F function;
};

template <class F>
struct BoundOf;
template <class R, class C, class... P>
struct BoundOf<R (C::*)(P...)>
{
    using type = Bound<R (C::*)(P...), false, P...>;
};
template <class R, class C, class... P>
struct BoundOf<R (C::*)(P...) const>
{
    using type = Bound<R (C::*)(P...) const, false, P...>;
};
template <class R, class C, class... P>
struct BoundOf<R (C::*)(P...) noexcept> : BoundOf<R (C::*)(P...)>
{
};
template <class R, class C, class... P>
struct BoundOf<R (C::*)(P...) const noexcept> : BoundOf<R (C::*)(P...) const>
{
};
template <class R, class... P>
struct BoundOf<R (*)(P...)>
{
    using type = Bound<R (*)(P...), false, P...>;
};
template <class R, class... P>
struct BoundOf<R (*)(P...) noexcept> : BoundOf<R (*)(P...)>
{
};

template <class F>
auto MakeBound(F function)
{
    if constexpr (requires { typename BoundOf<F>::type; })
        return typename BoundOf<F>::type{function};
    else
        return MakeBound(+function); // a lambda without captures
}
template <class F, bool E, class... P>
Bound<F, E, P...> MakeBound(Bound<F, E, P...> bound)
{
    return bound;
}

/// Picks one of several overloads by its parameters: `Overload<int, float>(&UITableView::JumpTo)`. An out
/// parameter is written `Out<int&>`. The parameters are fixed before the function is looked at, so that the
/// overload set is filtered by them.
template <class... A>
struct OverloadOf
{
    template <class R, class C>
    Bound<R (C::*)(Unmarked<A>...), false, A...> operator()(R (C::*function)(Unmarked<A>...)) const
    {
        return {function};
    }
    template <class R, class C>
    Bound<R (C::*)(Unmarked<A>...) const, false, A...> operator()(R (C::*function)(Unmarked<A>...) const) const
    {
        return {function};
    }
    template <class R>
    Bound<R (*)(Unmarked<A>...), false, A...> operator()(R (*function)(Unmarked<A>...)) const
    {
        return {function};
    }
};
template <class... A>
inline constexpr OverloadOf<A...> Overload{};

template <class R, class S, class... P>
Bound<R (*)(S, P...), true, P...> Extension(R (*function)(S, P...))
{
    return {function};
}

} // namespace Engine::Lua

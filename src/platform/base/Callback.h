#pragma once

#include "base/Failure.h"
#include "base/Handle.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class Signature>
class Callback;

/// A callable with identity. Two callbacks are equal when they call the same method on the same object, or
/// when they come from one target (copies of a callback made from a lambda, or the one callback that a script
/// function is adapted to). Equality and hashing let the scheduler and the events find a callback again.
/// Copies share their target; calling an empty callback is a null-reference failure.
template <class R, class... Args>
class Callback<R(Args...)>
{
public:
    /// What a callback calls; subclasses decide what counts as the same target.
    class Target
    {
    public:
        virtual ~Target() = default;
        virtual R Invoke(Args... args) = 0;
        virtual bool Same(const Target& other) const noexcept { return this == &other; }
        virtual std::size_t Hash() const noexcept { return std::hash<const void*>{}(this); }
    };

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}
    explicit Callback(std::shared_ptr<Target> target) noexcept : m_Target(std::move(target)) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F function)
        : m_Target(std::make_shared<FunctionTarget<std::decay_t<F>>>(std::move(function)))
    {
    }

    /// Calls `method` on `object`; equal to every other callback of the same object and method. An engine object
    /// is held by handle, so the callback fails with a null reference after the object's end instead of dangling.
    template <class T>
    static Callback Bind(T& object, R (T::*method)(Args...))
    {
        return Callback(std::make_shared<MemberTarget<T>>(object, method));
    }

    R operator()(Args... args) const
    {
        if (!m_Target)
            throw NullReferenceFailure("the callback is empty");
        return m_Target->Invoke(std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return m_Target != nullptr; }
    const std::shared_ptr<Target>& target() const noexcept { return m_Target; }

    friend bool operator==(const Callback& a, const Callback& b) noexcept
    {
        if (a.m_Target == b.m_Target)
            return true;
        return a.m_Target && b.m_Target && a.m_Target->Same(*b.m_Target);
    }

    std::size_t Hash() const noexcept { return m_Target ? m_Target->Hash() : 0; }

private:
    template <class F>
    class FunctionTarget final : public Target
    {
    public:
        explicit FunctionTarget(F function) : m_Function(std::move(function)) {}
        R Invoke(Args... args) override { return std::invoke(m_Function, std::forward<Args>(args)...); }

    private:
        F m_Function;
    };

    template <class T>
    class MemberTarget final : public Target
    {
        static constexpr bool kEngineObject = std::is_base_of_v<Object, T>;
        using Holder = std::conditional_t<kEngineObject, Handle<T>, T*>;

    public:
        MemberTarget(T& object, R (T::*method)(Args...)) : m_Object(&object), m_Address(&object), m_Method(method) {}

        R Invoke(Args... args) override
        {
            if constexpr (kEngineObject)
                return (m_Object.Get().*m_Method)(std::forward<Args>(args)...);
            else
                return (m_Object->*m_Method)(std::forward<Args>(args)...);
        }
        bool Same(const Target& other) const noexcept override
        {
            const auto* member = dynamic_cast<const MemberTarget*>(&other);
            return member && member->m_Address == m_Address && member->m_Method == m_Method;
        }
        std::size_t Hash() const noexcept override { return std::hash<const void*>{}(m_Address); }

    private:
        Holder m_Object;
        const void* m_Address;
        R (T::*m_Method)(Args...);
    };

    std::shared_ptr<Target> m_Target;
};

} // namespace Engine

template <class Signature>
struct std::hash<Engine::Callback<Signature>>
{
    std::size_t operator()(const Engine::Callback<Signature>& callback) const noexcept { return callback.Hash(); }
};

#pragma once

#include "base/Failure.h"
#include "base/Object.h"

#include <functional>
#include <type_traits>

namespace Engine
{

/// A reference to an engine object that owns nothing. It tests false once the target is destroyed, and using it
/// then is a null-reference failure. Scripts and every other non-owner hold scene objects and components this
/// way. Main thread only.
template <class T>
class Handle
{
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}
    Handle(T* target) : m_Life(target ? target->AcquireLife() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : Handle(other.TryGet()) {}
    Handle(const Handle& other) noexcept : m_Life(other.m_Life)
    {
        if (m_Life)
            ++m_Life->handles;
    }
    Handle(Handle&& other) noexcept : m_Life(other.m_Life) { other.m_Life = nullptr; }
    Handle& operator=(Handle other) noexcept
    {
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~Handle() { Object::ReleaseLife(m_Life); }

    explicit operator bool() const noexcept { return TryGet() != nullptr; }

    /// The target, or null when it is gone.
    T* TryGet() const noexcept
    {
        // Checked here rather than on the class, so that a class may hold handles to its own kind.
        static_assert(std::is_base_of_v<Object, T>, "Handle targets engine objects");
        return m_Life ? static_cast<T*>(m_Life->target) : nullptr;
    }

    /// The target; a null-reference failure when it is gone.
    T& Get() const
    {
        T* target = TryGet();
        if (!target)
            throw NullReferenceFailure(m_Life ? "The object has been destroyed but you are still trying to access it"
                                              : "Object reference not set to an instance of an object");
        return *target;
    }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    /// Identity of the target as it was set, also after its end (two handles to one object stay equal).
    const void* Identity() const noexcept { return m_Life; }
    friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.m_Life == b.m_Life; }

private:
    Detail::Life* m_Life = nullptr;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>>
{
    std::size_t operator()(const Engine::Handle<T>& handle) const noexcept
    {
        return std::hash<const void*>{}(handle.Identity());
    }
};

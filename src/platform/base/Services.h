#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine
{

/// Holds the state of the static services (scheduler, log hook, script host, ...) for one running player.
/// A service's state is made at its first use through `Get<T>()` and destroyed with the host, in the reverse
/// order of creation, so a later service may rely on an earlier one while it is torn down.
///
/// Exactly one host is current at a time: the newest one alive. The player owns one; a test makes a fresh
/// player (or a bare host) and gets fresh services. Main thread only.
class ServiceHost
{
public:
    ServiceHost();
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    /// The current host; a failure when none is alive.
    static ServiceHost& Current();
    static bool Exists() noexcept;

    /// The state of service T in this host, made with T's default constructor at first use.
    template <class T>
    T& Get()
    {
        const std::size_t index = SlotIndex<T>();
        if (index < m_Slots.size() && m_Slots[index])
            return *static_cast<T*>(m_Slots[index].get());
        return Make<T>(index);
    }

    /// The state of service T if it was made, else null. Never creates it.
    template <class T>
    T* Find() noexcept
    {
        const std::size_t index = SlotIndex<T>();
        return index < m_Slots.size() ? static_cast<T*>(m_Slots[index].get()) : nullptr;
    }

private:
    struct SlotDeleter
    {
        void (*destroy)(void*) = nullptr;
        void operator()(void* p) const noexcept { destroy(p); }
    };
    using SlotPtr = std::unique_ptr<void, SlotDeleter>;

    static std::size_t NextSlotIndex() noexcept;
    template <class T>
    static std::size_t SlotIndex() noexcept
    {
        static const std::size_t index = NextSlotIndex();
        return index;
    }

    template <class T>
    T& Make(std::size_t index)
    {
        if (index >= m_Slots.size())
            m_Slots.resize(index + 1);
        auto* value = new T();
        m_Slots[index] = SlotPtr(value, SlotDeleter{[](void* p)
                                                    {
                                                        delete static_cast<T*>(p);
                                                    }});
        m_Order.push_back(index);
        return *value;
    }

    std::vector<SlotPtr> m_Slots;
    std::vector<std::size_t> m_Order;
    ServiceHost* m_Previous = nullptr;
};

/// Shorthand for `ServiceHost::Current().Get<T>()`.
template <class T>
T& Service()
{
    return ServiceHost::Current().Get<T>();
}

} // namespace Engine

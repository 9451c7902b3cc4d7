#pragma once

#include "base/Failure.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Velk
{

/// A first-in first-out queue on one ring of slots that doubles when full and never shrinks, so that a queue
/// in steady use allocates nothing (a deque gives its blocks back as it moves on). Main thread only.
template <class T>
class RingQueue
{
public:
    bool Empty() const noexcept { return m_Count == 0; }

    void Push(T value)
    {
        if (m_Count == m_Slots.size())
            Grow();
        m_Slots[(m_Head + m_Count) % m_Slots.size()] = std::move(value);
        ++m_Count;
    }

    /// The oldest value; an invalid-operation failure when the queue is empty.
    const T& Front() const
    {
        if (m_Count == 0)
            throw Engine::InvalidOperationFailure();
        return m_Slots[m_Head];
    }

    T Pop()
    {
        Front();
        T value = std::exchange(m_Slots[m_Head], T{});
        m_Head = (m_Head + 1) % m_Slots.size();
        --m_Count;
        return value;
    }

private:
    void Grow()
    {
        std::vector<T> slots(m_Slots.empty() ? 8 : m_Slots.size() * 2);
        for (std::size_t i = 0; i < m_Count; ++i)
            slots[i] = std::move(m_Slots[(m_Head + i) % m_Slots.size()]);
        m_Slots = std::move(slots);
        m_Head = 0;
    }

    std::vector<T> m_Slots;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};

} // namespace Velk

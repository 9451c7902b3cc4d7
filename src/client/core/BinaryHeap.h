#pragma once

#include "base/Callback.h"
#include "base/Failure.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace Velk
{

/// A min-heap ordered by a comparison callback; the scheduler keeps its due tasks in two of them. It is 1-based:
/// slot 0 stays empty and the elements sit in slots 1 to `count()`. A comparison below zero puts its first argument
/// before its second; without a comparison every pair counts as equal. `Remove` and `Contains` search linearly and
/// compare elements with `==`. The comparison must not edit the heap. Main thread only.
template <class T>
class BinaryHeap
{
public:
    using Comparison = Engine::Callback<int(const T&, const T&)>;

    explicit BinaryHeap(Comparison comparison = nullptr) : m_Elements(1), m_Comparison(std::move(comparison)) {}

    int count() const noexcept { return m_Count; }

    void Insert(T element)
    {
        // The storage doubles when full, so that inserting in steady state allocates nothing.
        if (static_cast<std::size_t>(m_Count) + 1 == m_Elements.size())
            m_Elements.resize(m_Elements.size() * 2);
        ++m_Count;
        m_Elements[m_Count] = std::move(element);
        SiftUp(m_Count);
    }

    /// The first element; an invalid-operation failure when the heap is empty.
    const T& Peek() const
    {
        if (m_Count == 0)
            throw Engine::InvalidOperationFailure();
        return m_Elements[1];
    }

    T Pop()
    {
        Peek();
        return TakeAt(1);
    }

    /// Takes out the element in slot `index` (1 to `count()`).
    void RemoveAt(int index)
    {
        CheckIndex("RemoveAt", index);
        TakeAt(index);
    }

    /// Moves the element in slot `index` (1 to `count()`) to its place again after its order changed, say to a
    /// later due time: cheaper than taking it out and inserting it again.
    void Resift(int index)
    {
        CheckIndex("Resift", index);
        if (index > 1 && Compare(m_Elements[index], m_Elements[index / 2]) < 0)
            SiftUp(index);
        else
            SiftDown(index);
    }

    /// Takes out the first slot equal to `element`; nothing when there is none.
    void Remove(const T& element)
    {
        const int index = Find(element);
        if (index != 0)
            TakeAt(index);
    }

    bool Contains(const T& element) const { return Find(element) != 0; }

    /// Empties the heap; the storage keeps its size.
    void Clear()
    {
        std::fill(m_Elements.begin(), m_Elements.end(), T{});
        m_Count = 0;
    }

private:
    void CheckIndex(const char* operation, int index) const
    {
        if (index < 1 || index > m_Count)
            throw Engine::ArgumentOutOfRangeFailure(
                fmt::format("BinaryHeap.{}: index {} lies outside 1 to {}", operation, index, m_Count));
    }

    int Compare(const T& a, const T& b) const { return m_Comparison ? m_Comparison(a, b) : 0; }

    int Find(const T& element) const
    {
        for (int i = 1; i <= m_Count; ++i)
            if (m_Elements[i] == element)
                return i;
        return 0;
    }

    // The last element fills the gap and moves up or down from there; the first slot only ever moves down.
    T TakeAt(int index)
    {
        T taken = std::move(m_Elements[index]);
        if (index != m_Count)
            m_Elements[index] = std::move(m_Elements[m_Count]);
        m_Elements[m_Count] = T{};
        --m_Count;
        if (m_Count == 0 || index > m_Count)
            return taken;
        if (index == 1)
        {
            SiftDown(1);
            return taken;
        }
        const int order = Compare(m_Elements[index], m_Elements[index / 2]);
        if (order < 0)
            SiftUp(index);
        else if (order > 0)
            SiftDown(index);
        return taken;
    }

    void SiftUp(int index)
    {
        T element = std::move(m_Elements[index]);
        while (index > 1 && Compare(element, m_Elements[index / 2]) < 0)
        {
            m_Elements[index] = std::move(m_Elements[index / 2]);
            index /= 2;
        }
        m_Elements[index] = std::move(element);
    }

    // The right child is taken only when it is strictly smaller than the left one.
    void SiftDown(int index)
    {
        T element = std::move(m_Elements[index]);
        for (int child = index * 2; child <= m_Count; child = index * 2)
        {
            if (child < m_Count && Compare(m_Elements[child + 1], m_Elements[child]) < 0)
                ++child;
            if (Compare(m_Elements[child], element) >= 0)
                break;
            m_Elements[index] = std::move(m_Elements[child]);
            index = child;
        }
        m_Elements[index] = std::move(element);
    }

    int m_Count = 0;
    std::vector<T> m_Elements;
    Comparison m_Comparison;
};

} // namespace Velk

#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine
{

/// A multicast list of callbacks. Adding appends; removing takes out the last occurrence of an equal callback;
/// `Set` replaces the whole list. An invocation runs over the list as it stood when it began, so a handler may
/// add, remove or clear handlers (changes count from the next invocation) and may destroy the event's owner.
/// Raising allocates nothing; editing copies the list. Main thread only.
template <class... Args>
class Event
{
public:
    using Handler = Callback<void(Args...)>;

    void Add(Handler handler)
    {
        if (!handler)
            return;
        auto list = Copy();
        list->push_back(std::move(handler));
        m_List = std::move(list);
    }

    /// False when no equal handler was listed.
    bool Remove(const Handler& handler)
    {
        if (!m_List)
            return false;
        auto found = std::find(m_List->rbegin(), m_List->rend(), handler);
        if (found == m_List->rend())
            return false;
        auto list = Copy();
        list->erase(list->begin() + (std::distance(found, m_List->rend()) - 1));
        m_List = list->empty() ? nullptr : std::move(list);
        return true;
    }

    /// Replaces every handler with this one; an empty handler clears the list.
    void Set(Handler handler)
    {
        m_List = nullptr;
        Add(std::move(handler));
    }

    void Clear() noexcept { m_List = nullptr; }

    bool Empty() const noexcept { return !m_List; }
    std::size_t Count() const noexcept { return m_List ? m_List->size() : 0; }
    bool Contains(const Handler& handler) const
    {
        return m_List && std::find(m_List->begin(), m_List->end(), handler) != m_List->end();
    }

    /// Raises every handler in order. A failure of one handler stops the invocation and reaches the caller.
    void Invoke(Args... args) const
    {
        const auto snapshot = m_List; // keeps the list alive while handlers edit or destroy the event
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            handler(args...);
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<List> Copy() const { return m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>(); }

    std::shared_ptr<const List> m_List;
};

} // namespace Engine

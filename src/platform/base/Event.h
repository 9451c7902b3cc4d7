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
/// Raising allocates nothing; editing copies the list only while an invocation runs over it, so building a long
/// list handler by handler stays linear. Main thread only.
template <class... Args>
class Event
{
public:
    using Handler = Callback<void(Args...)>;

    void Add(Handler handler)
    {
        if (!handler)
            return;
        Writable().push_back(std::move(handler));
    }

    /// False when no equal handler was listed.
    bool Remove(const Handler& handler)
    {
        if (!m_List)
            return false;
        auto found = std::find(m_List->rbegin(), m_List->rend(), handler);
        if (found == m_List->rend())
            return false;
        const auto at = std::distance(found, m_List->rend()) - 1;
        List& list = Writable();
        list.erase(list.begin() + at);
        if (list.empty())
            m_List = nullptr;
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
        const std::shared_ptr<const List> snapshot = m_List; // kept alive and unedited while handlers run
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            handler(args...);
    }

private:
    using List = std::vector<Handler>;

    /// The list to edit: the current one while nothing else holds it, else a copy, so that a running invocation
    /// keeps walking the list as it stood.
    List& Writable()
    {
        if (!m_List)
            m_List = std::make_shared<List>();
        else if (m_List.use_count() > 1)
            m_List = std::make_shared<List>(*m_List);
        return *m_List;
    }

    std::shared_ptr<List> m_List;
};

} // namespace Engine

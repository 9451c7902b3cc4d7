#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Lua
{

/// What a field that holds one callback holds once a script has added a second to it with {"+=", f}: the
/// callbacks in the order they were added, called in that order, the last one's result being the result. A list
/// is never edited: each addition or removal makes a new one, so host code that copied the field before a
/// handler edited it goes on calling the list it copied.
template <class Sig>
class CallbackList;

template <class R, class... A>
class CallbackList<R(A...)> final : public Callback<R(A...)>::Target,
                                    public std::enable_shared_from_this<CallbackList<R(A...)>>
{
public:
    using Type = Callback<R(A...)>;

    /// The callbacks of `field`: none, the one it holds, or those of the list it holds.
    static std::vector<Type> PartsOf(const Type& field)
    {
        if (!field)
            return {};
        if (const auto* list = dynamic_cast<const CallbackList*>(field.target().get()))
            return list->m_Parts;
        return {field};
    }

    /// `field` with `callback` appended.
    static Type Added(const Type& field, const Type& callback)
    {
        std::vector<Type> parts = PartsOf(field);
        parts.push_back(callback);
        return Of(std::move(parts));
    }

    /// `field` without the last occurrence of `callback`; `field` itself when it holds none.
    static Type Removed(const Type& field, const Type& callback)
    {
        std::vector<Type> parts = PartsOf(field);
        const auto found = std::find(parts.rbegin(), parts.rend(), callback);
        if (found == parts.rend())
            return field;
        parts.erase(std::next(found).base());
        return Of(std::move(parts));
    }

    explicit CallbackList(std::vector<Type> parts) : m_Parts(std::move(parts)) {}

    R Invoke(A... args) override
    {
        // Held for the walk: a handler may rewrite the field that holds this list, which is never edited itself.
        const auto self = this->shared_from_this();
        const std::size_t last = m_Parts.size() - 1;
        for (std::size_t i = 0; i < last; ++i)
            m_Parts[i](args...);
        return m_Parts[last](args...);
    }

private:
    static Type Of(std::vector<Type> parts)
    {
        if (parts.empty())
            return {};
        if (parts.size() == 1)
            return parts.front();
        return Type(std::make_shared<CallbackList>(std::move(parts)));
    }

    const std::vector<Type> m_Parts;
};

} // namespace Engine::Lua

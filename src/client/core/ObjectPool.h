#pragma once

#include "base/Callback.h"
#include "base/Failure.h"
#include "client/core/Disposable.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace Velk
{

/// An unbounded pool of reusable objects. `Get` hands out the object returned last, or a new one from the create
/// callback; `Release` takes one back, and a second release of a free object is ignored (no callback, no second
/// copy). T is how the objects are held, usually a `Ref`: free objects belong to the pool, objects that are out
/// are not tracked. Disposing drops the free objects without callbacks. In steady use (objects going out and back)
/// the pool allocates nothing. Main thread only; the callbacks may use the pool again.
template <class T>
class ObjectPool : public Disposable
{
public:
    using Create = Engine::Callback<T()>;
    using Hook = Engine::Callback<void(const T&)>;

    explicit ObjectPool(Create create) : ObjectPool(std::move(create), nullptr, nullptr) {}

    /// `onGet` runs on every take, `onRelease` on every accepted return; either may be empty.
    ObjectPool(Create create, Hook onGet, Hook onRelease)
        : m_ActionOnCreate(std::move(create)), m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease))
    {
        if (!m_ActionOnCreate)
            throw Engine::ArgumentFailure("ObjectPool: the create callback is empty");
    }

    T Get()
    {
        T object = m_Stack.empty() ? m_ActionOnCreate() : TakeFree();
        if (m_ActionOnGet)
            m_ActionOnGet(object);
        return object;
    }

    void Release(const T& object)
    {
        if (m_HashSet.contains(object))
            return;
        MarkFree(object);
        if (m_ActionOnRelease)
            m_ActionOnRelease(object);
        m_Stack.push_back(object);
    }

protected:
    void DisposeManagedObjects() override
    {
        m_Stack.clear();
        m_HashSet.clear();
    }

private:
    using Set = std::unordered_set<T>;

    T TakeFree()
    {
        T object = std::move(m_Stack.back());
        m_Stack.pop_back();
        auto node = m_HashSet.extract(object);
        if (node)
        {
            // The node is kept for the next release, empty so that it does not keep the object alive.
            node.value() = T{};
            m_SpareNodes.push_back(std::move(node));
        }
        return object;
    }

    void MarkFree(const T& object)
    {
        if (m_SpareNodes.empty())
        {
            m_HashSet.insert(object);
            return;
        }
        auto node = std::move(m_SpareNodes.back());
        m_SpareNodes.pop_back();
        node.value() = object;
        m_HashSet.insert(std::move(node));
    }

    std::vector<T> m_Stack;
    Set m_HashSet;
    std::vector<typename Set::node_type> m_SpareNodes;
    Create m_ActionOnCreate;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
};

} // namespace Velk

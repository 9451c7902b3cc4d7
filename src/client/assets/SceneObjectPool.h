#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "client/core/Disposable.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <map>
#include <string>
#include <vector>

/// Keeps copies of object templates, one stack per asset path, under a hidden container kept across scene
/// loads, so that scripts can borrow and return scene objects instead of making and destroying them. The
/// template itself is never lent. An object returned twice is pooled once, and a pooled object that was destroyed
/// meanwhile is never lent. Disposing destroys the container with everything in it. Main thread only.
class SceneObjectPool : public Velk::Disposable
{
public:
    using Reset = Engine::Callback<void(Engine::SceneObject*)>;
    class PoolObject;

    explicit SceneObjectPool(const std::string& name);
    ~SceneObjectPool() override;

    /// A returned copy, or a new one, of the template at `path`; null when the template does not load.
    Engine::SceneObject* BorrowObject(const std::string& path);
    Engine::SceneObject* BorrowObject(const std::string& path, const Reset& onReset);
    /// Takes back an object that this pool lent; anything else is destroyed.
    void ReturnObject(Engine::SceneObject* object);

    Engine::SceneObject* container() const { return m_ObjectContainer.TryGet(); }

protected:
    void DisposeManagedObjects() override;

private:
    struct Stack
    {
        Engine::Ref<Engine::Template> stored;
        std::vector<Engine::Handle<Engine::SceneObject>> returned;
    };
    Engine::Handle<Engine::SceneObject> m_ObjectContainer;
    std::map<std::string, Stack> m_AssetObjects;
};

/// The mark on every copy the pool made: the asset path it was borrowed under.
class SceneObjectPool::PoolObject : public Engine::Component
{
public:
    std::string key;
};

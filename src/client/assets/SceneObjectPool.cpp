/*
 * Lends copies of templates by asset path and takes them back for reuse. The first borrow of a
 * path loads its template into a stack. The mark put on each new copy carries that path, which is
 * how a returned object finds its stack again.
 */
#include "client/assets/SceneObjectPool.h"

#include "client/assets/Assets.h"
#include "scene/Instantiate.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <algorithm>

SceneObjectPool::SceneObjectPool(const std::string& name)
{
    Engine::SceneObject& container = Engine::SceneObject::Create("#ObjectPool#" + name);
    container.SetActive(false);
    container.DontDestroyOnLoad();
    m_ObjectContainer = &container;
}

SceneObjectPool::~SceneObjectPool() = default;

Engine::SceneObject* SceneObjectPool::BorrowObject(const std::string& path)
{
    return BorrowObject(path, Reset());
}

Engine::SceneObject* SceneObjectPool::BorrowObject(const std::string& path, const Reset& onReset)
{
    auto found = m_AssetObjects.find(path);
    if (found == m_AssetObjects.end())
    {
        auto stored = Assets::LoadAsset<Engine::Template>(path);
        if (!stored)
            return nullptr;
        found = m_AssetObjects.emplace(path, Stack{std::move(stored), {}}).first;
    }
    Stack& stack = found->second;
    Engine::SceneObject* object = nullptr;
    // Handles whose object is gone are dropped on the way: with A and a destroyed B returned in
    // that order, B is popped and A is lent.
    while (!object && !stack.returned.empty())
    {
        object = stack.returned.back().TryGet();
        stack.returned.pop_back();
    }
    if (!object)
    {
        object = &Engine::Instantiate(*stack.stored);
        object->AddComponent<PoolObject>().key = path;
    }
    // The callback runs for new and reused objects alike. A reused one is still a child of the
    // container here, so the borrower has to give it another parent.
    if (onReset)
        onReset(object);
    return object;
}

void SceneObjectPool::ReturnObject(Engine::SceneObject* object)
{
    if (!object)
        return;
    auto* mark = object->GetComponent<PoolObject>();
    auto found = mark ? m_AssetObjects.find(mark->key) : m_AssetObjects.end();
    Engine::SceneObject* container = m_ObjectContainer.TryGet();
    // After disposal the map is empty, so late returns end here too.
    if (found == m_AssetObjects.end() || !container)
    {
        Engine::Destroy(object);
        return;
    }
    auto& returned = found->second.returned;
    const bool pooled = std::any_of(returned.begin(), returned.end(),
                                    [object](const auto& handle) { return handle.TryGet() == object; });
    if (pooled)
        return;
    returned.emplace_back(object);
    object->transform().SetParent(&container->transform(), false);
}

void SceneObjectPool::DisposeManagedObjects()
{
    m_AssetObjects.clear();
    if (Engine::SceneObject* container = m_ObjectContainer.TryGet())
        Engine::Destroy(container);
    m_ObjectContainer = nullptr;
}

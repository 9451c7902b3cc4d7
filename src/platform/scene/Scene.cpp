/*
 * Holds a scene's root objects and hands their ownership in and out. `AdoptRoot` clears the
 * parent, sets the scene on the whole subtree and takes the owning pointer; `ReleaseRoot` gives
 * that pointer back but leaves the object's scene as it was.
 */
#include "scene/Scene.h"

#include "scene/SceneObject.h"

#include <algorithm>

namespace Engine
{

Scene::Scene(std::string name, std::string path) : m_Name(std::move(name)), m_Path(std::move(path))
{
}

Scene::~Scene() = default;

// Destroyed roots still in the list are left out, so the result may be shorter than `rootCount()`.
std::vector<SceneObject*> Scene::GetRootObjects() const
{
    std::vector<SceneObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        if (!root->IsDestroyed())
            roots.push_back(root.get());
    return roots;
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object, std::size_t index)
{
    object->m_Parent = nullptr;
    object->MoveToScene(*this);
    m_Roots.insert(m_Roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Roots.size())), std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object)
{
    auto found = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (found == m_Roots.end())
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*found);
    m_Roots.erase(found);
    return owned;
}

// An object that is not a root here gives the number of roots, not -1.
std::size_t Scene::IndexOf(const SceneObject& object) const
{
    auto found = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& root) { return root.get() == &object; });
    return static_cast<std::size_t>(found - m_Roots.begin());
}

} // namespace Engine

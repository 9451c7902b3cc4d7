#pragma once

#include "base/Handle.h"
#include "scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

class Scene;
class Transform;
class RectTransform;
struct ComponentType;

/// A node of a scene: a name, a layer, an active flag, a transform and components. A scene owns its root
/// objects; an object owns its children and its components. Everything else holds it by `Handle`.
/// Create objects with `SceneObject::Create`; end them with `Engine::Destroy` (end of frame) or
/// `DestroyImmediate`. Main thread only.
class SceneObject final : public Object
{
public:
    /// A new active object at the root of the active scene, or under `parent` (local placement kept, layer taken
    /// from the parent).
    static SceneObject& Create(std::string name = "New Object", Transform* parent = nullptr);
    /// The first active object of that name in the loaded scenes, searched depth first; null when none.
    static SceneObject* Find(std::string_view name);

    ~SceneObject() override;

    Transform& transform() const { return *m_Transform; }
    /// The transform as a rect transform, or null for an object in 3D space.
    RectTransform* rectTransform() const;
    /// Turns the transform into a rect transform, keeping its placement and children. No effect when it is one.
    RectTransform& UseRectTransform();

    int layer() const noexcept { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const noexcept { return m_ActiveSelf; }
    bool activeInHierarchy() const noexcept { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Scene* scene() const noexcept { return m_Scene; }

    SceneObject* parent() const noexcept { return m_Parent; }
    std::size_t childCount() const noexcept { return m_Children.size(); }
    SceneObject& child(std::size_t index) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_same_v<T, RectTransform>)
            return UseRectTransform();
        else
            return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Adds a component of a registered type (templates and scripts add components this way).
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed())
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed())
                found.push_back(match);
        return found;
    }
    /// Depth first from this object; inactive objects are skipped unless asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Visit(includeInactive,
              [&](const SceneObject& object)
              {
                  for (T* component : object.GetComponents<T>())
                      found.push_back(component);
              });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        Visit(includeInactive,
              [&](const SceneObject& object)
              {
                  if (!found)
                      found = object.GetComponent<T>();
              });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->m_Parent)
            if (T* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }

    /// Every component, the transform first, in the order they were added. Destroyed ones stay listed until the
    /// end of the frame; test them with `IsDestroyed`.
    const std::vector<std::unique_ptr<Component>>& components() const noexcept { return m_Components; }

    /// Calls `notification` on each usable component of the object, over a snapshot (a component may remove or
    /// destroy others).
    void Notify(void (Component::*notification)());
    /// The same for the object and everything below it.
    void NotifySubtree(void (Component::*notification)());

    /// Keeps the object, at the root, across loads of other scenes. Not for the objects of a template.
    void DontDestroyOnLoad();

    void DestroyImmediate() override;

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class Component;
    friend class TreeBuilder;

    SceneObject(std::string name, Scene& scene);

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    bool InTemplate() const noexcept;
    void Visit(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const;
    void CollectSubtree(std::vector<Handle<SceneObject>>& out);
    std::unique_ptr<SceneObject> Detach();
    void AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index);
    void MoveToScene(Scene& scene);

    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components; // slot 0 holds the transform while it lives
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    SceneObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Ending = false;
};

} // namespace Engine

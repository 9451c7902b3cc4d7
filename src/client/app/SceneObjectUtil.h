#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/ComponentType.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/Transform.h"

#include <string>
#include <vector>

/// Builds screens from code: child objects made from object templates (or asset paths of templates) under a
/// parent, with a component taken or added. A child made from a template is a copy named exactly like it; one
/// made without is a new empty object named "New Object". Under a parent with a rect transform a child gets one
/// too. Every child starts at the parent's origin, unrotated, at scale one. A path that gives no template makes
/// nothing from it. Main thread only.
class SceneObjectUtil
{
public:
    static Engine::SceneObject* AddChild(Engine::Component* parent, const Engine::SceneObject* stored);
    /// Null, making nothing, when the path gives no template.
    static Engine::SceneObject* AddChild(Engine::Component* parent, const std::string& path);
    static Engine::SceneObject* AddChild(const std::string& path);
    /// Makes nothing: a child needs a template or a path (the typed form makes an empty one).
    static Engine::SceneObject* AddChild(Engine::Component* parent);

    /// `count` children; an empty path gives none, a path without a template `count` empty objects. A negative count
    /// is an argument failure, and makes nothing.
    static std::vector<Engine::Handle<Engine::SceneObject>> AddChilds(Engine::Component* parent,
                                                                      const std::string& path, int count);
    static std::vector<Engine::Handle<Engine::SceneObject>> AddChilds(Engine::Component* parent,
                                                                      const Engine::SceneObject* stored, int count);

    /// The new child's component of `type`, added when the child has none.
    static Engine::Component* AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent,
                                                const Engine::SceneObject* stored);
    static Engine::Component* AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent,
                                                const std::string& path);
    static Engine::Component* AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent);
    static std::vector<Engine::Handle<Engine::Component>> AddChildsComponent(const Engine::ComponentType& type,
                                                                             Engine::Component* parent,
                                                                             const std::string& path, int count);
    static std::vector<Engine::Handle<Engine::Component>> AddChildsComponent(const Engine::ComponentType& type,
                                                                             Engine::Component* parent,
                                                                             const Engine::SceneObject* stored,
                                                                             int count);

    /// The object template at `path` (its extension added by kind), or null; an empty path gives null.
    static Engine::Ref<Engine::SceneObject> Load(const std::string& path);

    template <class T>
    static T& AddChild(Engine::Transform* parent, const Engine::SceneObject* stored = nullptr)
    {
        return Take<T>(MakeChild(parent, stored));
    }
    template <class T>
    static T& AddChild(Engine::Transform* parent, const std::string& path)
    {
        const auto stored = Load(path);
        return AddChild<T>(parent, stored.get());
    }
    template <class T>
    static std::vector<T*> AddChilds(Engine::Transform* parent, const Engine::SceneObject* stored, int count)
    {
        std::vector<T*> children;
        for (int i = 0; i < count; ++i)
            children.push_back(&AddChild<T>(parent, stored));
        return children;
    }
    template <class T>
    static std::vector<T*> AddChilds(Engine::Transform* parent, const std::string& path, int count)
    {
        if (path.empty())
            return {};
        const auto stored = Load(path);
        return AddChilds<T>(parent, stored.get(), count);
    }

    /// One child of `parent` (or at the root of the active scene), as described above.
    static Engine::SceneObject& MakeChild(Engine::Transform* parent, const Engine::SceneObject* stored);

private:
    template <class T>
    static T& Take(Engine::SceneObject& child)
    {
        if (T* found = child.GetComponent<T>())
            return *found;
        return child.AddComponent<T>();
    }
    static Engine::Component& Take(Engine::SceneObject& child, const Engine::ComponentType& type);
};

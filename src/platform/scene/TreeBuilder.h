#pragma once

#include <memory>
#include <string>

namespace Engine
{

class Scene;
class SceneObject;
class Template;
class Transform;

/// The privileged steps that reading templates and copying trees share: a tree is built asleep (its root
/// inactive, so nothing in it wakes) and woken only once every object and field is in place. The objects of a
/// template live in a private scene whose objects never wake at all. Internal to the scene library.
class TreeBuilder
{
public:
    /// A scene that no list holds, for the objects of `owner`.
    static std::unique_ptr<Scene> MakeTemplateScene(const Template& owner);
    /// The template whose objects the object is among, or null.
    static const Template* TemplateOf(const SceneObject& object) noexcept;

    /// A new inactive object at the root of `scene`.
    static SceneObject& CreateAsleep(std::string name, Scene& scene);
    /// A new inactive object under `parent`, on its layer.
    static SceneObject& CreateAsleep(std::string name, Transform& parent);
};

} // namespace Engine

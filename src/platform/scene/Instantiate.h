#pragma once

#include "base/Ref.h"

#include <type_traits>

namespace Engine
{

class Component;
class SceneObject;
class Template;
class Transform;

/// Where a copy came from, as its components see it in `OnCopied`.
struct CopyOrigin
{
    /// The root of the tree that was copied.
    const SceneObject& source;
    /// The template that tree belongs to, or null for a copy of live objects. A component that holds it keeps
    /// the template loaded for as long as the copy lives.
    Ref<const Template> sourceTemplate;
};

/// Copies a tree: names, active flags, layers, transforms and every component of a registered class through its
/// stored fields. References that lead into the copied tree lead to the counterparts in the copy; references to
/// anything else stay. The copy goes under `parent` (keeping its local placement) or to the root of the active
/// scene. Nothing in it wakes before the whole tree is built and its fields set; then it wakes as any tree does
/// that becomes active (`Awake` and `OnEnable`, object by object from the root, unless it or the parent is
/// inactive). Components of unregistered classes are left out, with a warning. Main thread only.
SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);
/// Copies the component's object and gives the copy's counterpart of the component.
Component& Instantiate(const Component& source, Transform* parent);

template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& source, Transform* parent = nullptr)
{
    return static_cast<T&>(Instantiate(static_cast<const Component&>(source), parent));
}

} // namespace Engine

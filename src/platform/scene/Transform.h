#pragma once

#include "scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

namespace Engine
{

template <class T>
class Fields;

/// Placement of a scene object: position, rotation and scale relative to its parent, and the parent-child
/// order of the hierarchy (the owning scene objects hold the children; the transform is their view of it).
/// Euler angles are degrees, applied about Z, then X, then Y. World values are cached and recomputed when
/// anything above changes. Main thread only.
class Transform : public Component
{
public:
    glm::vec3 localPosition() const noexcept { return m_LocalPosition; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat localRotation() const noexcept { return m_LocalRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 localScale() const noexcept { return m_LocalScale; }
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;

    /// Turns forward towards a world point; a point at the position itself leaves the rotation as it is.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});

    Transform* parent() const;
    /// Moves the object under `parent` (null: the scene root), last among its siblings. With `keepWorld` the
    /// world placement stays, otherwise the local one. Making an object its own descendant is an argument failure.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root();

    int childCount() const;
    /// An argument-out-of-range failure for an index outside 0 .. childCount - 1.
    Transform& GetChild(int index) const;
    /// A descendant by a path of names separated by "/"; null when nothing matches.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Stored fields: localPosition, localRotation (localEulerAngles as a second spelling), localScale.
    static void Describe(Fields<Transform>& fields);

    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat rotation);

protected:
    /// Called after this transform's own local placement or its parent changed.
    virtual void OnPlacementChanged() {}
    /// Called once the object has moved to a new parent, with the placement it was asked to keep.
    virtual void OnParentSet(bool /*keptWorld*/) {}
    void MarkDirty();

private:
    void MarkSubtreeDirty() const;

    friend class SceneObject;

    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};
    mutable glm::mat4 m_LocalToWorld{1.0f};
    mutable bool m_Dirty = true;
};

} // namespace Engine

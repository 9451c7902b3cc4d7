/*
 * Stores a local position, rotation and scale and derives world values from them by walking up the
 * parents. The world matrix is cached: setters end in `MarkDirty`, which flags the subtree, and
 * the next read recomputes what it needs. World setters convert into the parent's space and go
 * through the local setters. The hierarchy itself lives in the scene objects, so `SetParent` and
 * `SetSiblingIndex` detach the owned object and hand it to its new place.
 */
#include "scene/Transform.h"

#include "scene/Fields.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <limits>

namespace Engine
{
namespace
{
float NormalizeDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale)
{
    // Scaling the rotation's columns gives translation * rotation * scale without two matrix
    // products: a point is scaled first, then turned, then moved.
    glm::mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(position, 1.0f);
    return matrix;
}
} // namespace

void Transform::Describe(Fields<Transform>& fields)
{
    fields.Add("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    fields.Add("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    // Copies take the rotation exactly; angles would come back rounded.
    fields.Add("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles).NotCopied();
    fields.Add("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

glm::quat Transform::FromEuler(glm::vec3 degrees)
{
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(glm::quat rotation)
{
    // The inverse of FromEuler: M = Ry * Rx * Rz, read off the rotation matrix (column major: m[column][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // With X at about 90 or -90 degrees, Y and Z turn about the same line and cannot be told
        // apart, so Y takes the whole turn and Z is 0. Angles (90, 30, 10) come back as (90, 20,
        // 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
}

void Transform::SetLocalPosition(glm::vec3 position)
{
    m_LocalPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation)
{
    // Kept at unit length, since the matrix and the products in `rotation` expect a pure rotation.
    m_LocalRotation = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale)
{
    m_LocalScale = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const
{
    return ToEuler(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees)
{
    SetLocalRotation(FromEuler(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const
{
    if (m_Dirty)
    {
        const glm::mat4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        const Transform* up = parent();
        // Asking the parent first refreshes every dirty transform above, so this one does not
        // become clean under a dirty ancestor; `MarkSubtreeDirty` relies on that when it stops
        // early. The returned reference is to the cache, whose content changes with a later
        // recompute.
        m_LocalToWorld = up ? up->localToWorldMatrix() * local : local;
        m_Dirty = false;
    }
    return m_LocalToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const
{
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 position)
{
    const Transform* up = parent();
    SetLocalPosition(up ? glm::vec3(up->worldToLocalMatrix() * glm::vec4(position, 1.0f)) : position);
}

glm::quat Transform::rotation() const
{
    // Multiplied up the chain on each call rather than read off the world matrix, whose axes carry
    // scale.
    const Transform* up = parent();
    return up ? up->rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(glm::quat rotation)
{
    const Transform* up = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const
{
    return ToEuler(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees)
{
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const
{
    // A product per axis that ignores rotations between the levels: under a parent scaled (2, 1,
    // 1), a child turned 90 degrees about Z still reports 2 on X, though its own Y is the axis
    // stretched.
    const Transform* up = parent();
    return up ? up->lossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::forward() const
{
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::right() const
{
    return rotation() * glm::vec3(1, 0, 0);
}

glm::vec3 Transform::up() const
{
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const
{
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const
{
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 direction) const
{
    // Scale and position play no part, so the length of the direction is kept.
    return rotation() * direction;
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp)
{
    const glm::vec3 direction = worldPoint - position();
    // Compares the squared length, so points nearer than 0.000001 count as the position itself;
    // such a direction cannot be normalized reliably.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    // The left-handed form turns +Z towards the point, which is the axis `forward` returns.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Transform* Transform::parent() const
{
    SceneObject* up = sceneObject().parent();
    return up ? &up->transform() : nullptr;
}

// All refusals come before the first change, so a failure leaves the tree as it was.
void Transform::SetParent(Transform* newParent, bool keepWorld)
{
    SceneObject& self = sceneObject();
    if (self.IsDestroyed())
        throw NullReferenceFailure("cannot move a destroyed scene object");
    // Without this test the object could end up owned by its own subtree, cut off from the scene.
    if (newParent && (newParent == this || newParent->IsChildOf(*this)))
        throw ArgumentFailure("a scene object cannot become a child of itself or of its descendants");
    // Sibling order stays as it is here too, and no component is notified.
    if (newParent == parent())
        return;
    if (newParent && newParent->sceneObject().m_Ending)
        throw InvalidOperationFailure("a scene object cannot move under one that is being destroyed");
    // Moves within one template pass, because both objects are in the same scene.
    if (newParent && newParent->sceneObject().scene() != self.scene() &&
        (self.InTemplate() || newParent->sceneObject().InTemplate()))
        throw InvalidOperationFailure("objects cannot move into or out of a template; copy them instead");
    // Copied before the move, as these values depend on the old parent.
    const glm::mat4 world = localToWorldMatrix();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    Handle<SceneObject> oldParent(self.parent());
    std::unique_ptr<SceneObject> owned = self.Detach();
    if (newParent)
        newParent->sceneObject().AdoptChild(std::move(owned), newParent->sceneObject().childCount());
    else
        self.m_Scene->AdoptRoot(std::move(owned), self.m_Scene->m_Roots.size());

    // Writes the fields directly, leaving one `MarkDirty` for the end. Under an unrotated parent
    // at x 10 with scale 2, a world x of 14 becomes local 2 and a world scale of 1 becomes 0.5.
    if (keepWorld)
    {
        const Transform* up = parent();
        m_LocalPosition = up ? glm::vec3(up->worldToLocalMatrix() * world[3]) : glm::vec3(world[3]);
        m_LocalRotation = up ? glm::normalize(glm::inverse(up->rotation()) * worldRotation) : worldRotation;
        const glm::vec3 upScale = up ? up->lossyScale() : glm::vec3(1.0f);
        // A parent axis of scale 0 cannot be divided out, so the world value is taken as the local
        // one.
        m_LocalScale = glm::vec3(upScale.x != 0 ? worldScale.x / upScale.x : worldScale.x,
                                 upScale.y != 0 ? worldScale.y / upScale.y : worldScale.y,
                                 upScale.z != 0 ? worldScale.z / upScale.z : worldScale.z);
    }
    // Needed without `keepWorld` as well: the local values are unchanged then, but the parent they
    // are relative to is not.
    MarkDirty();
    OnParentSet(keepWorld);
    // A root has no parent to switch it off, so it is treated as being under an active one.
    self.RefreshActive(!self.m_Parent || self.m_Parent->activeInHierarchy());
    // The notified components may destroy any of these objects, so each handle is tested just
    // before its turn.
    Handle<SceneObject> moved(&self), newOwner(newParent ? &newParent->sceneObject() : nullptr);
    if (oldParent)
        oldParent->Notify(&Component::OnTransformChildrenChanged);
    if (newOwner)
        newOwner->Notify(&Component::OnTransformChildrenChanged);
    if (moved)
        moved->NotifySubtree(&Component::OnTransformParentChanged);
}

Transform* Transform::root()
{
    Transform* top = this;
    while (Transform* up = top->parent())
        top = up;
    return top;
}

int Transform::childCount() const
{
    return static_cast<int>(sceneObject().childCount());
}

Transform& Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeFailure("child index " + std::to_string(index) + " out of range 0.." +
                                        std::to_string(childCount() - 1));
    return sceneObject().child(static_cast<std::size_t>(index)).transform();
}

// Takes one name per round: "Bag/Close" looks for a child "Bag", then for "Close" among its
// children. The first child of a matching name is followed without going back, so a later sibling
// of the same name is not tried.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (current)
    {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (int i = 0; i < current->childCount() && !next; ++i)
            if (current->GetChild(i).sceneObject().name() == name)
                next = &current->GetChild(i);
        if (!next || slash == std::string_view::npos)
            return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

// The walk starts at the object itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* up = this; up; up = up->parent())
        if (up == &ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    const SceneObject& self = sceneObject();
    if (const SceneObject* up = self.parent())
    {
        for (std::size_t i = 0; i < up->childCount(); ++i)
            if (&up->child(i) == &self)
                return static_cast<int>(i);
        return 0;
    }
    return self.scene() ? static_cast<int>(self.scene()->IndexOf(self)) : 0;
}

void Transform::SetSiblingIndex(int index)
{
    SceneObject& self = sceneObject();
    const int count = self.parent() ? static_cast<int>(self.parent()->childCount()) : self.scene()->rootCount();
    // The count includes this object, so the index is its place in the finished order. With A, B,
    // C, moving A to 1 detaches it and inserts it after B, giving B, A, C; an index of 9 becomes
    // 2.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, count - 1));
    SceneObject* up = self.parent();
    Scene* scene = self.scene();
    std::unique_ptr<SceneObject> owned = self.Detach();
    if (up)
        up->AdoptChild(std::move(owned), clamped);
    else
        scene->AdoptRoot(std::move(owned), clamped);
    // A reordered root has no parent to tell, so nothing is notified then.
    if (up)
        up->Notify(&Component::OnTransformChildrenChanged);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::MarkDirty()
{
    // Flags the descendants too, but the hook runs for this transform alone, and runs even if it
    // was already dirty.
    MarkSubtreeDirty();
    OnPlacementChanged();
}

void Transform::MarkSubtreeDirty() const
{
    // A dirty transform has only dirty descendants, so the walk stops at the first one.
    if (m_Dirty)
        return;
    m_Dirty = true;
    const SceneObject& self = sceneObject();
    for (std::size_t i = 0; i < self.childCount(); ++i)
        self.child(i).transform().MarkSubtreeDirty();
}

} // namespace Engine

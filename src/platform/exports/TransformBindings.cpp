/*
 * Registers the vector types, the transform and the rectangle transform for scripts. BindVectors
 * runs first in the engine's list, so the vectors that positions, angles and scales use are
 * already registered when BindTransforms runs. BindTransforms also needs Component from
 * BindObjects, since Transform derives from it. Wrappers supply arguments that scripts leave out
 * and turn references into pointers.
 */
#include "exports/EngineBindings.h"
#include "lua/Class.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

namespace Engine::Exports
{
namespace
{
// Serves both assignment to "parent" and the one-argument SetParent, so the two behave alike.
void SetParentKeepingWorld(Transform& transform, Transform* parent)
{
    // Passing true is the same as a script's SetParent(parent, true); a script that wants the
    // other behaviour must pass false itself. A null parent is passed on as it is.
    transform.SetParent(parent, true);
}

// A null from parent() goes to the script unchanged.
Transform* Parent(const Transform& transform)
{
    return transform.parent();
}

Transform* Child(const Transform& transform, int index)
{
    // GetChild returns a reference, and its address is given to the script. The index is not
    // checked here, so an index out of range is left to GetChild.
    return &transform.GetChild(index);
}
} // namespace

void BindTransforms(Lua::State& state)
{
    // lossyScale, forward, right and up name no setter, unlike position and the local values.
    // SetParent, Find and LookAt use wrappers so that scripts can leave out trailing arguments;
    // the longer forms of SetParent and LookAt bind the C++ members directly.
    Lua::Class<Transform, Component>(state, "Engine.Transform")
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("lossyScale", &Transform::lossyScale)
        .Property("forward", &Transform::forward)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("parent", &Parent, &SetParentKeepingWorld)
        .Property("childCount", &Transform::childCount)
        .Method("GetChild", Lua::Extension(&Child))
        .Method("SetParent", Lua::Extension(&SetParentKeepingWorld),
                Lua::Overload<Transform*, bool>(&Transform::SetParent))
        .Method("Find", Lua::Extension(+[](const Transform& transform, const std::string& path)
                                       { return transform.Find(path); }))
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Method("LookAt", Lua::Extension(+[](Transform& t, glm::vec3 p) { t.LookAt(p); }),
                Lua::Overload<glm::vec3, glm::vec3>(&Transform::LookAt))
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("TransformDirection", &Transform::TransformDirection);

    // Comes after Transform, its base, and so adds only the rectangle's own values. Every property
    // here names a setter function, so an assignment from a script runs that code instead of
    // writing a field.
    Lua::Class<RectTransform, Transform>(state, "Engine.RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

// Runs before the other engine registrations and depends on none of them, as these three classes
// have no base.
void BindVectors(Lua::State& state)
{
    // The properties are pointers to the fields themselves, so there is no getter or setter code
    // between script and value.
    Lua::Class<glm::vec2>(state, "Engine.Vector2")
        .Constructor<float, float>()
        .Property("x", &glm::vec2::x)
        .Property("y", &glm::vec2::y);
    // The constructor takes all three numbers in field order: 1, 2, 3 gives x 1, y 2 and z 3. No
    // shorter form is registered.
    Lua::Class<glm::vec3>(state, "Engine.Vector3")
        .Constructor<float, float, float>()
        .Property("x", &glm::vec3::x)
        .Property("y", &glm::vec3::y)
        .Property("z", &glm::vec3::z);
    // Scripts use the same x, y and z names as in Vector3, with w as the fourth argument.
    Lua::Class<glm::vec4>(state, "Engine.Vector4")
        .Constructor<float, float, float, float>()
        .Property("x", &glm::vec4::x)
        .Property("y", &glm::vec4::y)
        .Property("z", &glm::vec4::z)
        .Property("w", &glm::vec4::w);
}

} // namespace Engine::Exports

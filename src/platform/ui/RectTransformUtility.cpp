/*
 * Converts between screen points, world points and a rectangle's local space, and measures the
 * rectangles below a transform. The tests build on one another: a screen point is cast onto the
 * rectangle's plane, the hit is taken into local space, and containment is checked there. Nothing
 * is stored between calls, and an output argument holds a usable result only when the call
 * returned true.
 */
#include "ui/RectTransformUtility.h"

#include "render/Camera.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <cmath>
#include <limits>

namespace Engine
{

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& world)
{
    glm::vec3 origin{screenPoint, -1.0f};
    glm::vec3 direction{0, 0, 1};
    if (camera)
    {
        origin = camera->ScreenToWorldPoint({screenPoint, camera->nearClipPlane});
        direction = camera->ScreenToWorldPoint({screenPoint, camera->nearClipPlane + 1.0f}) - origin;
    }
    const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
    const float facing = glm::dot(direction, normal);
    // A ray almost in the plane has no usable crossing, and dividing by its near-zero slope would
    // throw the point far away.
    if (std::abs(facing) < 1e-6f)
        return false;
    // Signed: with no camera the ray starts at z -1, so an unrotated rectangle at z -5 is met at
    // distance -4.
    const float distance = glm::dot(rect.position() - origin, normal) / facing;
    world = origin + direction * distance;
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& local)
{
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera)
{
    glm::vec2 local;
    // `local` is unset after a failed conversion, so the order of the two tests matters.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 world)
{
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child)
{
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starting inside out lets the first corner set both ends; `any` keeps these values from
    // leaking out when no rectangle is found.
    glm::vec3 low{kFar}, high{-kFar};
    const glm::mat4 toRoot = root.worldToLocalMatrix();
    bool any = false;
    for (const RectTransform* rect : child.sceneObject().GetComponentsInChildren<RectTransform>())
    {
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        for (const glm::vec3& corner : corners)
        {
            const glm::vec3 local(toRoot * glm::vec4(corner, 1));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        any = true;
    }
    if (!any)
        return {};
    return {(low + high) * 0.5f, high - low};
}

} // namespace Engine

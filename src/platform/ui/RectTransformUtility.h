#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

class Camera;
class RectTransform;
class Transform;

/// An axis-aligned box.
struct Bounds
{
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{0, 0, 0};
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
};

/// Screen points and rectangles. A null camera means an overlay canvas, whose world space is screen pixels.
/// Screen points are in pixels of the render resolution from the bottom left.
class RectTransformUtility
{
public:
    /// Where the line of sight through `screenPoint` meets the rectangle's plane; false when it runs parallel.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& world);
    /// The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
    /// The box around the rectangles of `child` and everything below it, in `root`'s local space.
    static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
    static Bounds CalculateRelativeRectTransformBounds(const Transform& transform)
    {
        return CalculateRelativeRectTransformBounds(transform, transform);
    }
};

} // namespace Engine

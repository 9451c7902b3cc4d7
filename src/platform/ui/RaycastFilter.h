#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

class Camera;

/// A component that can refuse a raycast that reached a graphic at or below its object (a mask, for a point
/// outside it).
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace Engine

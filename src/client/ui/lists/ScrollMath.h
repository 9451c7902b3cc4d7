#pragma once

#include "ui/RectTransformUtility.h"

#include <glm/vec2.hpp>

namespace Velk
{

/// The small numeric steps that the list views share: tolerant comparisons of positions and bounds, and the
/// critically damped spring that carries content back to an edge. All are pure and allocate nothing.
struct ScrollMath
{
    /// Positions closer than 1e-5 units are the same position.
    static bool Same(glm::vec2 a, glm::vec2 b);
    static bool Same(const Engine::Bounds& a, const Engine::Bounds& b);

    static float Clamp01(float value);
    static float LerpClamped(float from, float to, float t);

    /// One step of a critically damped spring from `current` toward `target` over `smoothTime`; `velocity` is
    /// read and updated. The result never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};

} // namespace Velk

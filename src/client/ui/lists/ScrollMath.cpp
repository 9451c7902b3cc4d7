#include "client/ui/lists/ScrollMath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Velk
{

bool ScrollMath::Same(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool ScrollMath::Same(const Engine::Bounds& a, const Engine::Bounds& b)
{
    const glm::vec3 dc = a.center - b.center;
    const glm::vec3 ds = (a.size - b.size) * 0.5f;
    return glm::dot(dc, dc) < 1e-10f && glm::dot(ds, ds) < 1e-10f;
}

float ScrollMath::Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

float ScrollMath::LerpClamped(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

float ScrollMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = target + (change + temp) * k;
    // Passing the target would start an oscillation: stop on it instead.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

} // namespace Velk

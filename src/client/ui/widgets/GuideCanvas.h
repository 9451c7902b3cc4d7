#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Velk
{
/// The top canvas of the tutorial (the canvas of the scene object "Canvas") and conversions into its space.
/// Without that object every conversion leaves the point as it is. Main thread only.
class GuideCanvas
{
public:
    GuideCanvas();

    Engine::Canvas* canvas() const noexcept { return m_Canvas; }
    /// The canvas's rect transform, or null.
    Engine::RectTransform* rect() const noexcept;
    /// A world point's x and y read as a screen point, in the canvas's local space.
    glm::vec2 ToCanvas(glm::vec3 world) const;
    /// A world point on the screen, through the canvas's world camera (none for an overlay).
    glm::vec2 ToScreen(glm::vec3 world) const;

private:
    Engine::Canvas* m_Canvas = nullptr;
    const Engine::Camera* m_OwnCamera = nullptr;
};
} // namespace Velk

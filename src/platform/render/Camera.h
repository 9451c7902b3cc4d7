#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "scene/Component.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class DrawBatch;
template <class T>
class Fields;
class RenderTexture;

enum class CameraClearFlags
{
    SolidColor,
    Depth,
    Nothing,
    /// The background colour, then the scene's skybox (`RenderSettings`) over it.
    Skybox,
};

/// A step run on what a camera drew, before it reaches the camera's target: it reads `source` and draws into
/// `destination` (usually through `Graphics::Blit` with a material).
using ImageEffect = Callback<void(RenderTexture& source, RenderTexture& destination)>;

/// Draws the renderers whose layer is in `cullingMask`, seen from its object (looking along the object's forward,
/// +z), into `targetTexture` or else the screen. Cameras draw in `depth` order, lowest first, so a higher one draws
/// over a lower one. Screen points are in pixels of the camera's target from its bottom left, z the distance in
/// front of the camera; viewport points are fractions of the camera's rect. Main thread only.
class Camera final : public Component
{
public:
    bool orthographic = false;
    /// Half the height of the view, in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Vertical field of view in degrees, when perspective.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// The part of the target drawn into, as fractions: x, y, width, height.
    glm::vec4 rect{0, 0, 1, 1};
    Ref<RenderTexture> targetTexture;

    /// The camera called "Main Camera" if one is usable, else the usable camera of lowest depth; null for none.
    static Camera* main();
    /// The usable cameras in drawing order.
    static std::vector<Camera*> allCameras();
    /// The camera drawing now, for renderers that face it (particles); null outside drawing.
    static Camera* current();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;

    void AddImageEffect(ImageEffect effect);
    /// False when that effect was not listed.
    bool RemoveImageEffect(const ImageEffect& effect);
    const std::vector<ImageEffect>& imageEffects() const noexcept { return m_Effects; }

    /// Draws this camera's view into `screen` when it has no target texture of its own; false without a context.
    bool Render(DrawBatch& batch, RenderTexture& screen);
    /// Draws its view at once, outside the frame, into its target texture, enabled or not; false without a
    /// target texture or a context.
    bool RenderNow();

    static void Describe(Fields<Camera>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(DrawBatch& batch, RenderTexture& target);
    void DrawBackground();
    void RunEffects(RenderTexture& drawn, RenderTexture& target);
    glm::vec2 TargetSize() const;

    std::vector<ImageEffect> m_Effects;
};

} // namespace Engine

#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "render/DrawBatch.h"
#include "render/Renderer.h"
#include "ui/UIVertex.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{

class Camera;
class Graphic;
class RectTransform;
class Texture;
template <class T>
class Fields;

enum class RenderMode
{
    /// Drawn over everything, after the cameras; its units are screen pixels divided by `scaleFactor`.
    ScreenSpaceOverlay,
    /// Placed in front of `worldCamera` at `planeDistance`, filling its view; an overlay while it has no camera.
    ScreenSpaceCamera,
    /// A rectangle in the world like any other object.
    WorldSpace,
};

/// The root of a UI: it sizes itself to the screen (or its camera's view) and draws the graphics below it in
/// hierarchy order, parents before children, neighbours that share material and texture in one draw call.
/// Canvas groups below multiply their alpha in; masks below clip their subtree to their rectangle. A canvas
/// below another is drawn by that one unless it has `overrideSorting`, in which case it is drawn on its own by
/// its `sortingOrder`. Main thread only.
class Canvas final : public Renderer
{
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    bool pixelPerfect = false;
    float referencePixelsPerUnit = 100.0f;

    float scaleFactor() const noexcept { return m_ScaleFactor; }
    /// Values of zero or less are taken as 1.
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    /// The canvas at the top of this one's chain (itself when it is a root).
    Canvas& rootCanvas() const;
    /// The camera that sees this canvas's root; null for an overlay.
    const Camera* eventCamera() const;
    /// Screen pixels of the canvas's root.
    glm::vec2 pixelSize() const;

    /// One graphic as drawn: its inherited alpha and, when a mask is above it, the clip rectangle in this
    /// canvas's local space.
    struct Drawn
    {
        Graphic* graphic;
        float alpha;
        bool clipped;
        glm::vec4 clip; // min x, min y, max x, max y
    };
    /// The usable graphics that this canvas draws, in drawing order.
    void CollectGraphics(std::vector<Drawn>& out) const;

    /// Sizes and places a root canvas for the screen or its camera (each canvas update does it).
    void UpdatePlacement();

    void Build(DrawBatch& batch) override;
    bool drawnOverScreen() const override;

    static void Describe(Fields<Canvas>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Walk(const class SceneObject& object, float alpha, bool clipped, glm::vec4 clip,
              std::vector<Drawn>& out) const;
    void AddGraphic(DrawBatch& batch, const Drawn& drawn, const glm::mat4& toCanvas, const glm::mat4& toWorld);

    float m_ScaleFactor = 1.0f;
    Event<>::Handler m_Placement;
    std::vector<Drawn> m_Drawn;
    // Scratch space for one graphic at a time, kept to spare allocations.
    std::vector<UIVertex> m_Placed;
    std::vector<UIVertex> m_Local;
    std::vector<Vertex> m_World;
    std::vector<std::uint32_t> m_LocalIndices;
};

} // namespace Engine

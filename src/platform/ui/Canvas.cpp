/*
 * Fits a root canvas to its screen or camera view and turns the graphics below it into world-space
 * triangles for the batch. Each canvas update runs the scaler first and then places the rectangle
 * with the new factor. When drawing, a walk down the hierarchy carries alpha and clip box from
 * parent to child and lists the graphics; each mesh is then moved into canvas space, tinted,
 * clipped there and sent on in world space.
 */
#include "ui/Canvas.h"

#include "device/Screen.h"
#include "render/Camera.h"
#include "render/DrawBatch.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/ClipTriangles.h"
#include "ui/Graphic.h"
#include "ui/Mask.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
namespace
{
// An object may hold several canvases: the first usable one stands for it, and disabled ones count
// as absent.
Canvas* UsableCanvas(const SceneObject& object)
{
    for (Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->isActiveAndEnabled())
            return canvas;
    return nullptr;
}

// The overlap of two min/max boxes: (0, 0, 100, 100) and (50, 50, 200, 200) give (50, 50, 100,
// 100). Boxes that lie apart give a minimum above the maximum.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

/// The rectangle of `rect` as a box in the space that `toLocal` leads to.
glm::vec4 BoxIn(const RectTransform& rect, const glm::mat4& toLocal)
{
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    glm::vec2 low{toLocal * glm::vec4(corners[0], 1)}, high = low;
    // All four corners count, so a turned rectangle yields the upright box around it: a unit
    // square turned by 45 degrees gives a box about 1.41 wide.
    for (const glm::vec3& corner : corners)
    {
        const glm::vec2 local{toLocal * glm::vec4(corner, 1)};
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return {low.x, low.y, high.x, high.y};
}
} // namespace

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Add("renderMode", &Canvas::renderMode);
    fields.Add("worldCamera", &Canvas::worldCamera);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("pixelPerfect", &Canvas::pixelPerfect);
    fields.Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    fields.Add("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

void Canvas::SetScaleFactor(float value)
{
    // The factor is a divisor in `UpdatePlacement`, so zero, negative, infinite and NaN values all
    // become 1.
    m_ScaleFactor = value > 0 && std::isfinite(value) ? value : 1.0f;
}

bool Canvas::isRootCanvas() const
{
    for (const SceneObject* up = sceneObject().parent(); up; up = up->parent())
        if (UsableCanvas(*up))
            return false;
    return true;
}

Canvas& Canvas::rootCanvas() const
{
    auto* root = const_cast<Canvas*>(this);
    // Goes on to the top instead of stopping at the first canvas found, so the last one assigned
    // is the outermost.
    for (const SceneObject* up = sceneObject().parent(); up; up = up->parent())
        if (Canvas* found = UsableCanvas(*up))
            root = found;
    return *root;
}

const Camera* Canvas::eventCamera() const
{
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    // Without its camera this mode acts as an overlay; only a world-space canvas falls through to
    // the main camera.
    if (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera)
        return nullptr;
    return root.worldCamera ? root.worldCamera.TryGet() : Camera::main();
}

bool Canvas::drawnOverScreen() const
{
    return eventCamera() == nullptr;
}

glm::vec2 Canvas::pixelSize() const
{
    if (const Camera* camera = eventCamera())
        return {camera->pixelWidth(), camera->pixelHeight()};
    return {Screen::width(), Screen::height()};
}

void Canvas::UpdatePlacement()
{
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace)
        return;
    // The scaler must run before the size is worked out, since it sets the `m_ScaleFactor` used
    // below.
    if (auto* scaler = sceneObject().GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaler->Handle();
    RectTransform& rect = sceneObject().UseRectTransform();
    const glm::vec2 pixels = pixelSize();
    // With 1920x1080 pixels and a factor of 2 the canvas is 960x540 units, and the local scale of
    // 2 set below brings it back to the full screen.
    const glm::vec2 size = pixels / m_ScaleFactor;
    // Here and below a value is written only when it differs, so an unchanged one does not reach
    // its setter.
    if (rect.anchorMin() != glm::vec2(0) || rect.anchorMax() != glm::vec2(0))
    {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
    }
    if (rect.pivot() != glm::vec2(0.5f))
        rect.SetPivot({0.5f, 0.5f});
    if (rect.sizeDelta() != size)
        rect.SetSizeDelta(size);
    const Camera* camera = eventCamera();
    if (!camera)
    {
        const glm::vec3 scale{m_ScaleFactor, m_ScaleFactor, 1.0f};
        if (rect.localScale() != scale)
            rect.SetLocalScale(scale);
        if (rect.localRotation() != glm::quat(1, 0, 0, 0))
            rect.SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Anchors at the corner and a centred pivot put the middle of the canvas at half the
        // screen, (960, 540) for 1920x1080.
        if (rect.anchoredPosition() != pixels * 0.5f)
            rect.SetAnchoredPosition(pixels * 0.5f);
        return;
    }
    // Fill the camera's view at the plane's distance: world units per screen pixel there, times the scale.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // An orthographic size of 5 gives a view 10 units high; with 1000 pixels and a factor of 2 the
    // unit is 0.02, and the canvas, 500 units high, fills those 10. The `max` keeps a height of
    // zero from dividing.
    const float unit = viewHeight / std::max(pixels.y, 1.0f) * m_ScaleFactor;
    const Transform& eye = camera->transform();
    const glm::vec3 scale{unit, unit, unit};
    if (rect.localScale() != scale)
        rect.SetLocalScale(scale);
    if (rect.rotation() != eye.rotation())
        rect.SetRotation(eye.rotation());
    const glm::vec3 position = eye.position() + eye.forward() * planeDistance;
    if (rect.position() != position)
        rect.SetPosition(position);
}

void Canvas::CollectGraphics(std::vector<Drawn>& out) const
{
    out.clear();
    // Starts at full alpha with no clip, so groups and masks above this canvas's object have no
    // effect on what it draws.
    Walk(sceneObject(), 1.0f, false, {}, out);
}

void Canvas::Walk(const SceneObject& object, float alpha, bool clipped, glm::vec4 clip, std::vector<Drawn>& out) const
{
    if (!object.activeInHierarchy())
        return;
    // A nested canvas that sorts on its own draws its subtree in its own `Build`, so the walk
    // stops there. The starting object is exempt, or such a canvas would collect nothing for
    // itself.
    if (&object != &sceneObject())
        if (const Canvas* nested = UsableCanvas(object); nested && nested->overrideSorting)
            return;
    bool showGraphic = true;
    bool clipsBelow = false;
    Graphic* graphic = nullptr;
    // All components are looked at before the graphic is listed, so a group or mask on the same
    // object counts wherever it stands in the component order. Only the first usable graphic is
    // taken.
    for (const auto& component : object.components())
    {
        if (!component->isActiveAndEnabled())
            continue;
        Component* c = component.get();
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25; one that ignores its parents
        // gives 0.5.
        if (auto* group = dynamic_cast<CanvasGroup*>(c))
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        else if (auto* mask = dynamic_cast<Mask*>(c))
        {
            clipsBelow = clipsBelow || mask->MaskEnabled();
            showGraphic = mask->showMaskGraphic();
        }
        else if (dynamic_cast<RectMask2D*>(c))
            clipsBelow = true;
        else if (!graphic)
            graphic = dynamic_cast<Graphic*>(c);
    }
    // Listed before the clip box is narrowed: a mask clips its children, while its own graphic
    // keeps the clip from above.
    if (graphic && showGraphic)
        out.push_back({graphic, alpha, clipped, clip});
    if (clipsBelow && object.rectTransform())
    {
        // The box is in this canvas's space, the space in which `AddGraphic` clips, so nested
        // boxes can be intersected directly.
        const glm::vec4 box = BoxIn(*object.rectTransform(), transform().worldToLocalMatrix());
        clip = clipped ? Intersect(clip, box) : box;
        clipped = true;
    }
    // Alpha and clip are passed by value, so what one child's subtree changes never reaches its
    // siblings.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Walk(object.child(i), alpha, clipped, clip, out);
}

void Canvas::Build(DrawBatch& batch)
{
    // The counterpart of the stop in `Walk`: together they keep a nested canvas from being drawn
    // both by itself and by the one above.
    if (!isRootCanvas() && !overrideSorting)
        return; // drawn by the canvas above
    CollectGraphics(m_Drawn);
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    const glm::mat4 toCanvas = transform().worldToLocalMatrix();
    for (const Drawn& drawn : m_Drawn)
        AddGraphic(batch, drawn, toCanvas, toWorld);
}

void Canvas::AddGraphic(DrawBatch& batch, const Drawn& drawn, const glm::mat4& toCanvas, const glm::mat4& toWorld)
{
    Graphic& graphic = *drawn.graphic;
    const VertexHelper& mesh = graphic.mesh();
    if (mesh.currentIndexCount() == 0 || drawn.alpha <= 0)
        return;
    // From the graphic's space through the world into canvas space, where the clip box applies.
    const glm::mat4 local = toCanvas * graphic.transform().localToWorldMatrix();
    const glm::vec4 tint = graphic.rendererColor() * glm::vec4(1, 1, 1, drawn.alpha);
    // The scratch lists are shared by all graphics, so each must be emptied before the next mesh
    // fills it.
    m_Local.clear();
    m_LocalIndices.clear();
    std::vector<UIVertex>& placed = m_Placed;
    placed.clear();
    for (const UIVertex& vertex : mesh.vertices())
        placed.push_back(
            {glm::vec3(local * glm::vec4(vertex.position, 1)), vertex.color * tint, vertex.uv0, vertex.uv1});
    if (drawn.clipped)
        ClipTriangles(placed, mesh.indices(), drawn.clip, m_Local, m_LocalIndices);
    else
    {
        m_Local.assign(placed.begin(), placed.end());
        m_LocalIndices.assign(mesh.indices().begin(), mesh.indices().end());
    }
    // Clipping may have removed every triangle, in which case nothing is added to the batch.
    if (m_LocalIndices.empty())
        return;
    std::vector<Vertex>& world = m_World;
    world.clear();
    for (const UIVertex& vertex : m_Local)
        world.push_back({glm::vec3(toWorld * glm::vec4(vertex.position, 1)), vertex.uv0, vertex.color, {0, 0, -1}});
    batch.Add(graphic.material(), graphic.mainTexture(), false, world, m_LocalIndices);
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    // Kept in a member so that `OnDisable` can remove the very handler added here.
    m_Placement = Event<>::Handler::Bind(*this, &Canvas::UpdatePlacement);
    CanvasUpdateRegistry::onWillRenderCanvases().Add(m_Placement);
    // Places the canvas at once, without waiting for the next canvas update.
    UpdatePlacement();
}

void Canvas::OnDisable()
{
    CanvasUpdateRegistry::onWillRenderCanvases().Remove(m_Placement);
    Renderer::OnDisable();
}

} // namespace Engine

/*
 * Reports which graphics of one canvas lie under the pointer. `Raycast` lets `CollectHits` gather
 * the graphics that accept the point, each with its place in the drawing order, and sorts them
 * front to back. It then drops those turned away or not in front of the ray's start, and appends a
 * result for each of the rest. Without a camera the test is done in screen space along +z, and
 * distances are 0.
 */
#include "ui/GraphicRaycaster.h"

#include "render/Camera.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransformUtility.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine
{

void GraphicRaycaster::Describe(Fields<GraphicRaycaster>& fields)
{
    fields.Add("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    fields.Add("blockingObjects", &GraphicRaycaster::blockingObjects);
}

Canvas* GraphicRaycaster::canvas() const
{
    return sceneObject().GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const
{
    const Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

// Canvas orders count only for a screen overlay; other modes use the base class's priority. A
// nested overlay canvas of order 5 under a root of order 2 gives 5 here and 2 from
// `renderOrderPriority`.
int GraphicRaycaster::sortOrderPriority() const
{
    const Canvas* own = canvas();
    return own && own->renderMode == RenderMode::ScreenSpaceOverlay ? own->sortingOrder
                                                                    : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const
{
    const Canvas* own = canvas();
    return own && own->renderMode == RenderMode::ScreenSpaceOverlay ? own->rootCanvas().sortingOrder
                                                                    : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* own = canvas();
    if (!own)
        return;
    const Camera* camera = eventCamera();
    std::vector<Hit> hits;
    CollectHits(eventData.position, camera, hits);
    // Front-most first: a graphic drawn later lies over those drawn before it.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    for (const Hit& hit : hits)
    {
        if (ignoreReversedGraphics && !FacesViewer(*hit.graphic, camera))
            continue;
        const Transform& placed = hit.graphic->transform();
        float distance = 0;
        glm::vec3 origin{eventData.position, 0};
        glm::vec3 direction{0, 0, 1};
        if (camera)
        {
            // The ray starts on the near plane, so distances are measured from there and not from
            // the camera's position.
            origin = camera->ScreenToWorldPoint({eventData.position, camera->nearClipPlane});
            const glm::vec3 far = camera->ScreenToWorldPoint({eventData.position, camera->farClipPlane});
            direction = glm::normalize(far - origin);
            const glm::vec3 normal = placed.forward();
            const float facing = glm::dot(normal, direction);
            // Zero means the ray runs parallel to the graphic's plane, and the division below
            // would have no meaning.
            if (facing == 0)
                continue;
            // Distance along the ray to the graphic's plane: with normal and direction both (0, 0,
            // 1), an origin at z 0.5 and the graphic at z 10, it is 9.5. A negative value puts the
            // plane behind the origin, so the hit is dropped.
            distance = glm::dot(normal, placed.position() - origin) / facing;
            if (distance < 0)
                continue;
        }
        RaycastResult result;
        result.gameObject = &hit.graphic->sceneObject();
        result.module = this;
        result.distance = distance;
        // `results` may already hold hits from elsewhere, so the index continues from them: with
        // three present, the first one added here gets 3.
        result.index = static_cast<float>(results.size());
        result.depth = hit.depth;
        result.sortingLayer = 0;
        result.sortingOrder = own->sortingOrder;
        result.worldPosition = origin + direction * distance;
        // The forward axis of a graphic that faces the viewer points away from the viewer, so it
        // is negated to give the normal of the visible side.
        result.worldNormal = -placed.forward();
        result.screenPosition = eventData.position;
        results.push_back(result);
    }
}

/// Graphics in the drawing order of the canvas that draws ours (a nested canvas without its own sorting is
/// drawn by the one above), so that depths within one drawing compare.
void GraphicRaycaster::CollectHits(glm::vec2 point, const Camera* camera, std::vector<Hit>& hits) const
{
    const Canvas* own = canvas();
    const Canvas* drawing = own;
    while (!drawing->isRootCanvas() && !drawing->overrideSorting)
    {
        const Canvas* above = drawing->sceneObject().parent()->GetComponentInParent<Canvas>();
        if (!above)
            break;
        drawing = above;
    }
    std::vector<Canvas::Drawn> drawn;
    drawing->CollectGraphics(drawn);
    // The depth is the position in the whole drawing, counting graphics that are then skipped. If
    // the list is a parent's graphic, a nested one and another of the parent's, the nested
    // canvas's raycaster reports depth 1 and the parent's reports 0 and 2.
    for (std::size_t depth = 0; depth < drawn.size(); ++depth)
    {
        const Graphic* graphic = drawn[depth].graphic;
        // Graphics drawn here but owned by another canvas are left out, so that two raycasters do
        // not both report them.
        if (graphic->canvas() != own || !graphic->raycastTarget())
            continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), point, camera))
            continue;
        // The graphic's own position is compared with the far plane, not the point that was hit.
        if (camera && camera->WorldToScreenPoint(graphic->transform().position()).z > camera->farClipPlane)
            continue;
        if (graphic->Raycast(point, camera))
            hits.push_back({drawn[depth].graphic, static_cast<int>(depth)});
    }
}

bool GraphicRaycaster::FacesViewer(const Graphic& graphic, const Camera* camera) const
{
    const glm::vec3 facing = graphic.transform().forward();
    const glm::vec3 view = camera ? camera->transform().forward() : glm::vec3{0, 0, 1};
    // A graphic seen exactly edge-on gives 0 and counts as reversed. Without a camera, one turned
    // half round has forward (0, 0, -1), which gives -1.
    return glm::dot(view, facing) > 0;
}

} // namespace Engine

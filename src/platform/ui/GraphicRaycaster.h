#pragma once

#include "scene/Fields.h"
#include "ui/BaseRaycaster.h"

namespace Engine
{

class Canvas;
class Graphic;

/// Finds the graphics of its canvas under a pointer: those that are raycast targets, contain the point and
/// accept it (canvas groups that block raycasts, masks and other raycast filters have their say through the
/// graphic), front-most first. Graphics facing away from the camera are left out unless asked for. Graphics of a
/// nested canvas belong to that canvas's own raycaster. Needs a canvas on its object.
class GraphicRaycaster final : public BaseRaycaster
{
public:
    /// Other kinds of object that could hide graphics from the pointer; only none is supported.
    enum class BlockingObjects
    {
        None = 0,
    };

    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    /// Null for a screen overlay canvas, and for a camera canvas without a camera.
    const Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    Canvas* canvas() const;

    static void Describe(Fields<GraphicRaycaster>& fields);

private:
    struct Hit
    {
        Graphic* graphic;
        int depth;
    };
    void CollectHits(glm::vec2 point, const Camera* camera, std::vector<Hit>& hits) const;
    bool FacesViewer(const Graphic& graphic, const Camera* camera) const;
};

} // namespace Engine

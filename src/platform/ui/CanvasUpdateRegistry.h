#pragma once

#include "base/Event.h"
#include "base/Handle.h"

namespace Engine
{

class Transform;

/// The stages of a canvas update: three of layout, then two of graphics.
enum class CanvasUpdate
{
    Prelayout,
    Layout,
    PostLayout,
    PreRender,
    LatePreRender,
};

/// Something that a canvas update rebuilds: a layout (its sizes and positions) or a graphic (its mesh).
class ICanvasElement
{
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    /// Where the element sits; shallower layouts are rebuilt before deeper ones.
    virtual Transform& elementTransform() = 0;
    /// After every stage of its pass has run.
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

/// The queues of layouts and graphics that need rebuilding, worked once a frame in the player's layout phase:
/// `onWillRenderCanvases` is raised, layouts rebuild (shallowest first, through the three layout stages), the
/// post-layout callbacks run, then graphics rebuild. Nothing queued, nothing done. An element queued while its
/// own queue is being worked waits for the next update. Each element is queued once; `life` is the object whose
/// destruction drops it. Main thread only.
class CanvasUpdateRegistry
{
public:
    /// False when it was already queued.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, const Object& life);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement& element, const Object& life);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement& element);

    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    /// Runs the update now (what the layout phase runs), for code that needs sizes before the frame ends.
    static void ForceUpdateCanvases();

    /// Raised before each update, the place for last changes to what is drawn.
    static Event<>& onWillRenderCanvases();

    /// Layout and graphic rebuilds of the updates so far (for measuring that idle frames rebuild nothing).
    static long long layoutRebuildCount();
    static long long graphicRebuildCount();
};

} // namespace Engine

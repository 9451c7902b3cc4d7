#pragma once

#include "ui/BaseEventData.h"
#include "ui/RaycastResult.h"

#include <vector>

namespace Engine
{

class Camera;

/// One pointer (the mouse or a touch) as the event system tracks it across frames: where it is and was, what it
/// pressed, drags and hovers, and its clicks. The input module keeps one per pointer id and updates it each frame
/// before it sends events; handlers read it and may change the drag and click state (a drag handler that sets
/// `useDragThreshold` false starts dragging at once). Objects are held by handle and test false once destroyed.
class PointerEventData final : public BaseEventData
{
public:
    enum class InputButton
    {
        Left,
        Right,
        Middle,
    };

    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    /// Screen pixels from the bottom left.
    glm::vec2 position{0, 0};
    /// Movement since the last frame.
    glm::vec2 delta{0, 0};
    glm::vec2 pressPosition{0, 0};
    /// Unscaled time of the last press.
    float clickTime = 0;
    /// Presses in a row on the same object, each within the double-click time of the one before.
    int clickCount = 0;
    glm::vec2 scrollDelta{0, 0};
    /// The press may still become a click: cleared when a drag takes the pointer from the pressed object.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    /// The object whose enter event the pointer raised last.
    Handle<SceneObject> pointerEnter;
    /// The object that took the press (it has a press or click handler).
    Handle<SceneObject> pointerPress;
    /// The object that was pressed before the current press.
    Handle<SceneObject> lastPress;
    /// What was hit at the press, whether it handles presses or not.
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects the pointer is over that got an enter event, nearest first.
    std::vector<Handle<SceneObject>> hovered;

    bool IsPointerMoving() const;
    bool IsScrolling() const;
    /// The camera of the raycaster that hit the current object, or of the press; null for screen overlays.
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;

    SceneObject* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject.TryGet(); }
};

} // namespace Engine

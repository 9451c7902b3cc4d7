/*
 * Turns the frame's mouse, touch and key state into events on scene objects. Selection and
 * navigation events go out first, then touches, then the mouse; a pointer is raycast, pressed or
 * released, hovered and dragged in that order, since the later steps read the hit and the press
 * state that the earlier ones stored. That state lives in one event data object per pointer id,
 * which carries presses, drags and the hovered list from frame to frame. Handlers run in the
 * middle of these steps and may destroy objects or disable the module, so objects are held by
 * handle and tested again after events.
 */
#include "ui/PointerInputModule.h"

#include "device/Pointers.h"
#include "scene/Input.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/EventSystem.h"
#include "ui/ExecuteEvents.h"
#include "ui/ImmediateOverlay.h"

#include <algorithm>

namespace Engine
{
namespace
{
/// The nearest object that is `a` or above it and also `b` or above it; null when they share none.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b)
{
    // Walks up from a and looks for each object in the chain of b, so the first match is the
    // nearest one shared. Either argument may itself be the result, as when the pointer moves from
    // a child to its parent.
    for (SceneObject* up = a; Object::IsAlive(up); up = up->parent())
        for (SceneObject* other = b; Object::IsAlive(other); other = other->parent())
            if (up == other)
                return up;
    return nullptr;
}

bool ShouldStartDrag(const PointerEventData& data, int threshold)
{
    if (!data.useDragThreshold)
        return true;
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100 and just starts the drag.
    const glm::vec2 moved = data.position - data.pressPosition;
    return moved.x * moved.x + moved.y * moved.y >= static_cast<float>(threshold) * static_cast<float>(threshold);
}

// One direction is reported per frame; when several arrows go down together, left wins over right,
// then up, then down.
MoveDirection DirectionOfKeys()
{
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        return MoveDirection::Left;
    if (Input::GetKeyDown(KeyCode::RightArrow))
        return MoveDirection::Right;
    if (Input::GetKeyDown(KeyCode::UpArrow))
        return MoveDirection::Up;
    if (Input::GetKeyDown(KeyCode::DownArrow))
        return MoveDirection::Down;
    return MoveDirection::None;
}

glm::vec2 VectorOf(MoveDirection direction)
{
    switch (direction)
    {
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Up:
        return {0, 1};
    case MoveDirection::Down:
        return {0, -1};
    case MoveDirection::None:
        break;
    }
    return {0, 0};
}
} // namespace

void PointerInputModule::Describe(Fields<PointerInputModule>&)
{
}

Ref<PointerEventData> PointerInputModule::GetPointerData(int pointerId) const
{
    const auto found = m_Pointers.find(pointerId);
    return found == m_Pointers.end() ? nullptr : found->second;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const
{
    // The handle tests false after its object is destroyed, so a pointer that entered a vanished
    // object counts as over nothing.
    const Ref<PointerEventData> data = GetPointerData(pointerId);
    return data && data->pointerEnter;
}

void PointerInputModule::Process(EventSystem& eventSystem)
{
    SendSelectionEvents(eventSystem);
    // Touches are copied first: a handler may queue input or end this module, neither of which may disturb the walk.
    const std::vector<Pointer> pointers(Pointers::All().begin(), Pointers::All().end());
    // The module's state is tested again for each touch because a handler of an earlier one may
    // have disabled it.
    for (const Pointer& pointer : pointers)
        if (pointer.id != Pointers::kMouse && isActiveAndEnabled() && !ImmediateOverlay::Claims(pointer))
            ProcessTouch(eventSystem, pointer);
    const Pointer* mouse = Pointers::Find(Pointers::kMouse);
    // A press on a developer overlay is the overlay's alone.
    if (isActiveAndEnabled() && !(mouse && ImmediateOverlay::Claims(*mouse)))
        ProcessMouse(eventSystem);
}

void PointerInputModule::SendSelectionEvents(EventSystem& eventSystem)
{
    const Handle<SceneObject> selected(eventSystem.currentSelectedGameObject());
    // The selected object gets its update event even when navigation events are switched off.
    if (selected)
    {
        const auto data = std::make_shared<BaseEventData>(&eventSystem);
        ExecuteEvents::Execute(selected.TryGet(), *data, &ExecuteEvents::updateSelectedHandler);
    }
    if (!eventSystem.sendNavigationEvents)
        return;
    SendMoveEvent(eventSystem);
    // The selection is read again after the move event, whose handler may have moved it elsewhere
    // or cleared it. Submit and cancel therefore reach the object that is selected now.
    if (!eventSystem.currentSelectedGameObject())
        return;
    const auto data = std::make_shared<BaseEventData>(&eventSystem);
    if (Input::GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute(eventSystem.currentSelectedGameObject(), *data, &ExecuteEvents::submitHandler);
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute(eventSystem.currentSelectedGameObject(), *data, &ExecuteEvents::cancelHandler);
}

void PointerInputModule::SendMoveEvent(EventSystem& eventSystem)
{
    const MoveDirection direction = DirectionOfKeys();
    if (direction == MoveDirection::None || !eventSystem.currentSelectedGameObject())
        return;
    const auto data = std::make_shared<AxisEventData>(&eventSystem);
    data->moveDir = direction;
    data->moveVector = VectorOf(direction);
    ExecuteEvents::Execute(eventSystem.currentSelectedGameObject(), *data, &ExecuteEvents::moveHandler);
}

void PointerInputModule::ProcessMouse(EventSystem& eventSystem)
{
    const Pointer* mouse = Pointers::Find(Pointers::kMouse);
    // A canceled pointer counts as released, so that its press does not stay open. Without a mouse
    // pointer both flags are false and the frame is left with hovering, dragging and scrolling.
    const Frame frame{mouse && mouse->phase == PointerPhase::Began,
                      mouse && (mouse->phase == PointerPhase::Ended || mouse->phase == PointerPhase::Canceled)};
    // While a button is held the pointer's own position is the one that goes with its phase.
    const glm::vec2 position = mouse ? mouse->position : Pointers::mousePosition();
    // The mouse keeps its data between frames, so the last press and its time are still there when
    // the next click is counted.
    const Ref<PointerEventData> data = DataFor(eventSystem, Pointers::kMouse, position, false);
    data->scrollDelta = Pointers::scrollDelta();
    Raycast(eventSystem, *data);
    ProcessPress(eventSystem, *data, frame, false);
    Hover(*data);
    ProcessDrag(eventSystem, *data);
    ProcessScroll(*data);
}

void PointerInputModule::ProcessTouch(EventSystem& eventSystem, const Pointer& touch)
{
    const Frame frame{touch.phase == PointerPhase::Began,
                      touch.phase == PointerPhase::Ended || touch.phase == PointerPhase::Canceled};
    // A touch that begins gets fresh data, so nothing is left over from an earlier finger with the
    // same id.
    const Ref<PointerEventData> data = DataFor(eventSystem, touch.id, touch.position, frame.pressed);
    Raycast(eventSystem, *data);
    ProcessPress(eventSystem, *data, frame, true);
    if (frame.released)
    {
        // Release has already sent the exit events, so the entry can go. The local reference keeps
        // the data alive until this method returns.
        m_Pointers.erase(touch.id);
        return;
    }
    Hover(*data);
    ProcessDrag(eventSystem, *data);
}

Ref<PointerEventData> PointerInputModule::DataFor(EventSystem& eventSystem, int pointerId, glm::vec2 position,
                                                  bool fresh)
{
    Ref<PointerEventData>& slot = m_Pointers[pointerId];
    const bool made = !slot || fresh;
    if (made)
    {
        slot = std::make_shared<PointerEventData>(&eventSystem);
        slot->pointerId = pointerId;
        slot->position = position;
    }
    // Returning a shared reference matters: a handler that disables the module empties the map,
    // and the data must outlive that while the caller still uses it.
    Ref<PointerEventData> data = slot;
    data->Reset();
    // A move from x 100 to x 130 gives a delta of 30. New data has no earlier position, so its
    // delta is zero and its first frame is not taken for movement.
    data->delta = made ? glm::vec2{0, 0} : position - data->position;
    data->position = position;
    data->button = PointerEventData::InputButton::Left;
    return data;
}

void PointerInputModule::Raycast(EventSystem& eventSystem, PointerEventData& data)
{
    // The hits are taken in the order RaycastAll leaves them and the first valid one wins. With no
    // valid hit an empty result replaces last frame's, so the pointer is over nothing.
    eventSystem.RaycastAll(data, m_Hits);
    const auto first =
        std::find_if(m_Hits.begin(), m_Hits.end(), [](const RaycastResult& hit) { return hit.isValid(); });
    data.pointerCurrentRaycast = first == m_Hits.end() ? RaycastResult{} : *first;
    m_Hits.clear();
}

void PointerInputModule::ProcessPress(EventSystem& eventSystem, PointerEventData& data, Frame frame, bool touch)
{
    if (frame.pressed)
        Press(eventSystem, data, touch);
    if (frame.released)
        Release(data, touch);
}

void PointerInputModule::Press(EventSystem& eventSystem, PointerEventData& data, bool touch)
{
    // Held by handle because the handlers called below may destroy the object before its next use.
    const Handle<SceneObject> over(data.pointerCurrentObject());
    data.eligibleForClick = true;
    // With no movement left, ProcessDrag returns early in the frame of the press, and the
    // threshold is measured from pressPosition in later frames.
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // The hit is kept apart from the current one, which changes as the pointer moves on, so that a
    // drag can still find the camera of its press.
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere than on the selected object (or its handler) takes the selection away.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over.TryGet()) != eventSystem.currentSelectedGameObject())
        eventSystem.SetSelectedGameObject(nullptr, &data);
    // A finger does not hover before it lands, so the enter events are sent here, ahead of the
    // pointer down event.
    if (touch)
        ExitAndEnter(data, over.TryGet());

    Handle<SceneObject> pressed(
        ExecuteEvents::ExecuteHierarchy(over.TryGet(), data, &ExecuteEvents::pointerDownHandler));
    // When nothing takes the down event, the nearest click handler counts as pressed, so an object
    // that handles only clicks can still be clicked.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.TryGet());

    const float now = Time::unscaledTime();
    // clickTime still holds the time of the previous press and may be overwritten only after this
    // test. Quick presses on one object count 1, 2, 3. Testing pressed first keeps two empty
    // handles from matching as a repeat.
    if (pressed && pressed == data.lastPress && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is fixed at the press and stays the same wherever the pointer goes; until
    // ProcessDrag sees enough movement it is told only of a potential drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.TryGet());
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.TryGet(), data, &ExecuteEvents::initializePotentialDrag);
}

void PointerInputModule::Release(PointerEventData& data, bool touch)
{
    const Handle<SceneObject> over(data.pointerCurrentObject());
    // The up event goes to the object that took the press, even if the pointer has left it.
    ExecuteEvents::Execute(data.pointerPress.TryGet(), data, &ExecuteEvents::pointerUpHandler);

    // A click needs the object under the pointer to resolve to the pressed one. Pressing a
    // button's label and releasing on its background still clicks, since both lead to the button.
    const SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.TryGet());
    if (data.pointerPress && data.pointerPress.TryGet() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.TryGet(), data, &ExecuteEvents::pointerClickHandler);
    // The drop goes to what lies under the pointer and comes before the end of the drag, so its
    // handler still finds pointerDrag set.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over.TryGet(), data, &ExecuteEvents::dropHandler);

    data.eligibleForClick = false;
    if (data.pointerPress)
        data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    // The handle is tested again because a drop handler may have destroyed the dragged object. The
    // flags are cleared afterwards, so the end handler still sees dragging as true.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.TryGet(), data, &ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = nullptr;

    // A touch leaves with its finger; the mouse stays and hovers what is under it.
    if (touch)
        ExitAndEnter(data, nullptr);
}

void PointerInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data)
{
    // A pointer at rest sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag)
        return;
    if (!data.dragging && ShouldStartDrag(data, eventSystem.pixelDragThreshold))
    {
        ExecuteEvents::Execute(data.pointerDrag.TryGet(), data, &ExecuteEvents::beginDragHandler);
        // Set after the event, so the begin handler still sees dragging as false.
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // A drag that takes the pointer from another pressed object releases that object without a click.
    if (data.pointerPress != data.pointerDrag)
    {
        // A button in a draggable list shows the case: the list becomes the drag target, the
        // button gets its up event, and the cleared flag keeps Release from clicking it.
        ExecuteEvents::Execute(data.pointerPress.TryGet(), data, &ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.TryGet(), data, &ExecuteEvents::dragHandler);
}

void PointerInputModule::ProcessScroll(PointerEventData& data)
{
    if (!data.IsScrolling())
        return;
    SceneObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentObject());
    ExecuteEvents::ExecuteHierarchy(handler, data, &ExecuteEvents::scrollHandler);
}

void PointerInputModule::Hover(PointerEventData& data)
{
    // An object that this frame's events destroyed is looked at again with the next frame's raycast, rather than
    // taken for empty space (which would send exit and enter to everything above it).
    const Handle<SceneObject>& over = data.pointerCurrentRaycast.gameObject;
    // An identity without a live object means that the hit was destroyed after the raycast. A
    // handle that was empty from the start has no identity and goes on, which sends the exits for
    // empty space.
    if (over.Identity() && !over)
        return;
    ExitAndEnter(data, over.TryGet());
}

// Moves the pointer to a new object, or to none when over is null, and sends exits and enters just
// for the part of the hierarchy that differs. Going from button A to button B in panel P, with A,
// P hovered, the common root is P: A exits, B enters, P hears nothing, and the list becomes B, P.
void PointerInputModule::ExitAndEnter(PointerEventData& data, SceneObject* over)
{
    const Handle<SceneObject> target(over);
    // When the entered object is gone, the nearest live object it hovered stands in for it.
    if (data.pointerEnter.Identity() && !data.pointerEnter)
    {
        std::erase_if(data.hovered, [](const Handle<SceneObject>& object) { return !object; });
        data.pointerEnter = data.hovered.empty() ? Handle<SceneObject>() : data.hovered.front();
    }
    if (!target || !data.pointerEnter)
    {
        // The list is taken out and emptied before the events go out, so a handler that leads back
        // into this method does not change the list being walked or send the same exits twice.
        const auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Handle<SceneObject>& object : hovered)
            ExecuteEvents::Execute(object.TryGet(), data, &ExecuteEvents::pointerExitHandler);
        if (!target)
        {
            data.pointerEnter = nullptr;
            return;
        }
    }
    // Staying on the same object sends nothing, so hovering costs no events from frame to frame.
    if (data.pointerEnter == target)
        return;

    const Handle<SceneObject> common(CommonRoot(data.pointerEnter.TryGet(), target.TryGet()));
    // The old chain is left from the inside outwards and stops below the common root, whose hover
    // goes on.
    for (const Handle<SceneObject>& object : ExecuteEvents::GetEventChain(data.pointerEnter.TryGet()))
    {
        if (common && object == common)
            break;
        ExecuteEvents::Execute(object.TryGet(), data, &ExecuteEvents::pointerExitHandler);
        std::erase(data.hovered, object);
    }
    // Updated ahead of the enter events, so their handlers already see the new object as entered.
    data.pointerEnter = target;
    // Nearest first: the entered objects go in front of those above them that stay hovered.
    std::vector<Handle<SceneObject>> entered;
    for (const Handle<SceneObject>& object : ExecuteEvents::GetEventChain(target.TryGet()))
    {
        if (common && object == common)
            break;
        ExecuteEvents::Execute(object.TryGet(), data, &ExecuteEvents::pointerEnterHandler);
        entered.push_back(object);
    }
    // Inserting the block at the front keeps the nearest-first order that the fallback to
    // hovered.front() relies on.
    data.hovered.insert(data.hovered.begin(), entered.begin(), entered.end());
}

void PointerInputModule::ForgetAll()
{
    // The map is moved out before the exit events, so a handler that comes back to this module
    // finds no pointers, and the local map keeps the data alive during the walk.
    auto pointers = std::move(m_Pointers);
    m_Pointers.clear();
    for (auto& [id, data] : pointers)
        ExitAndEnter(*data, nullptr);
}

// A disabled module processes no more frames, so hovered objects get their exit events now.
void PointerInputModule::OnDisable()
{
    ForgetAll();
}

} // namespace Engine

/*
 * Makes the event system available to Lua: event data, raycast results, the raycasters, the
 * EventSystem component and per-object event triggers. The functions in the unnamed namespace turn
 * output parameters into return values, supply a default event system, and convert integers from
 * scripts to enums. Those conversions check the range first and throw ArgumentOutOfRangeFailure,
 * so a bad number never reaches the engine object. BindUiEvents registers the event data and
 * raycaster bases ahead of the classes built on them.
 */
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "render/Camera.h"
#include "ui/BaseRaycaster.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/GraphicRaycaster.h"
#include "ui/PointerEventData.h"
#include "ui/PointerInputModule.h"

namespace Engine::Exports
{
namespace
{
// Script constructor for pointer events. A null event system is replaced by EventSystem::current()
// as it stands at that moment; if that is null too, the event data receives null. The result is
// shared, so it lives as long as some reference to it does.
Ref<PointerEventData> MakePointerEventData(EventSystem* eventSystem)
{
    return std::make_shared<PointerEventData>(eventSystem ? eventSystem : EventSystem::current());
}

// Turns the engine's output vector into a return value. The vector starts empty on each call, so
// results from an earlier raycast never mix in.
std::vector<RaycastResult> RaycastAll(EventSystem& system, PointerEventData& eventData)
{
    std::vector<RaycastResult> results;
    system.RaycastAll(eventData, results);
    return results;
}

// The form without event data. It has its own name beside SelectWith so that each address is
// unambiguous when both are registered as SetSelectedGameObject.
void Select(EventSystem& system, SceneObject* selected)
{
    system.SetSelectedGameObject(selected);
}

// The form with event data. Both pointers are passed on untested, so a null object or null event
// data reaches the event system as it is.
void SelectWith(EventSystem& system, SceneObject* selected, BaseEventData* eventData)
{
    system.SetSelectedGameObject(selected, eventData);
}

Handle<SceneObject> SelectedObject(const BaseEventData& eventData)
{
    return eventData.selectedObject();
}

// Reads the raycaster that produced the hit and returns it as a handle.
Handle<BaseRaycaster> HitModule(const RaycastResult& hit)
{
    return hit.module;
}

int Button(const PointerEventData& eventData)
{
    return static_cast<int>(eventData.button);
}

// Writes the button only after the range check, so a failed call leaves the event as it was. For
// example, 2 is stored as Middle, while 3 and -1 throw.
void SetButton(PointerEventData& eventData, int button)
{
    // The upper limit comes from the enum, but the message spells out its numbers, so adding a
    // button after Middle means changing both.
    if (button < 0 || button > static_cast<int>(PointerEventData::InputButton::Middle))
        throw ArgumentOutOfRangeFailure("button must be 0 (left), 1 (right) or 2 (middle), got " +
                                        std::to_string(button));
    eventData.button = static_cast<PointerEventData::InputButton>(button);
}

// Shared by adding and removing, so the two accept exactly the same ids. 16 becomes Cancel; 17
// throws with "got 17".
EventTriggerType TriggerType(int eventID)
{
    // Both ends need a test because the id is signed, and a cast alone would let a number outside
    // the enum through.
    if (eventID < 0 || eventID > static_cast<int>(EventTriggerType::Cancel))
        throw ArgumentOutOfRangeFailure("eventID must be an EventTriggerType from 0 to 16, got " +
                                        std::to_string(eventID));
    return static_cast<EventTriggerType>(eventID);
}

// Takes the listener by value and moves it into the trigger, which avoids a second copy. An id out
// of range throws and no listener is added.
void AddTriggerListener(EventTrigger& trigger, int eventID, Callback<void(BaseEventData&)> listener)
{
    trigger.AddListener(TriggerType(eventID), std::move(listener));
}

// Passes back the trigger's own result. An id out of range throws instead of returning false, so
// false comes only from RemoveListener itself.
bool RemoveTriggerListener(EventTrigger& trigger, int eventID, const Callback<void(BaseEventData&)>& listener)
{
    return trigger.RemoveListener(TriggerType(eventID), listener);
}

int BlockingObjectsOf(const GraphicRaycaster& raycaster)
{
    return static_cast<int>(raycaster.blockingObjects);
}

// Accepts only 0, which is stored as None; 1 or any other number throws and leaves the field
// alone.
void SetBlockingObjects(GraphicRaycaster& raycaster, int blocking)
{
    if (blocking != 0)
        throw ArgumentOutOfRangeFailure("a graphic raycaster is blocked by no other objects (0), got " +
                                        std::to_string(blocking));
    raycaster.blockingObjects = GraphicRaycaster::BlockingObjects::None;
}
} // namespace

// BaseEventData precedes AxisEventData and PointerEventData, and BaseRaycaster precedes
// GraphicRaycaster, as each derived class names its base.
void BindUiEvents(Lua::State& state)
{
    // The selected object is read as a handle through SelectedObject but written directly by the
    // member setter.
    Lua::Class<BaseEventData, Object>(state, "Engine.EventSystems.BaseEventData")
        .Property("used", &BaseEventData::used)
        .Method("Use", &BaseEventData::Use)
        .Method("Reset", &BaseEventData::Reset)
        .Property("selectedObject", &SelectedObject, &BaseEventData::SetSelectedObject);
    Lua::Class<AxisEventData, BaseEventData>(state, "Engine.EventSystems.AxisEventData")
        .Property("moveVector", &AxisEventData::moveVector)
        .Property("moveDir", &AxisEventData::moveDir);
    // None is 4 here and 0 is Left, unlike the UI enums in which None is 0. A script that treats 0
    // as "no direction" would read a move to the left.
    Lua::Enum<MoveDirection>(state, "Engine.EventSystems.MoveDirection",
                             {{"Left", 0}, {"Up", 1}, {"Right", 2}, {"Down", 3}, {"None", 4}});

    // Registered without a base, unlike the event data types. These are the elements of the list
    // that EventSystem's RaycastAll returns, and the type of the two raycast properties on
    // PointerEventData.
    Lua::Class<RaycastResult>(state, "Engine.EventSystems.RaycastResult")
        .Property("gameObject", &RaycastResult::gameObject)
        .Property("module", &HitModule)
        .Property("distance", &RaycastResult::distance)
        .Property("index", &RaycastResult::index)
        .Property("depth", &RaycastResult::depth)
        .Property("sortingLayer", &RaycastResult::sortingLayer)
        .Property("sortingOrder", &RaycastResult::sortingOrder)
        .Property("worldPosition", &RaycastResult::worldPosition)
        .Property("worldNormal", &RaycastResult::worldNormal)
        .Property("screenPosition", &RaycastResult::screenPosition)
        .Property("isValid", &RaycastResult::isValid);

    // Construction goes through MakePointerEventData, so a script that passes no event system gets
    // the current one. Button is the one property here with a checked setter; the others bind the
    // C++ members directly.
    Lua::Class<PointerEventData, BaseEventData>(state, "Engine.EventSystems.PointerEventData")
        .Constructor(&MakePointerEventData)
        .Property("pointerId", &PointerEventData::pointerId)
        .Property("button", &Button, &SetButton)
        .Property("position", &PointerEventData::position)
        .Property("delta", &PointerEventData::delta)
        .Property("pressPosition", &PointerEventData::pressPosition)
        .Property("clickTime", &PointerEventData::clickTime)
        .Property("clickCount", &PointerEventData::clickCount)
        .Property("scrollDelta", &PointerEventData::scrollDelta)
        .Property("eligibleForClick", &PointerEventData::eligibleForClick)
        .Property("dragging", &PointerEventData::dragging)
        .Property("useDragThreshold", &PointerEventData::useDragThreshold)
        .Property("pointerEnter", &PointerEventData::pointerEnter)
        .Property("pointerPress", &PointerEventData::pointerPress)
        .Property("lastPress", &PointerEventData::lastPress)
        .Property("rawPointerPress", &PointerEventData::rawPointerPress)
        .Property("pointerDrag", &PointerEventData::pointerDrag)
        .Property("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Property("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Property("hovered", &PointerEventData::hovered)
        .Property("enterEventCamera", &PointerEventData::enterEventCamera)
        .Property("pressEventCamera", &PointerEventData::pressEventCamera)
        .Method("IsPointerMoving", &PointerEventData::IsPointerMoving)
        .Method("IsScrolling", &PointerEventData::IsScrolling);

    // SetSelectedGameObject carries two functions that differ in the trailing event data argument.
    // RaycastAll is wrapped so that scripts receive a list instead of having to supply one to be
    // filled.
    Lua::Class<EventSystem, Component>(state, "Engine.EventSystems.EventSystem")
        .Property("current", &EventSystem::current)
        .Property("currentSelectedGameObject", &EventSystem::currentSelectedGameObject)
        .Property("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Property("alreadySelecting", &EventSystem::alreadySelecting)
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Property("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Method("SetSelectedGameObject", Lua::Extension(&Select), Lua::Extension(&SelectWith))
        .Method("RaycastAll", Lua::Extension(&RaycastAll))
        .Method("IsPointerOverGameObject", &EventSystem::IsPointerOverGameObject);
    // Its IsPointerOverGameObject is bound to the module's own member, separate from the
    // EventSystem method of the same name.
    Lua::Class<PointerInputModule, Component>(state, "Engine.EventSystems.PointerInputModule")
        .Method("GetPointerData", &PointerInputModule::GetPointerData)
        .Method("IsPointerOverGameObject", &PointerInputModule::IsPointerOverGameObject);
    Lua::Class<BaseRaycaster, Component>(state, "Engine.EventSystems.BaseRaycaster")
        .Property("eventCamera", &BaseRaycaster::eventCamera)
        .Property("sortOrderPriority", &BaseRaycaster::sortOrderPriority)
        .Property("renderOrderPriority", &BaseRaycaster::renderOrderPriority);
    // Inherits the camera and the priorities from BaseRaycaster. The blockingObjects property uses
    // the adapters above, so assigning anything but 0 raises an error.
    Lua::Class<GraphicRaycaster, BaseRaycaster>(state, "Engine.UI.GraphicRaycaster")
        .Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Property("blockingObjects", &BlockingObjectsOf, &SetBlockingObjects);

    // The numbers run from 0 to 16 without a gap, which is what lets TriggerType check just the
    // two ends. A new type after Cancel also changes the limit and the message there.
    Lua::Enum<EventTriggerType>(state, "Engine.EventSystems.EventTriggerType",
                                {{"PointerEnter", 0},
                                 {"PointerExit", 1},
                                 {"PointerDown", 2},
                                 {"PointerUp", 3},
                                 {"PointerClick", 4},
                                 {"Drag", 5},
                                 {"Drop", 6},
                                 {"Scroll", 7},
                                 {"UpdateSelected", 8},
                                 {"Select", 9},
                                 {"Deselect", 10},
                                 {"Move", 11},
                                 {"InitializePotentialDrag", 12},
                                 {"BeginDrag", 13},
                                 {"EndDrag", 14},
                                 {"Submit", 15},
                                 {"Cancel", 16}});
    // AddListener and RemoveListener take the integer ids of the table above. The handlers that
    // follow are bound directly, so a script can also call one of them itself.
    Lua::Class<EventTrigger, Component>(state, "Engine.EventSystems.EventTrigger")
        .Method("AddListener", Lua::Extension(&AddTriggerListener))
        .Method("RemoveListener", Lua::Extension(&RemoveTriggerListener))
        .Method("OnPointerEnter", &EventTrigger::OnPointerEnter)
        .Method("OnPointerExit", &EventTrigger::OnPointerExit)
        .Method("OnPointerDown", &EventTrigger::OnPointerDown)
        .Method("OnPointerUp", &EventTrigger::OnPointerUp)
        .Method("OnPointerClick", &EventTrigger::OnPointerClick)
        .Method("OnInitializePotentialDrag", &EventTrigger::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &EventTrigger::OnBeginDrag)
        .Method("OnDrag", &EventTrigger::OnDrag)
        .Method("OnEndDrag", &EventTrigger::OnEndDrag)
        .Method("OnDrop", &EventTrigger::OnDrop)
        .Method("OnScroll", &EventTrigger::OnScroll)
        .Method("OnSelect", &EventTrigger::OnSelect)
        .Method("OnDeselect", &EventTrigger::OnDeselect)
        .Method("OnSubmit", &EventTrigger::OnSubmit)
        .Method("OnCancel", &EventTrigger::OnCancel);
}

} // namespace Engine::Exports

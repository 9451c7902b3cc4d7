/*
 * Turns pointer and selection events into callbacks that carry the listener's own object as first
 * argument. Beginning and ending a drag raise no callback; they only switch `m_Dragging`, which
 * OnPointerClick reads.
 */
#include "client/ui/widgets/VelkEventListener.h"

#include "scene/SceneObject.h"
#include "ui/EventSystem.h"
#include "ui/PointerEventData.h"

namespace Velk
{

// Callers asking for the same object share one listener, and so its callbacks.
VelkEventListener& VelkEventListener::Get(Engine::SceneObject& go)
{
    if (auto* found = go.GetComponent<VelkEventListener>())
        return *found;
    return go.AddComponent<VelkEventListener>();
}

void VelkEventListener::OnPointerClick(Engine::PointerEventData& eventData)
{
    // The click is held back only while the drag flag is set, so this relies on the click arriving
    // before OnEndDrag clears it.
    if (!m_Dragging)
        onClick.Invoke(&sceneObject());
    onClickBaseEvent.Invoke(&sceneObject(), &eventData);
}

void VelkEventListener::OnPointerDown(Engine::PointerEventData&)
{
    onPress.Invoke(&sceneObject(), true);
}

void VelkEventListener::OnPointerUp(Engine::PointerEventData&)
{
    onPress.Invoke(&sceneObject(), false);
}

void VelkEventListener::OnSelect(Engine::BaseEventData&)
{
    onSelect.Invoke(&sceneObject(), true);
}

void VelkEventListener::OnDeselect(Engine::BaseEventData&)
{
    onSelect.Invoke(&sceneObject(), false);
}

void VelkEventListener::OnDrag(Engine::PointerEventData& eventData)
{
    onDrag.Invoke(&sceneObject(), eventData.delta);
}

void VelkEventListener::OnDrop(Engine::PointerEventData&)
{
    // The second argument is the event system's current selection, not something read from the
    // drop event; it is null without an event system.
    Engine::EventSystem* events = Engine::EventSystem::current();
    onDrop.Invoke(&sceneObject(), events ? events->currentSelectedGameObject() : nullptr);
}

void VelkEventListener::OnPointerEnter(Engine::PointerEventData&)
{
    onDragOver.Invoke(&sceneObject());
}

void VelkEventListener::OnPointerExit(Engine::PointerEventData&)
{
    onDragOut.Invoke(&sceneObject());
}

void VelkEventListener::OnScroll(Engine::PointerEventData& eventData)
{
    // Only the vertical part of the scroll is passed on.
    onScroll.Invoke(&sceneObject(), eventData.scrollDelta.y);
}

void VelkEventListener::OnBeginDrag(Engine::PointerEventData&)
{
    m_Dragging = true;
}

void VelkEventListener::OnEndDrag(Engine::PointerEventData&)
{
    m_Dragging = false;
}

} // namespace Velk

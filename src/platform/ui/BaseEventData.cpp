/*
 * Reaches the event system through a handle that reads null once it is gone, after which the
 * selection reads as null and setting it does nothing.
 */
#include "ui/BaseEventData.h"

#include "ui/EventSystem.h"

namespace Engine
{

BaseEventData::BaseEventData(EventSystem* eventSystem) : Object("EventData"), m_EventSystem(eventSystem)
{
}

EventSystem* BaseEventData::eventSystem() const noexcept
{
    return m_EventSystem.TryGet();
}

SceneObject* BaseEventData::selectedObject() const
{
    const EventSystem* system = eventSystem();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* object)
{
    if (EventSystem* system = eventSystem())
        system->SetSelectedGameObject(object, this);
}

} // namespace Engine

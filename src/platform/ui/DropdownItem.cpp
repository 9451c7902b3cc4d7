/*
 * Selects the entry the pointer enters, unless a selection is already in progress, and passes a
 * cancel on to the drop-down if that still exists.
 */
#include "ui/DropdownItem.h"

#include "scene/SceneObject.h"
#include "ui/Dropdown.h"
#include "ui/EventSystem.h"

namespace Engine
{

void DropdownItem::Describe(Fields<DropdownItem>&)
{
}

void DropdownItem::OnPointerEnter(PointerEventData&)
{
    EventSystem* system = EventSystem::current();
    if (system && !system->alreadySelecting())
        system->SetSelectedGameObject(&sceneObject());
}

void DropdownItem::OnCancel(BaseEventData&)
{
    if (Dropdown* owner = dropdown.TryGet())
        owner->Hide();
}

} // namespace Engine

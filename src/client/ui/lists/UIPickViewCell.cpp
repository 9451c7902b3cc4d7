#include "client/ui/lists/UIPickViewCell.h"

#include "scene/SceneObject.h"
#include "ui/Selectable.h"

namespace Velk
{

void UIPickViewCellTrigger::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    if (UIPickView::PickView* wheel = pickView.TryGet(); wheel && pickViewCell)
        wheel->HandleClick(*pickViewCell, sceneObject());
}

Engine::RectTransform* UIPickViewCell::rectTransform() const
{
    return sceneObject().rectTransform();
}

void UIPickViewCell::Awake()
{
    // Set on waking, so that a cell made this frame already takes clicks.
    pickViewCell = this;
}

void UIPickViewCell::Start()
{
    // One trigger an object: the cell is the trigger of its own object, and a copy of a cell that started already
    // brings its triggers along, which then only need this cell and its wheel.
    for (Engine::Selectable* control : sceneObject().GetComponentsInChildren<Engine::Selectable>(true))
    {
        Engine::SceneObject& object = control->sceneObject();
        auto* trigger = object.GetComponent<UIPickViewCellTrigger>();
        if (!trigger)
            trigger = &object.AddComponent<UIPickViewCellTrigger>();
        if (trigger == this)
            continue;
        trigger->pickView = pickView;
        trigger->pickViewCell = this;
    }
}

} // namespace Velk

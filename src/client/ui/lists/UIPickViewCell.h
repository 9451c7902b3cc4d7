#pragma once

#include "client/ui/lists/UIPickView.h"
#include "scene/Component.h"
#include "ui/EventHandlers.h"

namespace Velk
{

class UIPickViewCell;

/// Passes a click on one control inside a picker cell to the wheel, naming its own object as the target. The cell
/// puts one on every selectable control of its tree when it starts. Main thread only.
class UIPickViewCellTrigger : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    Engine::Handle<UIPickView::PickView> pickView;
    Engine::Handle<UIPickViewCell> pickViewCell;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

/// One cell of a picker wheel, made from the template for one item. It is itself a trigger, so that a click on
/// the cell's own graphic, or on a control on the cell's own object, reaches the wheel once.
class UIPickViewCell : public UIPickViewCellTrigger
{
public:
    int dataIndex = -1;

    Engine::RectTransform* rectTransform() const;

    void Awake() override;
    void Start() override;
};

} // namespace Velk

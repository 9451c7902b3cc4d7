#include "client/ui/lists/UITableView.h"
#include "client/ui/views/IControl.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewStack.h"
#include "client/ui/widgets/UIButton.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace Velk
{
namespace
{
/// Adds to `event` a handler that hands each value to the view with its control, while both live.
template <class Control, class Deliver, class... Value>
void Forward(UIView& view, Control& control, Engine::Event<Value...>& event, Deliver deliver)
{
    event.Add(
        [view = Engine::Handle<UIView>(&view), control = Engine::Handle<Control>(&control), deliver](Value... value)
        {
            UIView* target = view.TryGet();
            Control* source = control.TryGet();
            if (target && source)
                deliver(*target, *source, value...);
        });
}

void Click(UIView& view, Engine::Component& control)
{
    view.OnButtonClick(control);
}

void Number(UIView& view, Engine::Component& control, float value)
{
    view.OnValueChanged(control, value);
}

void Flag(UIView& view, Engine::Component& control, bool value)
{
    view.OnValueChanged(control, value);
}

void Choice(UIView& view, Engine::Component& control, int value)
{
    view.OnValueChanged(control, value);
}

/// A button's own click delegate comes after its press animation; the object it names is the button's.
void Delegated(UIView& view, Engine::Component& control, Engine::SceneObject* /*object*/)
{
    view.OnButtonClick(control);
}

/// A page stack tells the view before the new index.
void Page(UIView& view, Engine::Component& control, int value)
{
    view.OnBeforeViewStackValueChanged(control);
    view.OnValueChanged(control, value);
}

void Words(UIView& view, Engine::Component& control, const std::string& value)
{
    view.OnValueChanged(control, value);
}

/// Only the client's own controls (marked `IControl`) have delegates of their own. In button mode such a control
/// that is a `UIButton` reports through its click delegate, so the view hears of the click once the press
/// animation has played.
bool BindOwnControl(UIView& view, Engine::Component& control)
{
    if (!UIView::isUIButtonMode() || !dynamic_cast<IControl*>(&control))
        return false;
    auto* button = dynamic_cast<UIButton*>(&control);
    if (!button)
        return false;
    Forward(view, *button, button->OnClick, &Delegated);
    return true;
}

/// A table's events already name the table, so they reach the view as they are, while the view lives.
void BindTable(UIView& view, UITableView& table)
{
    const Engine::Handle<UIView> target(&view);
    table.onCellInit.Add(
        [target](UITableView& source, UITableViewCell& cell, const ItemData& data)
        {
            if (UIView* live = target.TryGet())
                live->OnTableViewCellInit(source, cell, data);
        });
    table.onSelected.Add(
        [target](UITableView& source, const ItemData& data)
        {
            if (UIView* live = target.TryGet())
                live->OnTableViewSelected(source, data);
        });
    table.onCellClick.Add(
        [target](UITableView& source, UITableViewCell& cell, Engine::SceneObject& clicked, const ItemData& data)
        {
            if (UIView* live = target.TryGet())
                live->OnTableViewCellClick(source, cell, clicked, data);
        });
}

/// The first kind that matches wins.
void BindControl(UIView& view, Engine::Component& control)
{
    if (BindOwnControl(view, control))
        return;
    if (auto* button = dynamic_cast<Engine::Button*>(&control))
        Forward(view, *button, button->onClick, &Click);
    else if (auto* slider = dynamic_cast<Engine::Slider*>(&control))
        Forward(view, *slider, slider->onValueChanged, &Number);
    else if (auto* bar = dynamic_cast<Engine::Scrollbar*>(&control))
        Forward(view, *bar, bar->onValueChanged, &Number);
    else if (auto* toggle = dynamic_cast<Engine::Toggle*>(&control))
        Forward(view, *toggle, toggle->onValueChanged, &Flag);
    else if (auto* dropdown = dynamic_cast<Engine::Dropdown*>(&control))
        Forward(view, *dropdown, dropdown->onValueChanged, &Choice);
    else if (auto* field = dynamic_cast<Engine::InputField*>(&control))
        Forward(view, *field, field->onValueChanged, &Words);
    else if (auto* stack = dynamic_cast<UIViewStack*>(&control))
        Forward(view, *stack, stack->onValueChanged, &Page);
    else if (auto* table = dynamic_cast<UITableView*>(&control))
        BindTable(view, *table);
}
} // namespace

void UIView::BindEvents(const std::vector<Engine::Handle<Engine::Component>>& controls)
{
    for (const auto& entry : controls)
        if (Engine::Component* control = entry.TryGet())
            BindControl(*this, *control);
}

} // namespace Velk

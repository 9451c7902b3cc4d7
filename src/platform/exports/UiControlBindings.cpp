/*
 * Makes the interactive UI controls available to Lua scripts under "Engine.UI.". The small
 * functions in the unnamed namespace adapt engine members for scripts: enums cross as integers,
 * object references come back as handles, and engine ranges become vectors. BindUiControls then
 * joins these adapters and direct member pointers into one table per class. Selectable is
 * registered first because Button, Toggle, Slider and Scrollbar name it as their base. Each enum
 * setter carries its own highest number, so a change to an enum has to reach its setter and, where
 * there is one, its name table.
 */
#include "exports/EnumArgument.h"
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "scene/RectTransform.h"
#include "ui/Button.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace Engine::Exports
{
namespace
{
// Returns a separate vector of handles, so a list already handed out does not grow or shrink when
// the engine's own set of selectables changes.
std::vector<Handle<Selectable>> AllSelectables()
{
    const auto all = Selectable::allSelectables();
    // The iterator pair selects the vector's range constructor, which turns each element into a
    // Handle. An empty range gives an empty vector.
    return {all.begin(), all.end()};
}

int TransitionOf(const Selectable& selectable)
{
    return static_cast<int>(selectable.transition());
}

// The bound 2 is SpriteSwap, the last entry of the Transition table in BindUiControls, so the
// range is 0 to 2. A new transition needs both places extended.
void SetTransition(Selectable& selectable, int transition)
{
    selectable.SetTransition(EnumArgument<Selectable::Transition>(transition, 2, "transition"));
}

int NavigationModeOf(const Selectable& selectable)
{
    return static_cast<int>(selectable.navigation().mode);
}

// Changes one field of a larger value: the current Navigation is copied, its mode replaced, and
// the whole value handed back. Building a fresh Navigation here would reset its other fields.
void SetNavigationMode(Selectable& selectable, int mode)
{
    Navigation navigation = selectable.navigation();
    // The bound 4 is Explicit in the Navigation.Mode table. Only the local copy is changed here,
    // so the control keeps its old navigation until SetNavigation runs.
    navigation.mode = EnumArgument<Navigation::Mode>(mode, 4, "navigation mode");
    selectable.SetNavigation(navigation);
}

// Fixes the property's type as Handle<Graphic>. Only reading passes through here; writing is bound
// straight to Selectable::SetTargetGraphic.
Handle<Graphic> TargetGraphic(const Selectable& selectable)
{
    return selectable.targetGraphic();
}

// Serves the "image" property, which has no setter, so scripts can read the image through it but
// not assign it.
Handle<Image> TargetImage(const Selectable& selectable)
{
    return selectable.image();
}

Handle<ToggleGroup> GroupOf(const Toggle& toggle)
{
    return toggle.group();
}

int ToggleTransitionOf(const Toggle& toggle)
{
    return static_cast<int>(toggle.toggleTransition);
}

// Unlike SetTransition this writes a plain field, so no setter of Toggle runs on assignment. The
// bound 1 leaves two values, 0 and 1.
void SetToggleTransition(Toggle& toggle, int transition)
{
    toggle.toggleTransition = EnumArgument<Toggle::ToggleTransition>(transition, 1, "toggleTransition");
}

// Copies the group's active toggles into a vector in the order the group yields them; no active
// toggle means an empty vector.
std::vector<Handle<Toggle>> ActiveToggles(const ToggleGroup& group)
{
    const auto on = group.ActiveToggles();
    return {on.begin(), on.end()};
}

// Fixes the script signature at no arguments besides the group. A member pointer cannot carry
// default arguments, whereas a call written out like this one can use them.
void SetAllTogglesOff(ToggleGroup& group)
{
    group.SetAllTogglesOff();
}

void NotifyToggleOn(ToggleGroup& group, Toggle& toggle)
{
    group.NotifyToggleOn(toggle);
}

int SliderDirection(const Slider& slider)
{
    return static_cast<int>(slider.direction());
}

// The bound 3 gives four directions, 0 to 3. SetScrollbarDirection repeats it for a separate enum
// type, so the two bounds are maintained independently.
void SetSliderDirection(Slider& slider, int direction)
{
    slider.SetDirection(EnumArgument<Slider::Direction>(direction, 3, "direction"));
}

int ScrollbarDirection(const Scrollbar& scrollbar)
{
    return static_cast<int>(scrollbar.direction());
}

void SetScrollbarDirection(Scrollbar& scrollbar, int direction)
{
    scrollbar.SetDirection(EnumArgument<Scrollbar::Direction>(direction, 3, "direction"));
}

// Shared by Slider and Scrollbar. It works for a type with a const handleRect() whose result
// converts to Handle<RectTransform>, and the tables below must name the type, as in
// HandleRect<Slider>, to get a function address.
template <class T>
Handle<RectTransform> HandleRect(const T& control)
{
    return control.handleRect();
}

Handle<RectTransform> FillRect(const Slider& slider)
{
    return slider.fillRect();
}
} // namespace

// Registers bases before derived classes. Property takes a getter and, where scripts may write, a
// setter; Lua::Extension wraps free functions whose first parameter is the object the script calls
// them on.
void BindUiControls(Lua::State& state)
{
    // The "interactable" property and the "IsInteractable" method are bound to two different
    // members, so they need not agree. The pointer and selection handlers are exposed as ordinary
    // methods, which lets a script call them with event data of its own.
    Lua::Class<Selectable, Component>(state, "Engine.UI.Selectable")
        .Property("allSelectables", &AllSelectables)
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Property("transition", &TransitionOf, &SetTransition)
        .Property("navigationMode", &NavigationModeOf, &SetNavigationMode)
        .Property("targetGraphic", &TargetGraphic, &Selectable::SetTargetGraphic)
        .Property("image", &TargetImage)
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("IsPressed", &Selectable::IsPressed)
        .Method("Select", &Selectable::Select)
        .Method("FindSelectableOnLeft", &Selectable::FindSelectableOnLeft)
        .Method("FindSelectableOnRight", &Selectable::FindSelectableOnRight)
        .Method("FindSelectableOnUp", &Selectable::FindSelectableOnUp)
        .Method("FindSelectableOnDown", &Selectable::FindSelectableOnDown)
        .Method("OnPointerEnter", &Selectable::OnPointerEnter)
        .Method("OnPointerExit", &Selectable::OnPointerExit)
        .Method("OnPointerDown", &Selectable::OnPointerDown)
        .Method("OnPointerUp", &Selectable::OnPointerUp)
        .Method("OnSelect", &Selectable::OnSelect)
        .Method("OnDeselect", &Selectable::OnDeselect);
    // These numbers are what TransitionOf returns and SetTransition accepts, so they must equal
    // the values of the C++ enum.
    Lua::Enum<Selectable::Transition>(state, "Engine.UI.Selectable.Transition",
                                      {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}});
    // Explicit, 4, is the highest mode and matches the bound in SetNavigationMode.
    Lua::Enum<Navigation::Mode>(state, "Engine.UI.Navigation.Mode",
                                {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Automatic", 3}, {"Explicit", 4}});

    Lua::Class<Button, Selectable>(state, "Engine.UI.Button")
        .Event("onClick", &Button::onClick)
        .Method("OnPointerClick", &Button::OnPointerClick)
        .Method("OnSubmit", &Button::OnSubmit);

    // Writing isOn goes through SetIsOn, while SetIsOnWithoutNotify is offered as a separate
    // method because a property has room for just one setter.
    Lua::Class<Toggle, Selectable>(state, "Engine.UI.Toggle")
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("group", &GroupOf, &Toggle::SetGroup)
        .Property("graphic", &Toggle::graphic)
        .Property("toggleTransition", &ToggleTransitionOf, &SetToggleTransition)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Method("OnPointerClick", &Toggle::OnPointerClick)
        .Method("OnSubmit", &Toggle::OnSubmit);
    // Extends Component rather than Selectable, so a group has none of the transition, navigation
    // or selection members of the toggles it manages.
    Lua::Class<ToggleGroup, Component>(state, "Engine.UI.ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("NotifyToggleOn", Lua::Extension(&NotifyToggleOn))
        .Method("RegisterToggle", &ToggleGroup::RegisterToggle)
        .Method("UnregisterToggle", &ToggleGroup::UnregisterToggle)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("ActiveToggles", Lua::Extension(&ActiveToggles))
        .Method("GetFirstActiveToggle", &ToggleGroup::GetFirstActiveToggle)
        .Method("SetAllTogglesOff", Lua::Extension(&SetAllTogglesOff))
        .Method("EnsureValidState", &ToggleGroup::EnsureValidState);

    // Direction and the two rects are read through adapters, while the numeric settings bind
    // directly to Slider's own getters and setters.
    Lua::Class<Slider, Selectable>(state, "Engine.UI.Slider")
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Property("direction", &SliderDirection, &SetSliderDirection)
        .Property("fillRect", &FillRect, &Slider::SetFillRect)
        .Property("handleRect", &HandleRect<Slider>, &Slider::SetHandleRect)
        .Event("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("OnDrag", &Slider::OnDrag);
    // Shares the handle adapter with Slider but has its own direction pair, since
    // Scrollbar::Direction is a distinct type.
    Lua::Class<Scrollbar, Selectable>(state, "Engine.UI.Scrollbar")
        .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Property("direction", &ScrollbarDirection, &SetScrollbarDirection)
        .Property("handleRect", &HandleRect<Scrollbar>, &Scrollbar::SetHandleRect)
        .Event("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify)
        .Method("OnBeginDrag", &Scrollbar::OnBeginDrag)
        .Method("OnDrag", &Scrollbar::OnDrag);
}

} // namespace Engine::Exports

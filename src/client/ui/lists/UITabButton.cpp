/*
 * A toggle that shows its on or off look through a UIState and passes its tab number to the
 * UIRadioGroup on its toggle group's object. The number is read from the object's name. Value
 * changes and Start both lead to ChangeState.
 */
#include "client/ui/lists/UITabButton.h"

#include "client/ui/lists/UIRadioGroup.h"
#include "client/ui/widgets/ClickSound.h"
#include "client/ui/widgets/UIState.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"
#include "ui/ToggleGroup.h"

#include <charconv>

namespace Velk
{

void UITabButton::Describe(Engine::Fields<UITabButton>& fields)
{
    fields.Include(&Engine::Toggle::Describe);
    fields.Add("m_State", &UITabButton::m_State);
    fields.Add("m_OnStateName", &UITabButton::m_OnStateName);
    fields.Add("m_OffStateName", &UITabButton::m_OffStateName);
    fields.Add("text", &UITabButton::text);
    fields.Add("text1", &UITabButton::text1);
    fields.Add("soundname", &UITabButton::soundname);
}

int UITabButton::index() const
{
    const std::string& name = sceneObject().name();
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "3" gives 3, while "tab3", "3a", "-2", an empty name or an
    // overflowing number give -1.
    if (error != std::errc{} || end != name.data() + name.size() || value < 0)
        return -1;
    return value;
}

void UITabButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    Engine::Toggle::OnPointerDown(eventData);
    PlayClickSound(soundname);
}

void UITabButton::Awake()
{
    Engine::Toggle::Awake();
    onValueChanged.Add(
        [self = Engine::Handle<UITabButton>(this)](bool isOn)
        {
            if (UITabButton* tab = self.TryGet())
                tab->ChangeState(isOn);
        });
}

void UITabButton::Start()
{
    Engine::Toggle::Start();
    // Applies the initial value, which need not have raised a change.
    ChangeState(isOn());
}

void UITabButton::ChangeState(bool on)
{
    if (UIState* state = m_State.TryGet())
        state->SetState(on ? m_OnStateName : m_OffStateName);
    // The local variable hides the method of the same name, so this-> is required.
    Engine::ToggleGroup* group = this->group();
    UIRadioGroup* radio = group ? group->sceneObject().GetComponent<UIRadioGroup>() : nullptr;
    const int tab = index();
    // The index is passed on turning off as well as on.
    if (radio && tab >= 0)
        radio->DoChange(tab);
}

} // namespace Velk

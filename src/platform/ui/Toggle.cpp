/*
 * Keeps an on/off state in step with its group, its check mark and its listeners. Clicks and
 * submits go through InternalToggle to Set, which changes the state, lets the group switch the
 * others off, then updates the graphic and raises the event. Membership follows the enabled state:
 * enabling registers the toggle and disabling removes it.
 */
#include "ui/Toggle.h"

#include "ui/Graphic.h"
#include "ui/PointerEventData.h"
#include "ui/ToggleGroup.h"

namespace Engine
{

void Toggle::Describe(Fields<Toggle>& fields)
{
    fields.Include(&Selectable::Describe);
    fields.Add("toggleTransition", &Toggle::toggleTransition);
    fields.Add("graphic", &Toggle::graphic);
    fields.Add("group", &Toggle::m_Group);
    fields.Add("isOn", &Toggle::m_IsOn);
}

ToggleGroup* Toggle::group() const
{
    return m_Group.TryGet();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    Join(group, true);
    PlayEffect(true);
}

// With `keep` false the stored group is left as it is, so OnDisable can leave the group and
// OnEnable can find it again.
void Toggle::Join(ToggleGroup* group, bool keep)
{
    const Handle<ToggleGroup> previous = m_Group;
    if (ToggleGroup* old = m_Group.TryGet())
        old->UnregisterToggle(*this);
    if (keep)
        m_Group = group;
    if (!group || !isActiveAndEnabled())
        return;
    group->RegisterToggle(*this);
    // A toggle that joins while on takes over from the one that was on.
    if (m_IsOn && previous.TryGet() != group)
        group->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify)
{
    if (m_IsOn == value)
        return;
    // Written before the group is told. When B goes on, the group switches A off, and A's own Set
    // finds B already on and lets A go off.
    m_IsOn = value;
    ToggleGroup* group = m_Group.TryGet();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled())
    {
        if (m_IsOn || (!group->AnyTogglesOn() && !group->allowSwitchOff()))
        {
            m_IsOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    // Listeners get the final state, after the group has had its say.
    if (notify)
        onValueChanged.Invoke(m_IsOn);
}

void Toggle::InternalToggle()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* check = graphic.TryGet())
        check->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (IsLeftButton(eventData))
        InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&)
{
    InternalToggle();
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    Join(m_Group.TryGet(), false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    Join(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start()
{
    PlayEffect(true);
}

} // namespace Engine

/*
 * Holds the toggles that have registered themselves and enforces the rule of one on at a time. A
 * toggle that goes on calls NotifyToggleOn, which switches the others off through their own
 * setters, so each of them updates its graphic and may raise its event. Those events can change
 * the list, so loops that call setters run over a copy of the handles.
 */
#include "ui/ToggleGroup.h"

#include "base/Failure.h"
#include "scene/SceneObject.h"
#include "ui/Toggle.h"

#include <algorithm>

namespace Engine
{

void ToggleGroup::Describe(Fields<ToggleGroup>& fields)
{
    fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::Members() const
{
    std::vector<Toggle*> members;
    for (const auto& toggle : m_Toggles)
        if (Toggle* live = toggle.TryGet())
            members.push_back(live);
    return members;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    const Handle<Toggle> on(&toggle);
    if (std::find(m_Toggles.begin(), m_Toggles.end(), on) == m_Toggles.end())
        throw ArgumentFailure("Toggle " + toggle.sceneObject().name() + " is not part of ToggleGroup " +
                              sceneObject().name());
    // Held by handle: a value-changed listener may destroy toggles of the group.
    const std::vector<Handle<Toggle>> others(m_Toggles);
    for (const Handle<Toggle>& other : others)
    {
        // Looked up again on each pass, because a listener run by an earlier pass may have
        // destroyed this toggle.
        Toggle* live = other.TryGet();
        if (!live || other == on)
            continue;
        if (sendCallback)
            live->SetIsOn(false);
        else
            live->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    const Handle<Toggle> member(&toggle);
    if (std::find(m_Toggles.begin(), m_Toggles.end(), member) == m_Toggles.end())
        m_Toggles.push_back(member);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    const Handle<Toggle> member(&toggle);
    // Handles whose toggle is gone are dropped in the same sweep, so the list sheds them whenever
    // a member leaves.
    std::erase_if(m_Toggles, [&](const Handle<Toggle>& listed) { return listed == member || !listed; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

// First in order of registration; a toggle that leaves and rejoins goes to the back.
Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = m_AllowSwitchOff;
    // Lifted for the length of the loop: otherwise the last toggle to go off would find none on
    // and switch itself back on.
    m_AllowSwitchOff = true;
    const std::vector<Handle<Toggle>> members(m_Toggles);
    for (const Handle<Toggle>& toggle : members)
    {
        Toggle* live = toggle.TryGet();
        if (!live)
            continue;
        if (sendCallback)
            live->SetIsOn(false);
        else
            live->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    const auto members = Members();
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !members.empty())
    {
        members.front()->SetIsOn(true);
        NotifyToggleOn(*members.front());
    }
    // Read afresh, since the step above may have switched a toggle on.
    const auto on = ActiveToggles();
    if (on.size() <= 1)
        return;
    // The first one on stays on; handles, because a listener may destroy toggles.
    const std::vector<Handle<Toggle>> extra(on.begin() + 1, on.end());
    for (const Handle<Toggle>& toggle : extra)
        if (Toggle* live = toggle.TryGet())
            live->SetIsOn(false);
}

void ToggleGroup::Start()
{
    // Checks again for toggles that registered since the last check; a group already in a valid
    // state is left alone.
    EnsureValidState();
}

void ToggleGroup::OnEnable()
{
    EnsureValidState();
}

} // namespace Engine

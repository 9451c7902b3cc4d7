#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <vector>

namespace Engine
{

class Toggle;

/// Keeps at most one of its toggles on. Unless `allowSwitchOff`, one stays on: the first toggle is switched on
/// when the group starts with none on, and the toggle that is on cannot be switched off by the user. Toggles
/// join and leave as they become usable or stop being so. Main thread only.
class ToggleGroup final : public Component
{
public:
    bool allowSwitchOff() const noexcept { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// Switches every other toggle of the group off; an argument failure for a toggle outside the group.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Switches them all off, even when the group does not allow it.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Switches the first toggle on when none is and the group does not allow that, and keeps one on at most.
    void EnsureValidState();

    static void Describe(Fields<ToggleGroup>& fields);

    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> Members() const;

    std::vector<Handle<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

} // namespace Engine

#pragma once

#include "scene/Fields.h"
#include "ui/Button.h"

/// A button that reacts only to a quick run of taps: `RequiredTapCount` taps, each within `ResetTime` seconds
/// (unscaled) of the one before, raise its click once and open the developer interface through the scripts
/// ("SysSettings.CallDebugUI" with two empty texts). Other taps do nothing. Main thread only.
class MultiTapButton : public Engine::Button
{
public:
    float _lastTap = 0;
    int _tapCount = 0;
    int RequiredTapCount = 3;
    float ResetTime = 0.5f;

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// Stored fields: the button's, "RequiredTapCount", "ResetTime".
    static void Describe(Engine::Fields<MultiTapButton>& fields);

private:
    static void OpenDebugInterface();
};

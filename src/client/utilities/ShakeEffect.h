#pragma once

#include "base/Callback.h"
#include "scene/Component.h"
#include "scene/Fields.h"

/// Runs a callback when the device is jerked upwards: each frame it compares the accelerometer's y (in units of
/// gravity) with the last frame's, and runs `callBack` whenever y rose by more than `distance` in that one frame.
/// The first frame compares with 0. A slow rise never counts, and there is no hold-off between shakes. The
/// callback may destroy the component. Main thread only.
class ShakeEffect : public Engine::Component
{
public:
    /// Sets the threshold and the callback (none clears it).
    void Shake(float threshold, Engine::Callback<void()> callback);

    static void Describe(Engine::Fields<ShakeEffect>& fields);
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    float old_y = 0.0f;
    float new_y = 0.0f;
    float currentDistance = 0.0f;
    float distance = 1.0f;
    Engine::Callback<void()> callBack;
};

/*
 * Turns the frame-to-frame change of the accelerometer's y into calls of a stored callback; Shake
 * sets what Update tests and runs.
 */
#include "client/utilities/ShakeEffect.h"

#include "device/Accelerometer.h"

void ShakeEffect::Shake(float threshold, Engine::Callback<void()> callback)
{
    distance = threshold;
    callBack = std::move(callback);
}

void ShakeEffect::Describe(Engine::Fields<ShakeEffect>& fields)
{
    fields.Add("old_y", &ShakeEffect::old_y);
    fields.Add("new_y", &ShakeEffect::new_y);
    fields.Add("currentDistance", &ShakeEffect::currentDistance);
    fields.Add("distance", &ShakeEffect::distance);
}

void ShakeEffect::Update()
{
    const float y = Engine::Accelerometer::acceleration().y;
    currentDistance = y - old_y;
    // Moved on before the callback, after which no member may be touched. Going from 0.2 to 1.5
    // makes 1.3, above the default 1.0; a rise equal to `distance` does not fire.
    old_y = y;
    new_y = y;
    if (currentDistance > distance && callBack)
    {
        // A copy, so that the callback may replace itself or destroy this component.
        const Engine::Callback<void()> callback = callBack;
        callback();
    }
}

/*
 * `StartScroll` turns the two values and the duration into a signed rate and shows the first
 * value. `Update` then adds rate times frame time, and `Show` clamps to the target, writes the
 * text and clears `started` once the target is reached. From 0 to 100 in 2 seconds the rate is 50,
 * so a frame of 0.1 s adds 5.
 */
#include "client/ui/widgets/TxtScroll.h"

#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Velk
{

void TxtScroll::StartScroll(float from, float to, float seconds, bool ratio)
{
    initValue = from;
    maxValue = to;
    scrollTime = seconds;
    isRatio = ratio;
    curValue = from;
    interval = (to - from) / seconds;
    // Without time to count in, the target shows at once rather than a rate that is not a number.
    if (!(seconds > 0) || !std::isfinite(interval))
    {
        // Here only the sign matters: it tells `Show` on which side of the target to clamp.
        interval = to - from;
        curValue = to;
    }
    mText = sceneObject().GetComponent<Engine::Text>();
    started = true;
    Show();
}

std::string TxtScroll::Format(float value, bool ratio)
{
    if (!std::isfinite(value))
        return ratio ? "0.0%" : "0";
    if (ratio)
    {
        // Rounded before formatting, since the formatter alone rounds exact halves to even: 12.25
        // becomes 122.5, then 123, and shows as "12.3%".
        const double tenths = std::round(static_cast<double>(value) * 10);
        // Adding 0.0 turns a negative zero into a plain one, so -0.04 shows "0.0%" and not
        // "-0.0%".
        return fmt::format("{:.1f}%", tenths / 10 + 0.0);
    }
    return fmt::format("{:.0f}", std::round(static_cast<double>(value)) + 0.0);
}

void TxtScroll::Show()
{
    // The clamp makes the last step land exactly on the target, which the equality test below
    // relies on. A rate of zero means both values are equal, so either branch stops the count.
    curValue = interval > 0 ? std::min(maxValue, curValue) : std::max(maxValue, curValue);
    if (Engine::Text* text = mText.TryGet())
        text->SetText(Format(curValue, isRatio));
    if (curValue == maxValue)
        started = false;
}

void TxtScroll::Update()
{
    if (!started || !mText)
        return;
    curValue += interval * Engine::Time::deltaTime();
    Show();
}

void TxtScroll::Describe(Engine::Fields<TxtScroll>& fields)
{
    fields.Add("initValue", &TxtScroll::initValue);
    fields.Add("maxValue", &TxtScroll::maxValue);
    fields.Add("scrollTime", &TxtScroll::scrollTime);
    fields.Add("mText", &TxtScroll::mText);
    fields.Add("curValue", &TxtScroll::curValue);
    fields.Add("interval", &TxtScroll::interval);
    fields.Add("isRatio", &TxtScroll::isRatio);
    fields.Add("started", &TxtScroll::started);
}

} // namespace Velk

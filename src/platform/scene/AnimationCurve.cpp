/*
 * Evaluates a curve through timed keys and describes its fields for loading and storing. Evaluate
 * first maps the time into the key range with WrapTime, then finds the two keys around it and
 * blends them in Segment. The search relies on m_Keys being sorted by time, which SetKeys and
 * AddKey both maintain.
 */
#include "scene/AnimationCurve.h"

#include "scene/EnumNames.h"
#include "scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Keyframe::Describe(Fields<Keyframe>& fields)
{
    fields.Add("time", &Keyframe::time);
    fields.Add("value", &Keyframe::value);
    fields.Add("inTangent", &Keyframe::inTangent);
    fields.Add("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(Fields<AnimationCurve>& fields)
{
    // Described once per process, before the first curve is read, so the names are known by then.
    EnumNames::Register<CurveWrapMode>(
        {{"Clamp", CurveWrapMode::Clamp}, {"Loop", CurveWrapMode::Loop}, {"PingPong", CurveWrapMode::PingPong}});
    // Going through SetKeys sorts the keys that are read, so stored data may list them in any
    // order.
    fields.Add(
        "keys", [](const AnimationCurve& curve) { return curve.m_Keys; },
        [](AnimationCurve& curve, std::vector<Keyframe> keys) { curve.SetKeys(std::move(keys)); });
    fields.Add("preWrapMode", &AnimationCurve::preWrapMode);
    fields.Add("postWrapMode", &AnimationCurve::postWrapMode);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float span = endTime - startTime;
    // Two points at the same time have no slope; 0 avoids a division by zero.
    const float slope = span != 0 ? (endValue - startValue) / span : 0;
    return AnimationCurve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // A stable sort keeps keys of equal time in the order given, which makes a jump: with values 5
    // and 8 at time 1, the curve runs up to 5 and is 8 from time 1 on.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_Keys = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key)
{
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != m_Keys.end() && at->time == key.time)
        return -1;
    const auto index = at - m_Keys.begin();
    m_Keys.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::WrapTime(float time) const
{
    // Needs at least one key; Evaluate deals with the empty curve before calling.
    const float first = m_Keys.front().time, last = m_Keys.back().time;
    const float span = last - first;
    const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
    // An infinite time would become NaN in the arithmetic below, so it is clamped to an end
    // whatever the mode.
    if ((time >= first && time <= last) || mode == CurveWrapMode::Clamp || !(span > 0) || !std::isfinite(time))
        return std::clamp(time, first, last);
    const float offset = time - first;
    if (mode == CurveWrapMode::Loop)
    {
        // `floor` rounds down for negative offsets too, so times before the first key also land
        // inside. With keys from 1 to 3, time 6 gives 5 - 2 * 2 = 1 and time 0 gives -1 + 2 = 1,
        // both mapped to time 2.
        const float inside = offset - std::floor(offset / span) * span;
        return first + inside;
    }
    // One period is there and back, twice the span. With keys from 1 to 3, time 4.5 has offset
    // 3.5, past the span of 2, and is mirrored to 0.5, which is time 1.5.
    const float doubled = offset - std::floor(offset / (2 * span)) * (2 * span);
    return first + (doubled <= span ? doubled : 2 * span - doubled);
}

float AnimationCurve::Segment(const Keyframe& from, const Keyframe& to, float time) const
{
    const float span = to.time - from.time;
    if (!(span > 0))
        return to.value;
    // Infinite tangents make a step: the curve holds the first value until the next key.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent))
        return from.value;
    const float t = (time - from.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time while `t` runs from 0 to 1, hence the factor `span`.
    // From value 0 to 4 over 2 units with flat tangents, time 1 gives t = 0.5, h01 = 0.5 and the
    // result 2.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    if (m_Keys.size() == 1)
        return m_Keys.front().value;
    const float wrapped = WrapTime(time);
    // Finds the first key strictly later than the time, so a time exactly on a key starts the
    // segment leaving it, and the last key's time yields the end.
    const auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), wrapped, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_Keys.end())
        return m_Keys.back().value;
    if (next == m_Keys.begin())
        return m_Keys.front().value;
    return Segment(*(next - 1), *next, wrapped);
}

} // namespace Engine

#pragma once

#include <vector>

namespace Engine
{

template <class T>
class Fields;

/// One point of a curve: the value at a time, and the slopes with which the curve arrives and leaves.
struct Keyframe
{
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Fields<Keyframe>& fields);
};

/// What a curve does outside the time range of its keys.
enum class CurveWrapMode
{
    /// Holds the first or last key's value.
    Clamp,
    /// Starts over from the first key.
    Loop,
    /// Runs back and forth over the key range.
    PingPong,
};

/// A value over time, given by keys joined by cubic Hermite segments: between two keys the curve leaves the
/// first with its out-tangent and reaches the second with its in-tangent. Keys are kept in time order; an empty
/// curve is 0 everywhere and a single key is constant. Stored in templates as
/// `{ "keys": [{ "time": 0, "value": 0, "inTangent": 0, "outTangent": 0 }, ...], "preWrapMode": "PingPong" }`.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Flat at both ends, from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// A straight line between the two points.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const noexcept { return m_Keys; }
    /// Replaces the keys, sorting them by time.
    void SetKeys(std::vector<Keyframe> keys);
    /// Adds a key and gives its index; a key at a time that one already has is refused with -1.
    int AddKey(Keyframe key);
    int length() const noexcept { return static_cast<int>(m_Keys.size()); }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    static void Describe(Fields<AnimationCurve>& fields);

private:
    float WrapTime(float time) const;
    float Segment(const Keyframe& from, const Keyframe& to, float time) const;

    std::vector<Keyframe> m_Keys;
};

} // namespace Engine

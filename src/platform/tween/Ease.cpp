/*
 * Turns an elapsed fraction into an eased one. The helpers mostly define "In" curves; Evaluate
 * derives "Out" by mirroring, as 1 - in(1 - t), and "InOut" by joining two half-size copies.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;
// The overshoot of the back curves: about a tenth of the way past the end.
constexpr float kBack = 1.70158f;

// Four parabolas whose lowest points are 0, 0.75, 0.9375 and 0.984375. As n equals d squared, the
// first reaches 1 at t = 1/d, about 0.364. For t = 0.5 the second applies: the shifted t is about
// -0.045, giving 0.766.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With InQuad, 0.25 gives in(0.5) / 2 = 0.125 and 0.75 gives 1 - in(0.5) / 2 = 0.875.
float InOut(float t, float (*in)(float))
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InSine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}
float InQuad(float t)
{
    return t * t;
}
float InCubic(float t)
{
    return t * t * t;
}
float InExpo(float t)
{
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t)
{
    // The fmax keeps the root from yielding NaN for t above 1.
    return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
}
float InBack(float t)
{
    // Negative until t reaches kBack / (kBack + 1), about 0.63; at 0.4 it is near -0.1.
    return t * t * ((kBack + 1) * t - kBack);
}
} // namespace

float Evaluate(Ease ease, float t)
{
    // The ends are fixed here because some formulas miss them: OutElastic would give about 1.0005
    // at 1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return 1 - InSine(1 - t);
    case Ease::InOutSine:
        return InOut(t, &InSine);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return 1 - InQuad(1 - t);
    case Ease::InOutQuad:
        return InOut(t, &InQuad);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return 1 - InCubic(1 - t);
    case Ease::InOutCubic:
        return InOut(t, &InCubic);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return 1 - InExpo(1 - t);
    case Ease::InOutExpo:
        return InOut(t, &InExpo);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return 1 - InCirc(1 - t);
    case Ease::InOutCirc:
        return InOut(t, &InCirc);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(1 - t);
    case Ease::InOutBack:
        return InOut(t, &InBack);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t; // a number read from a file that names no curve
}

} // namespace Engine

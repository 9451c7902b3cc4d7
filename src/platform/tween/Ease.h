#pragma once

#include <cstdint>

namespace Engine
{

/// The curve that maps a tween's elapsed fraction to the fraction of the way from its start value to its end
/// value. "In" curves start slowly, "Out" curves end slowly. Back and elastic curves overshoot (the fraction goes
/// below 0 or above 1 on the way), so values are interpolated without clamping. Stored files name them.
enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// A tween takes this ease unless told otherwise: quick at first, gentle at the end, as most UI motion wants.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction for `t` in [0, 1]; 0 gives 0 and 1 gives 1 for every curve.
float Evaluate(Ease ease, float t);

} // namespace Engine

#pragma once

#include "base/Ref.h"

namespace Velk
{

/// The two clocks that timers are measured on, in seconds since start: game time, which the time scale slows or
/// stops, and real time, which it does not. Both hold still during a frame. The scheduler reads the player's
/// clocks unless a test points it at a clock of its own. Main thread only.
class FrameClock
{
public:
    virtual ~FrameClock() = default;
    virtual float GameTime() const = 0;
    virtual float RealTime() const = 0;

    /// The player's game and real time.
    static Engine::Ref<FrameClock> OfPlayer();
};

} // namespace Velk

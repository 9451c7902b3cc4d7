#pragma once

#include "base/Ref.h"

namespace Velk
{

/// The two clocks that timers are measured on, in seconds since start: game time, which the time scale slows or
/// stops, and real time, which it does not. Both hold still during a frame. The scheduler reads them; the shell
/// points it at the engine's frame time and tests at a clock of their own. Main thread only.
class FrameClock
{
public:
    virtual ~FrameClock() = default;
    virtual float GameTime() const = 0;
    virtual float RealTime() const = 0;

    /// A clock for when no engine time is wired in: both clocks read the time since it was made.
    static Engine::Ref<FrameClock> Steady();
};

} // namespace Velk

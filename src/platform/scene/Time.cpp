/*
 * Keeps one set of game and real clocks, which `Advance` moves and the getters read, so times hold
 * still between two calls of it. A new scale affects the game delta from the next `Advance` on.
 */
#include "scene/Time.h"

#include "base/Failure.h"
#include "base/Services.h"

#include <cmath>
#include <string>

namespace Engine
{
namespace
{
struct Clocks
{
    // Summed in double, so short frames still count after a long run; the float getters round just
    // the returned value.
    double gameTime = 0;
    double realTime = 0;
    double gameDelta = 0;
    double realDelta = 0;
    double scale = 1;
    std::int64_t frames = 0;
};

Clocks& State()
{
    return Service<Clocks>();
}
} // namespace

float Time::time()
{
    return static_cast<float>(State().gameTime);
}

float Time::deltaTime()
{
    return static_cast<float>(State().gameDelta);
}

float Time::unscaledTime()
{
    return static_cast<float>(State().realTime);
}

float Time::unscaledDeltaTime()
{
    return static_cast<float>(State().realDelta);
}

float Time::realtimeSinceStartup()
{
    return static_cast<float>(State().realTime);
}

double Time::timeAsDouble()
{
    return State().gameTime;
}

double Time::realtimeAsDouble()
{
    return State().realTime;
}

std::int64_t Time::frameCount()
{
    return State().frames;
}

float Time::timeScale()
{
    return static_cast<float>(State().scale);
}

void Time::SetTimeScale(float scale)
{
    if (!std::isfinite(scale) || scale < 0)
        throw ArgumentFailure("time scale must be a finite number of at least 0, got " + std::to_string(scale));
    State().scale = scale;
}

void Time::Advance(double realSeconds)
{
    Clocks& clocks = State();
    // A negative, NaN or infinite frame time becomes 0: both clocks stand still, yet the frame is
    // counted.
    const double real = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0;
    clocks.realDelta = real;
    clocks.realTime += real;
    // At scale 0.5 a frame of 0.02 s adds 0.01 s of game time.
    clocks.gameDelta = real * clocks.scale;
    clocks.gameTime += clocks.gameDelta;
    ++clocks.frames;
}

} // namespace Engine

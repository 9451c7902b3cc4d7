#pragma once

#include <cstdint>

namespace Engine
{

/// The player's clocks. Game time advances by the frame time times the time scale; real time by the frame time
/// alone. The frame loop advances both once a frame, by the measured time in a window and by exactly 1/60 s
/// headless or in tests. Main thread only.
class Time
{
public:
    /// Game (scaled) seconds since the start, as of this frame.
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    /// Real seconds since the start; the same clock as `unscaledTime`.
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double realtimeAsDouble();
    static std::int64_t frameCount();

    static float timeScale();
    /// A negative or non-finite scale is an argument failure.
    static void SetTimeScale(float scale);

    /// Moves both clocks on by `realSeconds` and counts a frame. Called by the frame loop only.
    static void Advance(double realSeconds);
};

} // namespace Engine

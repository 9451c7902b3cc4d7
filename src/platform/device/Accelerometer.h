#pragma once

#include <glm/vec3.hpp>

namespace Engine
{

/// The device's acceleration in units of gravity (a phone lying flat reads about (0, 0, -1)), from the first
/// accelerometer that SDL finds, as a sensor of its own or on a game controller. A machine without one reads the
/// value last fed, (0, 0, 0) at first: tests and scripts feed it with `Feed` (scripts through
/// `Engine.Accelerometer.Feed(x, y, z)`), so that a desktop run can act out a shake. A real accelerometer's reading
/// wins over a fed one. Looked for at the first read; state of the current player. Main thread only.
class Accelerometer
{
public:
    static glm::vec3 acceleration();
    /// True when a real accelerometer is read.
    static bool present();
    static void Feed(glm::vec3 value);
};

} // namespace Engine

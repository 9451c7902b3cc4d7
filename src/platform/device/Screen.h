#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

/// The size that the game draws at. By default that is the window's size; a game may set a render resolution
/// of its own, which is drawn at that size and scaled to fill the window (a phone game lowers it to save power).
/// Pointer positions are given in these pixels too. State of the current player; main thread only.
class Screen
{
public:
    /// The render resolution.
    static int width();
    static int height();
    /// The window's drawable size in pixels (the size given at start when there is no window).
    static glm::ivec2 windowSize();
    static float dpi();

    /// Draws at `width` x `height` from the next frame on. A zero or negative size is an argument failure.
    static void SetResolution(int width, int height);
    /// Back to the window's own size.
    static void ResetResolution();
    static bool hasOwnResolution();

    /// How long the device waits without input before it dims the screen, in seconds, or one of the two marks.
    /// `NeverSleep` keeps the display awake (a game that is watched, not touched, needs that).
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// The size to assume while no window is open.
    static void SetFallbackSize(glm::ivec2 size);
};

} // namespace Engine

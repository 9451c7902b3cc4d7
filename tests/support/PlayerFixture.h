#pragma once

#include "scene/Player.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace Testing
{

/// A fresh player on the manual clock (each frame 1/60 s unless told otherwise) and a log watch that fails the
/// test on unexpected errors. Tests read as stories: `Frames(3); Advance(0.5);`.
class PlayerFixture : public ::testing::Test
{
protected:
    Engine::Player player;
    LogWatch log;

    void Frame(double seconds = 1.0 / 60.0) { player.Step(seconds); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            player.Step();
    }
    /// Moves the clocks on by `seconds` in one frame.
    void Advance(double seconds) { player.Step(seconds); }
};

} // namespace Testing

#pragma once

#include "CommandLine.h"
#include "Package.h"

namespace Player
{

/// Boots the package in a fresh player and runs frames until the game quits or the frame budget is spent.
/// Returns the process exit status: 0 after a quit or the last frame, 1 when the game cannot start.
int RunGame(const Options& options, const Package& package);

} // namespace Player

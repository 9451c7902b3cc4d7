#pragma once

#include <optional>
#include <string>

namespace Player
{

/// What the `velk` command was asked to do.
struct Options
{
    std::string package;
    std::string dataDirectory; // empty: the default under the user's data folder
    int screenWidth = 1280;
    int screenHeight = 720;
    bool headless = false;
    long long frames = -1; // negative: until the game quits
    std::string screenshot;
};

/// Parses the command line. A bad one prints its complaint and yields the exit status in `exitCode`.
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode);

} // namespace Player

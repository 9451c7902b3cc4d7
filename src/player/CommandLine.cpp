/*
 * Turns the command line into Options, with every complaint leaving through one catch block that
 * prints it and sets the exit status.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace Player
{
namespace
{
bool ParseScreen(const std::string& text, Options& options)
{
    int width = 0, height = 0;
    char separator = 0, extra = 0;
    // Exactly three conversions must succeed. The fourth catches trailing text: "1280x720p" yields
    // 4 and is refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &extra) != 3 ||
        (separator != 'x' && separator != 'X') || width < 16 || height < 16 || width > 16384 || height > 16384)
        return false;
    options.screenWidth = width;
    options.screenHeight = height;
    return true;
}
} // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode)
{
    Options options;
    std::string screen;
    CLI::App app{"Runs a Velk game package.", "velk"};
    app.add_option("PACKAGE", options.package, "the package folder")->required();
    app.add_option("--data", options.dataDirectory, "persistent data folder");
    app.add_option("--screen", screen, "screen size, WIDTHxHEIGHT");
    app.add_flag("--headless", options.headless, "no window; both clocks move 1/60 s a frame");
    app.add_option("--frames", options.frames, "stop after this many frames");
    app.add_option("--screenshot", options.screenshot, "save the last frame to this PNG file");
    try
    {
        app.parse(argc, argv);
        // -1 is the default for no limit, so it passes only when the option was not given; typing
        // --frames -1 is an error.
        if (options.frames < -1 || (options.frames < 0 && app.count("--frames") > 0))
            throw CLI::ValidationError("--frames", "expects a number of frames of at least 0");
        if (!screen.empty() && !ParseScreen(screen, options))
            throw CLI::ValidationError("--screen", "expects WIDTHxHEIGHT, e.g. 1280x720, got " + screen);
    }
    catch (const CLI::ParseError& error)
    {
        const int status = app.exit(error);
        // A request for help also arrives as a ParseError, but with status 0; real errors all
        // become 2. Either way the caller gets no options and should end.
        exitCode = status == 0 ? 0 : 2;
        return std::nullopt;
    }
    return options;
}

} // namespace Player

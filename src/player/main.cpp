/*
 * Parses the command line, reads the package it names and hands both to RunGame, whose result
 * becomes the exit status.
 */
#include "CommandLine.h"
#include "Game.h"
#include "Package.h"

#include <cstdio>

int main(int argc, char** argv)
{
    int exitCode = 0;
    const auto options = Player::ParseCommandLine(argc, argv, exitCode);
    // No options means the parser has already settled the exit status.
    if (!options)
        return exitCode;
    std::string error;
    const auto package = Player::ReadPackage(options->package, error);
    if (!package)
    {
        std::fprintf(stderr, "velk: %s\n", error.c_str());
        return 1;
    }
    return Player::RunGame(*options, *package);
}

#pragma once

#include <map>
#include <optional>
#include <string>

namespace Player
{

/// A game package folder as the player finds it: its description from package.json (all optional) and where
/// its parts lie.
struct Package
{
    std::string folder;
    std::string name = "com.velk.sample";
    std::string version = "1.0";
    std::map<std::string, std::string> metaData;
    std::string firstScene;
    /// The Java class of the game's activity; none when empty.
    std::string activity;

    std::string resourcesFolder() const { return folder + "/resources"; }
    std::string streamingFolder() const { return folder + "/streaming"; }
    std::string javaClasses() const { return folder + "/sdk.jar"; }
};

/// Reads the package at `folder`. A missing folder, a broken package.json or a missing main module gives
/// `error` one line that names the file and what is wrong.
std::optional<Package> ReadPackage(const std::string& folder, std::string& error);

} // namespace Player

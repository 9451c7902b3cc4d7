#pragma once

#include <map>
#include <string>

namespace Engine
{

/// Facts about the running application and its storage folders, set by the player before the first frame,
/// and the quit request. Main thread only.
class Application
{
public:
    /// Writable folder that survives restarts.
    static const std::string& persistentDataPath();
    /// Read-only folder of packaged files inside the installed package.
    static const std::string& streamingAssetsPath();
    /// Writable folder the system may clear.
    static const std::string& temporaryCachePath();
    /// The installed package's folder.
    static const std::string& packagePath();
    static void SetPaths(std::string package, std::string persistentData, std::string streamingAssets,
                         std::string temporaryCache);

    /// The package's identifier ("com.example.game") and version, and its meta-data entries.
    static const std::string& identifier();
    static const std::string& packageVersion();
    /// The meta-data value, or empty text when the package has none of that name.
    static std::string MetaData(const std::string& key);
    static void SetPackageFacts(std::string identifier, std::string version,
                                std::map<std::string, std::string> metaData);

    /// The engine's version text.
    static const char* version() noexcept { return "1.0.0"; }

    /// Asks the player to end after the current frame.
    static void Quit();
    static bool quitRequested();
};

} // namespace Engine

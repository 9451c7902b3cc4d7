/*
 * Holds the application's paths, package facts and quit flag in one service object that the static
 * methods read and write. Until the setters run, the paths are empty while identifier and version
 * have default texts. Getters that return references point into that shared state, so a later
 * SetPaths or SetPackageFacts changes what they refer to.
 */
#include "scene/Application.h"

#include "base/Services.h"

namespace Engine
{
namespace
{
struct ApplicationState
{
    std::string package, persistentData, streamingAssets, temporaryCache;
    std::string identifier = "com.velk.sample", version = "1.0";
    std::map<std::string, std::string> metaData;
    bool quit = false;
};

ApplicationState& State()
{
    return Service<ApplicationState>();
}
} // namespace

const std::string& Application::persistentDataPath()
{
    return State().persistentData;
}

const std::string& Application::streamingAssetsPath()
{
    return State().streamingAssets;
}

const std::string& Application::temporaryCachePath()
{
    return State().temporaryCache;
}

const std::string& Application::packagePath()
{
    return State().package;
}

void Application::SetPaths(std::string package, std::string persistentData, std::string streamingAssets,
                           std::string temporaryCache)
{
    ApplicationState& state = State();
    state.package = std::move(package);
    state.persistentData = std::move(persistentData);
    state.streamingAssets = std::move(streamingAssets);
    state.temporaryCache = std::move(temporaryCache);
}

const std::string& Application::identifier()
{
    return State().identifier;
}

const std::string& Application::packageVersion()
{
    return State().version;
}

std::string Application::MetaData(const std::string& key)
{
    // Uses `find` so that asking for a missing key adds no entry. The result is a copy because a
    // missing key has no stored text to refer to; it looks the same as an entry with an empty
    // value.
    const auto& metaData = State().metaData;
    auto found = metaData.find(key);
    return found == metaData.end() ? std::string() : found->second;
}

void Application::SetPackageFacts(std::string identifier, std::string version,
                                  std::map<std::string, std::string> metaData)
{
    ApplicationState& state = State();
    state.identifier = std::move(identifier);
    state.version = std::move(version);
    // Replaces the whole map; entries from an earlier call are not merged.
    state.metaData = std::move(metaData);
}

void Application::Quit()
{
    // Only raises a flag, which nothing here lowers again; the caller's code runs on, and
    // quitRequested has to be polled.
    State().quit = true;
}

bool Application::quitRequested()
{
    return State().quit;
}

} // namespace Engine

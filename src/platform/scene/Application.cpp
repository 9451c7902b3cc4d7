#include "scene/Application.h"

#include "base/Services.h"

namespace Engine
{
namespace
{
struct ApplicationState
{
    std::string package, persistentData, streamingAssets, temporaryCache;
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

void Application::Quit()
{
    State().quit = true;
}

bool Application::quitRequested()
{
    return State().quit;
}

} // namespace Engine

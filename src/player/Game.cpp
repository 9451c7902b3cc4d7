#include "Game.h"

#include "base/Log.h"
#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "content/Resources.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/SceneManager.h"
#include "scene/SceneObject.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Player
{
namespace
{
std::atomic<bool> s_Interrupted{false};

void OnSignal(int)
{
    s_Interrupted = true;
}

std::string UserFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback;
}

std::string DataFolder(const Options& options, const Package& package)
{
    if (!options.dataDirectory.empty())
        return std::filesystem::absolute(options.dataDirectory).lexically_normal().string();
    return UserFolder("XDG_DATA_HOME", ".local/share") + "/velk/" + package.name;
}

std::string CacheFolder(const Package& package)
{
    return UserFolder("XDG_CACHE_HOME", ".cache") + "/velk/" + package.name;
}

bool Boot(const Package& package)
{
    if (package.firstScene.empty())
    {
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
        return true;
    }
    return Engine::SceneManager::LoadScene(package.firstScene) != nullptr;
}

bool Continue(const Options& options, long long frame)
{
    return !Engine::Application::quitRequested() && !s_Interrupted && (options.frames < 0 || frame < options.frames);
}
} // namespace

int RunGame(const Options& options, const Package& package)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Velk::RegisterClientTypes();

    Engine::Player player;
    const std::string data = DataFolder(options, package);
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error)
    {
        std::fprintf(stderr, "velk: %s: cannot create the data folder: %s\n", data.c_str(), error.message().c_str());
        return 1;
    }
    Engine::Application::SetPaths(package.folder, data, package.streamingFolder(), CacheFolder(package));
    Engine::Application::SetPackageFacts(package.name, package.version, package.metaData);
    Engine::Resources::SetPackageRoot(package.folder);
    Velk::LuaNative::SetDataDirectory(data);
    if (!options.screenshot.empty())
        Engine::Log::Warning("velk: --screenshot needs a renderer, which this build does not have yet");

    if (!Boot(package))
        return 1;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(16667);
    auto last = Clock::now();
    for (long long frame = 0; Continue(options, frame); ++frame)
    {
        if (options.headless)
            player.Step(1.0 / 60.0);
        else
        {
            const auto now = Clock::now();
            player.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            std::this_thread::sleep_until(now + frameTime);
        }
        if (frame == 0 && Zorbel::Main::StartFailed())
            return 1;
    }
    player.NotifyQuit();
    return 0;
}

} // namespace Player

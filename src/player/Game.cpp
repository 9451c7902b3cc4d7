/*
 * Runs one game from start to exit. RunGame sets up types, folders, package facts, Java and the
 * device profile, opens the window, boots the first scene and then steps the player once a frame
 * until the game quits, a signal arrives or the frame limit is reached. A failed start returns 1;
 * a normal end notifies the game, saves preferences and may write a screenshot.
 */
#include "Game.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "content/Resources.h"
#include "device/DeviceEvents.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "device/Window.h"
#include "java/JavaMessages.h"
#include "java/JavaVm.h"
#include "render/FrameRenderer.h"
#include "render/RenderTypes.h"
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
#include <fstream>
#include <sstream>
#include <thread>

namespace Player
{
namespace
{
std::atomic<bool> s_Interrupted{false};

// Only sets a flag, as little else is allowed in a signal handler. The loop reads it between
// frames, so an interrupted game still goes through the normal shutdown.
void OnSignal(int)
{
    s_Interrupted = true;
}

std::string UserFolder(const char* variable, const char* fallback)
{
    // A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME,
    // the data folder starts with /home/u/.local/share; without HOME it is relative to the current
    // folder.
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
    // A package without a first scene starts from a single object that carries the Main component.
    if (package.firstScene.empty())
    {
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
        return true;
    }
    return Engine::SceneManager::LoadScene(package.firstScene) != nullptr;
}

/// The device the package asks to look like; a broken profile stops the start like any other broken file.
bool ReadDeviceProfile(const Package& package)
{
    const std::string file = package.folder + "/package.json";
    std::ifstream stream(file, std::ios::binary);
    // A missing file is no error: the device profile is left as it was.
    if (!stream)
        return true;
    std::ostringstream text;
    text << stream.rdbuf();
    try
    {
        Engine::DeviceProfile::Set(Engine::DeviceProfile::FromPackageJson(text.str(), file));
        return true;
    }
    catch (const Engine::Failure& failure)
    {
        std::fprintf(stderr, "velk: %s\n", failure.what());
        return false;
    }
}

/// A package with Java classes gets the Java machine, which learns the package's facts as system properties.
/// A machine that does not start leaves every Java handle missing, as for a package without classes.
void StartJava(Engine::Player& player, const Package& package, const std::string& data)
{
    if (!std::filesystem::exists(package.javaClasses()))
        return;
    Engine::JavaVm::Options options;
    options.classPath = package.javaClasses();
    options.properties = {{"velk.package.name", package.name},
                          {"velk.package.version", package.version},
                          {"velk.package.path", package.folder},
                          {"velk.data.path", data},
                          {"velk.activity", package.activity}};
    // The prefix keeps the package's own keys apart from the fixed properties above.
    for (const auto& [key, value] : package.metaData)
        options.properties["velk.meta." + key] = value;
    std::string error;
    if (!Engine::JavaVm::Start(options, error))
    {
        Engine::Log::Warning("velk: {}: no Java: {}", package.javaClasses(), error);
        return;
    }
    Engine::JavaMessages::Install(player);
}

/// Headless without --screenshot, the last frame still goes to a file, so that a run without a display shows
/// what it drew.
std::string ScreenshotPath(const Options& options, const std::string& data)
{
    if (!options.screenshot.empty())
        return options.screenshot;
    // An empty result means no screenshot, which is the case for a visible window when none was
    // asked for.
    return options.headless || !Engine::Window::Current() || Engine::Window::Current()->offscreen()
               ? data + "/screenshot.png"
               : std::string();
}

void SaveLastFrame(Engine::FrameRenderer& renderer, const std::string& path)
{
    if (path.empty())
        return;
    // A game that never drew still gets its (empty) picture, so that the file is always there.
    if (renderer.framesDrawn() == 0)
        renderer.DrawNow();
    if (renderer.SaveScreenshot(path))
        Engine::Log::Info("velk: saved a screenshot to {}", path);
}

bool Continue(const Options& options, long long frame)
{
    // Frames count from 0, so a limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs none.
    return !Engine::Application::quitRequested() && !s_Interrupted && (options.frames < 0 || frame < options.frames);
}
} // namespace

int RunGame(const Options& options, const Package& package)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Velk::RegisterClientTypes();
    Engine::RegisterRenderTypes();

    // Declared before the window, device events and renderer, so it is destroyed after them; the
    // last two are built on it.
    Engine::Player player;
    const std::string data = DataFolder(options, package);
    std::error_code error;
    // A folder that already exists is not an error here.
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
    StartJava(player, package, data);
    if (!ReadDeviceProfile(package))
        return 1;
    Engine::Screen::SetFallbackSize({options.screenWidth, options.screenHeight});

    Engine::Window window({options.screenWidth, options.screenHeight, options.headless, package.name});
    Engine::DeviceEvents device(player);
    Engine::FrameRenderer renderer(player);
    if (window.offscreen())
        Engine::Log::Info("velk: no display, drawing offscreen");
    if (!Boot(package))
        return 1;
    using Clock = std::chrono::steady_clock;
    // 1/60 s, rounded to whole microseconds.
    const auto frameTime = std::chrono::microseconds(16667);
    auto last = Clock::now();
    for (long long frame = 0; Continue(options, frame); ++frame)
    {
        device.Pump();
        if (device.paused())
            Engine::Preferences::Save();
        // Headless time does not follow the clock and there is no sleep: 600 frames are 10 s of
        // game time however fast they run.
        if (options.headless)
            player.Step(1.0 / 60.0);
        else
        {
            const auto now = Clock::now();
            player.Step(std::chrono::duration<double>(now - last).count());
            last = now;
            // Measured from the start of the frame, so the step's own time is part of it: after a
            // 5 ms step the sleep is about 11.7 ms, and after one longer than a frame there is
            // none.
            std::this_thread::sleep_until(now + frameTime);
        }
        // Looked at after the first step only; a failure reported later does not end the loop
        // here.
        if (frame == 0 && Zorbel::Main::StartFailed())
            return 1;
    }
    // Comes before the save, so that preferences changed in answer to the quit notice are written
    // too.
    player.NotifyQuit();
    Engine::Preferences::Save();
    SaveLastFrame(renderer, ScreenshotPath(options, data));
    return 0;
}

} // namespace Player

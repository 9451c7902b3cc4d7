#pragma once

#include "scene/Application.h"
#include "scene/Player.h"
#include "support/LogWatch.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace Testing
{

/// A temporary folder, removed after everything that a test built on it has gone.
struct TemporaryFolder
{
    std::filesystem::path path;

    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-net-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};

/// A fresh player with its own data folder; frames run until a condition holds, since socket events arrive
/// from the I/O threads at their own pace.
class NetFixture : public ::testing::Test
{
protected:
    NetFixture() { Engine::Application::SetPaths("", folder.path.string(), "", ""); }

    TemporaryFolder folder;
    Engine::Player player;
    LogWatch log;

    /// Runs frames until `done` holds or ten seconds pass; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end)
        {
            player.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    /// Runs frames for a while, for checks that something does not happen.
    void RunFor(std::chrono::milliseconds time)
    {
        RunUntil([] { return false; }, time);
    }
};

} // namespace Testing

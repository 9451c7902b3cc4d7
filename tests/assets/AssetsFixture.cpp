/*
 * Sets up the folders the asset tests work in and drives the store by stepping frames. Content and
 * Pack must run before StartStore, because the store reads what was packed.
 */
#include "AssetsFixture.h"

#include "client/script_host/LuaNative.h"
#include "content/Resources.h"
#include "packer/Packer.h"
#include "scene/Application.h"

#include <chrono>
#include <thread>

namespace Testing
{

AssetsFixture::AssetsFixture()
{
    // These paths are process-wide settings, so every new fixture points them at its own temporary
    // folder.
    Engine::Application::SetPaths(package, data, package + "/streaming", temp / "cache");
    Engine::Resources::SetPackageRoot(package);
    Velk::LuaNative::SetDataDirectory(data);
}

void AssetsFixture::Content(const std::string& path, const std::string& bytes) const
{
    temp.Write("content/" + path, bytes);
}

void AssetsFixture::Pack() const
{
    Packer::Pack(content, package);
}

bool AssetsFixture::StartStore(Assets::ResourceLocation location)
{
    Assets::Initialize(location);
    // Initialize starts the preparation; the frames that follow finish it.
    return FramesUntil([] { return Assets::inited(); });
}

bool AssetsFixture::FramesUntil(const std::function<bool()>& done)
{
    // Frames take no time here, while copies and background opens take real time on their threads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked again after the loop, so a condition met in the last frame counts even past the
    // deadline.
    return done();
}

} // namespace Testing

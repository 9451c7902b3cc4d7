#include "lua/native/LibrarySettings.h"

#include <atomic>
#include <mutex>

namespace Engine
{
namespace
{
struct Settings
{
    // The key and its presence share one word, so that a reader never sees one without the other.
    std::atomic<std::uint64_t> scriptKey{0};
    std::mutex folders;
    std::string packageRoot;
    std::string dataDirectory;
};

constexpr std::uint64_t KeyPresent = std::uint64_t{1} << 32;

Settings& State()
{
    static Settings settings;
    return settings;
}
} // namespace

void LibrarySettings::SetScriptKey(std::uint32_t key) noexcept
{
    State().scriptKey.store(KeyPresent | key, std::memory_order_release);
}

std::optional<std::uint32_t> LibrarySettings::ScriptKey() noexcept
{
    const std::uint64_t word = State().scriptKey.load(std::memory_order_acquire);
    if ((word & KeyPresent) == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(word);
}

void LibrarySettings::SetPackageRoot(std::string directory)
{
    std::lock_guard lock(State().folders);
    State().packageRoot = std::move(directory);
}

std::string LibrarySettings::PackageRoot()
{
    std::lock_guard lock(State().folders);
    return State().packageRoot;
}

void LibrarySettings::SetDataDirectory(std::string directory)
{
    std::lock_guard lock(State().folders);
    State().dataDirectory = std::move(directory);
}

std::string LibrarySettings::DataDirectory()
{
    std::lock_guard lock(State().folders);
    return State().dataDirectory;
}

std::string LibrarySettings::Resolve(const char* path)
{
    std::string resolved = path;
    if (resolved.empty() || resolved.front() == '/')
        return resolved;
    std::string root = PackageRoot();
    if (root.empty())
        return resolved;
    if (root.back() != '/')
        root += '/';
    return root + resolved;
}

} // namespace Engine

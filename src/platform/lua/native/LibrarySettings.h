#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine
{

/// What the host has told the script library: the script key, the installed package's folder and the data folder.
/// Set on the main thread, read from any thread: each read returns a copy, so that a worker keeps a consistent
/// value while the main thread changes it.
class LibrarySettings
{
public:
    static void SetScriptKey(std::uint32_t key) noexcept;
    /// Nothing until the host has set a key.
    static std::optional<std::uint32_t> ScriptKey() noexcept;

    static void SetPackageRoot(std::string directory);
    static std::string PackageRoot();

    static void SetDataDirectory(std::string directory);
    static std::string DataDirectory();

    /// `path` as the library opens it: a relative path lies inside the package when one is set.
    static std::string Resolve(const char* path);
};

} // namespace Engine

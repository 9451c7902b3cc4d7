#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace Velk
{

/// The client's door to the native script library. The readers copy what the library returns into owned values
/// and release the library's buffers at once; the rest forward unchanged.
///
/// GetFileData and CopyFile may be called from any thread, like the library calls behind them; everything else
/// belongs to the main thread.
class LuaNative
{
public:
    /// Sets a key of `kind`; kind 2 is the key of keyed module files and is set once, before any script is loaded.
    static void InitKey(int kind, int key);

    /// The per-frame step: a small collector step. A finalizer that fails during it is logged as an error.
    static void Tick(lua_State* state, float frameTime);

    /// Loads a source chunk, plain or keyed, as luaL_loadbuffer does, with its status and stack results.
    static int LoadBuffer(lua_State* state, std::string_view bytes, const std::string& chunkName);

    /// The whole file, or nothing when it cannot be read. Kind 0 gives the bytes as stored, 1 decodes keyed bytes.
    static std::optional<std::vector<std::uint8_t>> GetFileData(const std::string& path, int kind);

    /// The hot-update list: key and stored path alternating, or nothing when the data folder holds none.
    static std::optional<std::vector<std::string>> GetUpdateData();
    /// The package-update list, in the same form.
    static std::optional<std::vector<std::string>> GetPkgUpdateData();

    /// Copies a file; kind 1 decodes a keyed source. 0 on success, else the library's reason.
    static int CopyFile(const std::string& source, const std::string& destination, int kind);

    /// Points the library at the installed package's description; null for none.
    static void SetAssetManager(void* packageRoot);
    /// The persistent data folder, where the update lists lie.
    static void SetDataDirectory(const std::string& directory);
};

} // namespace Velk

/*
 * Wraps the C functions of the script library in calls that take and return C++ values. Buffers
 * that the library allocates are copied and then given back through its own luaX_freeMemory. A
 * null result becomes an empty optional, which keeps "nothing there" apart from an empty file or
 * list.
 */
#include "client/script_host/LuaNative.h"

#include "base/Log.h"
#include "lua/native/VelkScript.h"

namespace Velk
{
namespace
{
void LogCollectorFailure(const char* message)
{
    Engine::Log::Error("Lua garbage collection step failed: {}", message);
}

// Takes ownership of `list`: each string is released once it is copied, and the array last,
// because it holds the pointers. A non-null list with a count of 0 gives an empty vector, not
// nullopt.
std::optional<std::vector<std::string>> TakeList(char** list, int count)
{
    if (!list)
        return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        texts.emplace_back(list[i]);
        luaX_freeMemory(list[i]);
    }
    luaX_freeMemory(list);
    return texts;
}
} // namespace

void LuaNative::InitKey(int kind, int key)
{
    luaX_initKey(kind, key);
}

void LuaNative::Tick(lua_State* state, float frameTime)
{
    // Set at every step: the reporter is process-wide, and a tool in the same process may have pointed it elsewhere.
    luaX_setReporter(&LogCollectorFailure);
    luaX_tick(state, frameTime);
}

int LuaNative::LoadBuffer(lua_State* state, std::string_view bytes, const std::string& chunkName)
{
    // The size is passed separately, so the bytes may contain zeros and need no terminator; the
    // chunk name is passed as a C string.
    return luaX_loadbuffer(state, bytes.data(), bytes.size(), chunkName.c_str());
}

std::optional<std::vector<std::uint8_t>> LuaNative::GetFileData(const std::string& path, int kind)
{
    int length = 0;
    auto* data = static_cast<std::uint8_t*>(luaX_getFileData(path.c_str(), kind, &length));
    if (!data)
        return std::nullopt;
    // The copy must be complete before the library's buffer is released.
    std::vector<std::uint8_t> bytes(data, data + length);
    luaX_freeMemory(data);
    return bytes;
}

std::optional<std::vector<std::string>> LuaNative::GetUpdateData()
{
    int count = 0;
    char** list = luaX_getUpdateData(&count);
    return TakeList(list, count);
}

std::optional<std::vector<std::string>> LuaNative::GetPkgUpdateData()
{
    int count = 0;
    char** list = luaX_getPkgUpdateData(&count);
    return TakeList(list, count);
}

int LuaNative::CopyFile(const std::string& source, const std::string& destination, int kind)
{
    return luaX_copyFile(source.c_str(), destination.c_str(), kind);
}

void LuaNative::SetAssetManager(void* packageRoot)
{
    luaX_setAssetManager(packageRoot);
}

void LuaNative::SetDataDirectory(const std::string& directory)
{
    luaX_setDataDirectory(directory.c_str());
}

} // namespace Velk

#include "base/Failure.h"
#include "base/Log.h"
#include "lua/State.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
// The error value as text: strings and numbers as they are, objects through __tostring.
const char* ErrorText(lua_State* L)
{
    if (lua_type(L, 1) == LUA_TSTRING || lua_type(L, 1) == LUA_TNUMBER)
        return lua_tostring(L, 1);
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
        return lua_tostring(L, -1);
    return lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
}

void PushTraceback(lua_State* L)
{
    const char* message = ErrorText(L);
    luaL_traceback(L, L, message, 1);
}

// Without logging: for callers that turn the error into a failure.
int TracebackHandler(lua_State* L)
{
    PushTraceback(L);
    return 1;
}

std::string PopText(lua_State* L)
{
    const char* text = lua_tostring(L, -1);
    std::string result = text ? text : "(error object is not a string)";
    lua_pop(L, 1);
    return result;
}
} // namespace

int State::ErrorHandler(lua_State* L)
{
    PushTraceback(L);
    // The log's hook is host code; none of its failures may unwind through the script.
    try
    {
        Log::Error(std::string_view(lua_tostring(L, -1)));
    }
    catch (const std::exception&)
    {
    }
    return 1;
}

bool State::Call(int nargs, int nresults)
{
    if (!CheckThread())
        return false;
    const int function = lua_gettop(m_L) - nargs;
    lua_pushcfunction(m_L, &ErrorHandler);
    lua_insert(m_L, function);
    const int status = lua_pcall(m_L, nargs, nresults, function);
    if (status != LUA_OK)
    {
        // Memory errors and errors inside the handler bypass it, so they are logged here.
        if (status != LUA_ERRRUN)
            Log::Error("{}", PopText(m_L));
        lua_settop(m_L, function - 1);
        return false;
    }
    lua_remove(m_L, function);
    return true;
}

void State::CallOrThrow(int nargs, int nresults)
{
    if (!CheckThread())
        return;
    const int function = lua_gettop(m_L) - nargs;
    lua_pushcfunction(m_L, &TracebackHandler);
    lua_insert(m_L, function);
    if (lua_pcall(m_L, nargs, nresults, function) != LUA_OK)
    {
        std::string message = PopText(m_L);
        lua_settop(m_L, function - 1);
        throw ScriptFailure(message);
    }
    lua_remove(m_L, function);
}

int State::LoadBuffer(lua_State* L, std::string_view bytes, const std::string& chunkName)
{
    if (m_ChunkLoader)
        return m_ChunkLoader(L, bytes.data(), bytes.size(), chunkName.c_str());
    // Text only: a forged binary chunk could break the interpreter.
    return luaL_loadbufferx(L, bytes.data(), bytes.size(), chunkName.c_str(), "t");
}

void State::LoadChunk(std::string_view bytes, const std::string& chunkName)
{
    if (!CheckThread())
        return;
    if (LoadBuffer(m_L, bytes, chunkName) != LUA_OK)
        throw ScriptFailure(fmt::format("can't compile the chunk '{}': {}", chunkName, PopText(m_L)));
}

bool State::DoChunk(std::string_view bytes, const std::string& chunkName, int nresults)
{
    if (!CheckThread())
        return false;
    LoadChunk(bytes, chunkName);
    return Call(0, nresults);
}

void State::SetChunkLoader(ChunkLoader loader)
{
    m_ChunkLoader = std::move(loader);
}

} // namespace Engine::Lua

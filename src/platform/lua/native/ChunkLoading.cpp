// Chunk loading for the script host: plain source goes straight to Lua, keyed source is decoded first, and
// precompiled chunks are refused in either form.

#include "lua/native/KeyedForm.h"
#include "lua/native/LibrarySettings.h"
#include "lua/native/VelkScript.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace
{
using Engine::KeyedForm;

// The name as Lua shows it in messages: "@file" and "=name" without their marks.
std::string DisplayName(const char* chunkName)
{
    if (!chunkName)
        return "?";
    if (*chunkName == '@' || *chunkName == '=')
        return chunkName + 1;
    return chunkName;
}

int Refuse(lua_State* state, const char* chunkName, const char* reason)
{
    lua_pushfstring(state, "%s: %s", DisplayName(chunkName).c_str(), reason);
    return LUA_ERRSYNTAX;
}

std::span<const std::uint8_t> AsBytes(const char* bytes, std::size_t size)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes), size};
}

// Lua does not verify precompiled chunks, and a crafted one can break the interpreter; modules are source only.
constexpr const char* kTextOnly = "t";

int LoadKeyed(lua_State* state, std::span<const std::uint8_t> keyed, const char* chunkName)
{
    const auto key = Engine::LibrarySettings::ScriptKey();
    if (!key)
        return Refuse(state, chunkName, "keyed, but no script key was set");
    std::vector<std::uint8_t> plain;
    const Engine::KeyedStatus status = KeyedForm::Decode(keyed, *key, plain);
    if (status != Engine::KeyedStatus::Intact)
        return Refuse(state, chunkName, KeyedForm::Describe(status));
    return luaL_loadbufferx(state, reinterpret_cast<const char*>(plain.data()), plain.size(), chunkName, kTextOnly);
}
} // namespace

LUAX_API void luaX_initKey(int kind, int key)
{
    if (kind == LUAX_KEY_SCRIPT)
        Engine::LibrarySettings::SetScriptKey(static_cast<std::uint32_t>(key));
}

LUAX_API int luaX_loadbuffer(lua_State* state, const char* bytes, size_t size, const char* chunkName)
{
    if (!state)
        return LUA_ERRERR;
    if (!bytes && size > 0)
        return Refuse(state, chunkName, "no bytes were given");
    if (!bytes)
        bytes = "";
    if (!KeyedForm::HasMagic(AsBytes(bytes, size)))
        return luaL_loadbufferx(state, bytes, size, chunkName, kTextOnly);
    try
    {
        return LoadKeyed(state, AsBytes(bytes, size), chunkName);
    }
    catch (const std::bad_alloc&)
    {
        lua_pushliteral(state, "not enough memory");
        return LUA_ERRMEM;
    }
}

LUAX_API void* luaX_encodeChunk(const char* bytes, size_t size, int key, size_t* length)
{
    if (length)
        *length = 0;
    if (!length || (!bytes && size > 0))
        return nullptr;
    try
    {
        const auto keyed = KeyedForm::Encode(AsBytes(bytes ? bytes : "", size), static_cast<std::uint32_t>(key));
        if (!keyed)
            return nullptr;
        void* copy = std::malloc(keyed->size());
        if (!copy)
            return nullptr;
        std::memcpy(copy, keyed->data(), keyed->size());
        *length = keyed->size();
        return copy;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

/*
 * Tests how Lua chunks are loaded from plain and keyed text, and how the per-frame tick collects
 * garbage. The fixture opens a fresh Lua state for each test and sets the script key; Encode makes
 * keyed chunks with that same key, and Run turns a result or an error into text that can be
 * compared. Tests that call the loader directly check the stack as well, because a refusal leaves
 * its message there.
 */
#include "base/Services.h"
#include "client/script_host/LuaNative.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>

using Velk::LuaNative;

namespace
{
constexpr int Key = 0x5eed1234;

// The keyed bytes can contain zeros, so they are copied by length and not as a C string. The
// buffer goes back through luaX_freeMemory once the copy is made.
std::string Encode(const std::string& plain, int key = Key)
{
    std::size_t length = 0;
    void* keyed = luaX_encodeChunk(plain.data(), plain.size(), key, &length);
    std::string bytes(static_cast<const char*>(keyed), length);
    luaX_freeMemory(keyed);
    return bytes;
}

class ChunkLoading : public testing::Test
{
protected:
    ChunkLoading()
    {
        LuaNative::InitKey(LUAX_KEY_SCRIPT, Key);
        luaL_openlibs(L);
    }
    ~ChunkLoading() override { lua_close(L); }

    // Loads and runs a chunk; its single result as text, or the load or run error as "error: ...".
    std::string Run(const std::string& bytes, const std::string& chunkName = "@Scripts_Lua/Hero.lua")
    {
        const int top = lua_gettop(L);
        std::string result;
        // When loading fails the call is skipped, so in either kind of failure the message is on
        // top of the stack.
        if (LuaNative::LoadBuffer(L, bytes, chunkName) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK)
            result = std::string("error: ") + lua_tostring(L, -1);
        else
            result = luaL_tolstring(L, -1, nullptr);
        // Removes the result or message and also the extra string that luaL_tolstring pushes.
        lua_settop(L, top);
        return result;
    }

    // Compiles the source without running it and returns the binary chunk. lua_dump hands it over
    // in pieces, so the writer appends each one and returns 0 to go on; the last argument strips
    // the debug information. lua_dump leaves the function on the stack, hence the pop.
    std::string Precompile(const std::string& source)
    {
        EXPECT_EQ(luaL_loadstring(L, source.c_str()), LUA_OK);
        std::string bytes;
        lua_dump(
            L,
            [](lua_State*, const void* piece, size_t size, void* out)
            {
                static_cast<std::string*>(out)->append(static_cast<const char*>(piece), size);
                return 0;
            },
            &bytes, 1);
        lua_pop(L, 1);
        return bytes;
    }

    // This initializer runs before the constructor's body, so luaL_openlibs already has a state to
    // work on.
    lua_State* L = luaL_newstate();
};
} // namespace

TEST_F(ChunkLoading, RunsPlainAndKeyedSourceAndRefusesPrecompiledChunks)
{
    const std::string source = "local t = {} for i = 1, 4 do t[i] = i * i end return table.concat(t, ',')";
    EXPECT_EQ(Run(source), "1,4,9,16");
    EXPECT_EQ(Run(Encode(source)), "1,4,9,16");
    EXPECT_NE(Run(Precompile(source)).find("attempt to load a binary chunk"), std::string::npos);
    // Keying a binary chunk does not get it past the refusal: the check also covers the decoded
    // bytes.
    EXPECT_NE(Run(Encode(Precompile(source))).find("attempt to load a binary chunk"), std::string::npos);
    // An empty chunk is valid and returns nothing; lua_pcall fills the one requested result with
    // nil.
    EXPECT_EQ(Run(""), "nil");
    EXPECT_EQ(Run(Encode("")), "nil");
}

TEST_F(ChunkLoading, KeyedChunkErrorsCarryTheChunkNameAndLine)
{
    EXPECT_EQ(Run(Encode("local x = \n\n error('broken hero')"), "@Scripts_Lua/Hero.lua"),
              "error: Scripts_Lua/Hero.lua:3: broken hero");
    EXPECT_EQ(Run(Encode("return = 1"), "=GameMain"), "error: GameMain:1: unexpected symbol near '='");
}

TEST_F(ChunkLoading, RefusesKeyedChunksThatDoNotMatchNamingTheChunk)
{
    const std::string good = Encode("return 'hero'");
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Each case spoils one thing. Flipping a bit in the last byte keeps the length right, so only
    // the checksum can notice it, while cutting three bytes off contradicts the length in the
    // header.
    const Case cases[] = {
        {"other key", Encode("return 'hero'", Key + 1), "Scripts_Lua/Hero.lua: keyed with another key"},
        {"altered body", good.substr(0, good.size() - 1) + char(good.back() ^ 0x20),
         "Scripts_Lua/Hero.lua: keyed body is corrupt (checksum mismatch)"},
        {"cut header", good.substr(0, 10), "Scripts_Lua/Hero.lua: keyed header is cut short"},
        {"cut body", good.substr(0, good.size() - 3),
         "Scripts_Lua/Hero.lua: keyed body is not as long as its header says"},
        {"new version", good.substr(0, 4) + '\x07' + good.substr(5),
         "Scripts_Lua/Hero.lua: keyed form has a version that this build does not read"},
    };
    for (const Case& c : cases)
    {
        const int top = lua_gettop(L);
        EXPECT_EQ(LuaNative::LoadBuffer(L, c.bytes, "@Scripts_Lua/Hero.lua"), LUA_ERRSYNTAX) << c.name;
        EXPECT_STREQ(lua_tostring(L, -1), c.message) << c.name;
        // A refusal pushes its message and nothing else.
        EXPECT_EQ(lua_gettop(L), top + 1) << c.name;
        lua_settop(L, top);
    }
}

TEST_F(ChunkLoading, ToleratesMissingArguments)
{
    // Without a state there is nowhere to put a message, so only the code reports the failure.
    EXPECT_EQ(luaX_loadbuffer(nullptr, "return 1", 8, "x"), LUA_ERRERR);
    EXPECT_EQ(luaX_loadbuffer(L, nullptr, 3, "=Empty"), LUA_ERRSYNTAX);
    EXPECT_STREQ(lua_tostring(L, -1), "Empty: no bytes were given");
    lua_settop(L, 0);
    // Null bytes with length 0 count as an empty chunk; with length 3, as above, they are an
    // error.
    EXPECT_EQ(luaX_loadbuffer(L, nullptr, 0, nullptr), LUA_OK);
    lua_settop(L, 0);

    // Starts at 99 to show that a failed encode writes 0 to it.
    std::size_t length = 99;
    EXPECT_EQ(luaX_encodeChunk(nullptr, 5, Key, &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(luaX_encodeChunk("abc", 3, Key, nullptr), nullptr);
}

TEST_F(ChunkLoading, TicksReclaimGarbageOverFramesUnlessScriptsStoppedTheCollector)
{
    const auto kilobytes = [this]
    {
        return lua_gc(L, LUA_GCCOUNT, 0);
    };
    const auto makeGarbage = [this]
    {
        Run("for i = 1, 20000 do local t = {i, tostring(i)} end");
    };
    // Returns the number of ticks it took to get down to the limit. A result of 5000 means that it
    // gave up.
    const auto tickUntilBelow = [&](int limit)
    {
        int frames = 0;
        while (kilobytes() > limit && frames < 5000)
        {
            LuaNative::Tick(L, 1.0f / 60);
            ++frames;
        }
        return frames;
    };

    lua_gc(L, LUA_GCCOLLECT, 0);
    const int clean = kilobytes();
    // Stopped before the garbage is made, so that Lua does not collect it along the way and dirty
    // stays well above clean.
    Run("collectgarbage('stop')");
    makeGarbage();
    const int dirty = kilobytes();
    ASSERT_GT(dirty, clean + 500);
    EXPECT_EQ(tickUntilBelow(clean + 100), 5000);
    EXPECT_GE(kilobytes(), dirty);

    Run("collectgarbage('restart')");
    const int frames = tickUntilBelow(clean + 100);
    EXPECT_GT(frames, 1) << "a tick should be a small step, not a whole collection";
    EXPECT_LT(frames, 5000);
    EXPECT_EQ(lua_gettop(L), 0);
    luaX_tick(nullptr, 0.016f);
}

TEST_F(ChunkLoading, AFailingFinalizerIsLoggedAndTheStateGoesOn)
{
    Engine::ServiceHost host;
    Testing::LogWatch log;
    log.Expect("finalizer broke");
    Run("setmetatable({}, {__gc = function() error('finalizer broke') end})");
    lua_pushinteger(L, 42); // the caller's own stack stays as it was

    // The table is unreachable as soon as its chunk ends, but its finalizer runs only when the
    // collector gets there, which may take many ticks.
    for (int frame = 0; frame < 5000 && log.Of(Engine::LogKind::Error).empty(); ++frame)
        LuaNative::Tick(L, 1.0f / 60);
    ASSERT_EQ(log.Of(Engine::LogKind::Error).size(), 1u);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(lua_tointeger(L, 1), 42);
    lua_settop(L, 0);
    EXPECT_EQ(Run("return 6 * 7"), "42");
}

/*
 * Checks the script state itself: global paths, error logging, loading of chunks and modules,
 * thread checks and the lifetime of references. Chunks go in through DoChunk, Run or LoadChunk,
 * and expected error logs are announced to `watch` before the call that causes them. Many tests
 * end by checking that Top is 0, since a value left on the Lua stack by a failed call would pile
 * up.
 */
#include "ScriptFixture.h"
#include "base/Failure.h"
#include "lua/ScriptRef.h"

#include <map>
#include <memory>
#include <thread>

namespace
{
using Engine::Lua::ScriptRef;
using Engine::Lua::State;
using StateTest = Testing::ScriptFixture;

TEST_F(StateTest, DottedPathsWalkNestedTablesAndSettingMakesTheMissingOnes)
{
    state.Set("game.settings.volume", 7);
    state.Set("game.name", std::string("velk"));
    EXPECT_EQ(Eval("game.settings.volume"), "7");
    EXPECT_EQ(Eval("game.name"), "velk");

    struct Case
    {
        const char* path;
        int type;
    };
    for (const Case& c : {Case{"game.settings.volume", LUA_TNUMBER}, Case{"game.settings", LUA_TTABLE},
                          Case{"game.missing.volume", LUA_TNIL}, Case{"game.settings.volume.deeper", LUA_TNIL},
                          Case{"nothing", LUA_TNIL}})
    {
        // A value is pushed even when the path leads nowhere, so the pop below is right for the
        // nil rows too. Stepping into a number, as in volume.deeper, gives nil rather than an
        // error.
        EXPECT_EQ(state.PushGlobal(c.path), c.type) << c.path;
        lua_pop(state.L(), 1);
    }

    // The value for SetGlobal. game.name is a string and cannot hold a field, so the call throws,
    // and it must still take this value off the stack.
    lua_pushinteger(state.L(), 1);
    EXPECT_THROW(state.SetGlobal("game.name.first"), Engine::ArgumentFailure);
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, GlobalsAreReadAndWrittenThroughMetatables)
{
    // The strict __newindex goes in last, because from then on a new global such as Base would be
    // refused.
    Run(R"(
        Base = { greeting = "hi" }
        Derived = setmetatable({}, { __index = Base })
        setmetatable(_G, { __newindex = function(_, key) error("strict: " .. key) end })
    )");
    EXPECT_EQ(state.PushGlobal("Derived.greeting"), LUA_TSTRING);
    EXPECT_STREQ(lua_tostring(state.L(), -1), "hi");
    lua_pop(state.L(), 1);

    // A strict global table refuses the new global; its error is the script's, logged like any other.
    watch.Expect("strict: fresh");
    state.Set("fresh", 1);
    // rawget passes by the metatable, so it shows what the table really holds.
    EXPECT_EQ(Eval("rawget(_G, 'fresh')"), "nil");
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, ScriptErrorsAreLoggedWithTheirTracebackAndEndOnlyTheCall)
{
    watch.Expect("deep trouble");
    EXPECT_FALSE(state.DoChunk(R"(
        local function inner() error("deep trouble") end
        local function outer() inner() end
        outer()
    )",
                               "=errors"));
    const auto errors = watch.Of(Engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("errors:2: deep trouble\nstack traceback:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("inner"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("outer"), std::string::npos) << errors[0];
    EXPECT_EQ(state.Top(), 0);
    Run("after = true");
    EXPECT_EQ(Eval("after"), "true");
}

TEST_F(StateTest, ErrorValuesOfEveryKindReachTheLog)
{
    struct Case
    {
        const char* code;
        const char* logged;
    };
    for (const Case& c : {
             Case{"error({})", "(error object is a table value)"},
             Case{"error(setmetatable({}, { __tostring = function() return 'custom text' end }))", "custom text"},
             Case{"error(42)", "42"},
             Case{"local t = nil; return t.field", "attempt to index a nil value (local 't')"},
         })
    {
        watch.Expect(c.logged);
        EXPECT_FALSE(state.DoChunk(c.code, "=case")) << c.code;
    }
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, StackOverflowsAreLoggedAndTheStateCarriesOn)
{
    watch.Expect("stack overflow");
    // The addition keeps f() from being a tail call. A plain return f() would reuse its stack
    // frame and loop without end.
    EXPECT_FALSE(state.DoChunk("local function f() return 1 + f() end return f()", "=lua"));
    EXPECT_NE(watch.Of(Engine::LogKind::Error).back().find("stack traceback:"), std::string::npos);

    // Recursion through C functions exhausts the C stack instead.
    watch.Expect("stack overflow");
    EXPECT_FALSE(state.DoChunk("local function f() return string.gsub('a', 'a', f) end return f()", "=c"));

    EXPECT_EQ(state.Top(), 0);
    Run("survived = 1 + 1");
    EXPECT_EQ(Eval("survived"), "2");
}

TEST_F(StateTest, ErrorsInsideCoroutinesAreLoggedWithTheCoroutinesPosition)
{
    watch.Expect("co:3: inside the coroutine");
    EXPECT_FALSE(state.DoChunk(R"(
        local step = coroutine.wrap(function()
            error("inside the coroutine")
        end)
        step()
    )",
                               "=co"));
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, CallOrThrowTurnsTheScriptErrorIntoAFailureInsteadOfALog)
{
    // Leaves the compiled chunk on the stack, where CallOrThrow takes it with no arguments and no
    // results.
    state.LoadChunk("error('thrown')", "=throwing");
    try
    {
        state.CallOrThrow(0, 0);
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::ScriptFailure& failure)
    {
        EXPECT_NE(failure.Message().find("throwing:1: thrown"), std::string::npos);
        EXPECT_NE(failure.Message().find("stack traceback:"), std::string::npos);
    }
    EXPECT_TRUE(watch.Of(Engine::LogKind::Error).empty());
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, AChunkThatDoesNotCompileIsAFailureNamingTheChunk)
{
    try
    {
        state.LoadChunk("x = = 1", "VelkLuaInit");
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::ScriptFailure& failure)
    {
        EXPECT_NE(failure.Message().find("VelkLuaInit"), std::string::npos) << failure.Message();
        EXPECT_NE(failure.Message().find("unexpected symbol"), std::string::npos) << failure.Message();
    }
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, OtherThreadsAreRefusedWithAnErrorLog)
{
    Run("touched = false");
    // One log for each of the three refused calls in the worker.
    for (int i = 0; i < 3; ++i)
        watch.Expect("Can't call lua function in bg thread");
    std::thread worker(
        [&]
        {
            state.Set("touched", true);
            // LUA_TNONE, unlike LUA_TNIL, means that nothing was pushed, so there is nothing to
            // pop.
            EXPECT_EQ(state.PushGlobal("touched"), LUA_TNONE);
            EXPECT_FALSE(state.DoChunk("touched = true", "=worker"));
        });
    worker.join();
    EXPECT_EQ(Eval("touched"), "false");
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(StateTest, ReferencesAreReleasedOnlyByThePerFrameStep)
{
    // `probe` has weak keys, so its entry lasts only while something else holds the table. That
    // makes next(probe) a test of whether the table is alive, without keeping it so.
    Run("probe = setmetatable({}, { __mode = 'k' }); local held = {}; probe[held] = true; stash = held");
    ASSERT_EQ(state.PushGlobal("stash"), LUA_TTABLE);
    auto ref = std::make_unique<ScriptRef>(ScriptRef::At(state.L(), -1));
    lua_pop(state.L(), 1);
    ScriptRef copy = *ref;
    EXPECT_EQ(copy, *ref);
    EXPECT_EQ(copy.Id(), ref->Id());
    // With the global gone, only the two ScriptRefs keep the table from this collection.
    Run("stash = nil; collectgarbage()");
    EXPECT_EQ(Eval("next(probe) ~= nil"), "true");

    ref.reset();
    // The last reference is dropped on another thread, where Lua must not be touched. The table
    // therefore has to survive the next collection and go only after ReleasePending has run on the
    // state's own thread.
    std::thread([moved = std::move(copy)]() mutable { moved = ScriptRef(); }).join();
    Run("collectgarbage()");
    EXPECT_EQ(Eval("next(probe) ~= nil"), "true") << "released before the step";

    state.ReleasePending();
    Run("collectgarbage()");
    EXPECT_EQ(Eval("next(probe) == nil"), "true");
}

TEST_F(StateTest, AReferenceOutlivingItsStateIsHarmless)
{
    auto other = std::make_unique<State>();
    lua_newtable(other->L());
    ScriptRef ref = ScriptRef::At(other->L(), -1);
    EXPECT_EQ(ref.Owner(), other.get());
    // From here the reference has no state behind it: Owner turns null and Push reports LUA_TNONE
    // instead of reaching into freed memory.
    other.reset();
    EXPECT_EQ(ref.Owner(), nullptr);
    EXPECT_EQ(ref.Push(), LUA_TNONE);
}

TEST_F(StateTest, ModulesComeOnlyThroughTheModuleLoader)
{
    std::map<std::string, std::string> files{
        {"ui.panel", "loads = (loads or 0) + 1; return { value = 42, args = select('#', ...) }"},
        {"counted", "runs = (runs or 0) + 1; return runs, 'second'"},
        {"broken", "return = 1"},
        {"failing", ""},
    };
    std::vector<std::string> asked;
    // The loader has three answers: the text of the module, nullopt for an unknown name, and an
    // exception when reading fails. Each leads to a different script error below.
    state.SetModuleLoader(
        [&](const std::string& name) -> std::optional<std::string>
        {
            asked.push_back(name);
            if (name == "failing")
                throw Engine::IOFailure("the package is unreadable");
            auto found = files.find(name);
            if (found == files.end())
                return std::nullopt;
            return found->second;
        });

    Run(R"(
        local panel = require("ui.panel")
        assert(panel.value == 42 and panel.args == 2)
        assert(import("ui.panel") == panel and loads == 1, "import is require")
        local a, b = dofile("counted")
        assert(a == 1 and b == "second")
        assert(dofile("counted") == 2, "dofile runs the chunk each time")
        package.preload.early = function() return "preloaded" end
        assert(require("early") == "preloaded")
    )");
    // ui.panel is asked for once, as the second request finds it already loaded. dofile asks anew
    // each time, and the preloaded "early" never gets as far as the loader.
    EXPECT_EQ(asked, (std::vector<std::string>{"ui.panel", "counted", "counted"}));

    const std::string missing = ErrorOf("require('missing.module')");
    EXPECT_NE(missing.find("no module 'missing.module' in the script packages"), std::string::npos) << missing;
    // Lua's standard search lists the file paths it tried, so any ".lua" in the message would
    // betray a look at the disk.
    EXPECT_EQ(missing.find(".lua"), std::string::npos) << "no file search: " << missing;
    EXPECT_NE(ErrorOf("dofile('missing')").find("cannot open missing"), std::string::npos);
    EXPECT_NE(ErrorOf("require('broken')").find("error loading module 'broken'"), std::string::npos);
    EXPECT_NE(ErrorOf("require('failing')").find("IOException: the package is unreadable"), std::string::npos);
    EXPECT_NE(ErrorOf("dofile('broken')").find("broken:1:"), std::string::npos);
}

TEST_F(StateTest, ChunksAreCompiledThroughTheReplaceableChunkLoader)
{
    state.SetModuleLoader([](const std::string&) { return std::optional<std::string>("KEYED:return 'decoded'"); });
    // Stands in for the compile step and follows the contract of luaL_loadbufferx: return a status
    // and leave one value on the stack, the chunk or an error message. Six is the length of
    // "KEYED:".
    state.SetChunkLoader(
        [](lua_State* L, const char* bytes, std::size_t size, const char* name)
        {
            const std::string_view text(bytes, size);
            if (text.rfind("KEYED:", 0) != 0)
            {
                lua_pushstring(L, "not keyed");
                return LUA_ERRSYNTAX;
            }
            return luaL_loadbufferx(L, bytes + 6, size - 6, name, "t");
        });
    // Both the chunk given to Run and the text of the required module carry the prefix, so this
    // passes only if both go through the chunk loader.
    Run("KEYED:assert(require('anything') == 'decoded')");
    EXPECT_THROW(state.LoadChunk("return 1", "plain"), Engine::ScriptFailure);
}

TEST_F(StateTest, BinaryChunksAreRefused)
{
    // string.dump yields a precompiled chunk, which load must refuse with nil and a message. Text
    // still loads under mode "b", where Lua's own load would turn it down, and the fourth argument
    // still sets the environment.
    Run(R"(
        local binary = string.dump(function() return 1 end)
        local chunk, message = load(binary)
        assert(chunk == nil and message:find("binary"), message)
        assert(load("return 5", "named", "b", {})() == 5, "text chunks still load, with an environment")
        assert(load("return x", "env", "bt", { x = 3 })() == 3)
    )");
    lua_newtable(state.L());
    EXPECT_EQ(state.Top(), 1);
    EXPECT_EQ(state.TypeNameAt(1), "table");
    lua_pop(state.L(), 1);
}

} // namespace

/*
 * Follows the start of the script side through VelkLua::Run: the order of its steps, progress
 * reports, failing main modules and the stack check. A first run registers the host's classes and
 * may spread that over frames, while a later run goes straight through its steps. Tests about the
 * first run therefore call Run themselves, and tests about later ones call StartScripts
 * beforehand. The rest covers import, package paths and print.
 */
#include "ClientFixture.h"
#include "client/script_host/VelkLua.h"
#include "scene/Time.h"

#include <string>
#include <vector>

using Velk::VelkLua;

namespace
{
// Does not start the scripts in a constructor, because several tests need their own Run to be the
// first.
class ScriptHost : public Testing::ClientFixture
{
};

TEST_F(ScriptHost, TheInitChunkPublishesTheHostGlobalsBeforeTheMainModuleRuns)
{
    WriteModule("GameMain", R"lua(
        seen = table.concat({tostring(__ANDROID), tostring(__USE_LUA_SCHEDULER), __ENGINE_VERSION,
                             type(__velk_reload_global), tostring(next(__velk_reload_global))}, " ")
    )lua");
    StartScripts("GameMain");
    // The module ran while __velk_reload_global was already a table but still empty, so next gives
    // nil.
    EXPECT_EQ(Eval("seen"), "true true 1.0.0 table nil");
}

TEST_F(ScriptHost, ImportRunsTheModuleWithoutTheGlobalMetatableAndSwallowsItsErrors)
{
    WriteModule("Writer", "written = 'yes'");
    WriteModule("Failing", "error('inside the module')");
    StartScripts();
    // A strict global table refuses new globals; the module still writes one, and the strict table comes back.
    Lua(R"lua(
        local strict = {__newindex = function(_, name) error("strict: " .. name) end}
        setmetatable(_G, strict)
        local count = select("#", import("Writer"))
        import("Failing")
        import("NoSuchModule")
        local restored = getmetatable(_G) == strict
        setmetatable(_G, nil)
        results, back = count, restored
    )lua");
    EXPECT_EQ(Eval("written"), "yes");
    // select("#", ...) counts what import returned. The expected 0 means no value at all, which is
    // different from a single nil.
    EXPECT_EQ(Eval("results"), "0");
    EXPECT_EQ(Eval("back"), "true");
}

TEST_F(ScriptHost, AFirstRunGoesPreloadRegistrationPreRunMainModulePostRun)
{
    WriteModule("GameMain", "table.insert(trace, 'main')");
    VelkLua::AddPackagePath("Scripts_Lua");
    VelkLua::Run(
        "GameMain", [this] { Lua("trace = {'preload', tostring(Engine), tostring(__ANDROID)}"); }, {},
        [this] { Lua("table.insert(trace, 'prerun') table.insert(trace, tostring(Velk.Scheduler ~= nil))"); },
        [this] { Lua("table.insert(trace, 'postrun')"); });
    // Preload runs before registration: Engine is still nil there, though __ANDROID is already
    // set. By the pre-run step Velk.Scheduler exists, and the main module follows it.
    EXPECT_EQ(Eval("table.concat(trace, ' ')"), "preload nil true prerun true main postrun");
}

TEST_F(ScriptHost, ALaterRunReportsOnlyHundredAndRunsItsStepsAtOnce)
{
    WriteModule("GameMain", "runs = (runs or 0) + 1");
    WriteModule("Second", "table.insert(trace, 'second')");
    // This is the first run, which makes the Run below a later one.
    StartScripts("GameMain");
    std::vector<int> reported;
    Lua("trace = {}");
    VelkLua::Run(
        "Second", [this] { Lua("table.insert(trace, 'preload')"); }, [&](int percent) { reported.push_back(percent); },
        [this] { Lua("table.insert(trace, 'prerun')"); }, [this] { Lua("table.insert(trace, 'postrun')"); });
    EXPECT_EQ(reported, std::vector<int>{100});
    EXPECT_EQ(Eval("table.concat(trace, ' ')"), "preload prerun second postrun");
    // GameMain is not executed again by the later run, so its counter stays at 1.
    EXPECT_EQ(Eval("runs"), "1");
    EXPECT_EQ(Eval("__velk_reload_global ~= nil"), "true");
}

TEST_F(ScriptHost, WithProgressTheFirstRunPausesAFrameAtEachNewMultipleOfFive)
{
    // Enough registration actions that every multiple of 5 is reached, whatever the lists of the client hold.
    RegisterLast(std::vector<Engine::Lua::RegistrationLists::Action>(200, [](Engine::Lua::State&) {}));
    WriteModule("GameMain", "mainFrame = Engine.Time.frameCount");
    VelkLua::AddPackagePath("Scripts_Lua");
    std::vector<int> reported;
    std::vector<long long> frames;
    long long postRunFrame = -1;
    VelkLua::Run(
        "GameMain", {},
        [&](int percent)
        {
            reported.push_back(percent);
            frames.push_back(Engine::Time::frameCount());
        },
        {}, [&] { postRunFrame = Engine::Time::frameCount(); });
    // Before any frame passes, Run has reported 0, 2 and 5 and then paused at 5, the first
    // multiple of five above zero. The post-run step has not been reached.
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(postRunFrame, -1);
    // After 5 come 10 to 95 and then 100, which is 19 more reports at one a frame, so 25 frames
    // are enough.
    Frames(25);

    std::vector<int> expected{0, 2};
    for (int p = 5; p <= 95; p += 5)
        expected.push_back(p);
    expected.push_back(100);
    ASSERT_EQ(reported, expected);
    // The first three reports share one frame, so report i from index 2 on falls in frame first +
    // i - 2. For example, 10 has index 3 and comes one frame later, and 100 has index 21 and comes
    // 19 frames later.
    const long long first = frames.front();
    for (std::size_t i = 2; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], first + static_cast<long long>(i) - 2) << "progress " << reported[i];
    EXPECT_EQ(postRunFrame, frames.back());
    // The main module, the report of 100 and the post-run step all fall in the same frame.
    EXPECT_EQ(Eval("mainFrame"), std::to_string(frames.back()));
}

TEST_F(ScriptHost, AFailingMainModuleIsLoggedAndThePostRunStepStillRuns)
{
    WriteModule("Raises", "local x = nil; return x.field");
    WriteModule("Broken", "this is not lua");
    StartScripts();
    struct Case
    {
        const char* main;
        const char* logged;
    };
    // A module that raises an error and one that cannot be found are both logged, and Run carries
    // on to its last step.
    for (const Case& c : {Case{"Raises", "attempt to index"}, Case{"Missing", "main module 'Missing' not found"}})
    {
        SCOPED_TRACE(c.main);
        log.Expect(c.logged);
        bool postRun = false;
        VelkLua::Run(c.main, {}, {}, {}, [&] { postRun = true; });
        EXPECT_TRUE(postRun);
    }
    try
    {
        // A syntax error is treated differently from an error while running: it leaves Run as an
        // exception that names the file.
        VelkLua::Run("Broken");
        ADD_FAILURE() << "a main module that does not compile must fail";
    }
    catch (const Engine::ScriptFailure& failure)
    {
        EXPECT_NE(std::string(failure.what()).find("Scripts_Lua/Broken.lua"), std::string::npos) << failure.what();
        EXPECT_NE(std::string(failure.what()).find("syntax error"), std::string::npos) << failure.what();
    }
}

TEST_F(ScriptHost, TheFirstRunChecksOnceThatItsStepsLeftTheStackAsTheyFoundIt)
{
    log.Expect("Some function not remove temp value from lua stack. You should fix it.");
    // The post-run step leaves a boolean on the stack on purpose. The empty main module name must
    // not add an error of its own, as the count below allows just one.
    VelkLua::Run("", {}, {}, {}, [] { lua_pushboolean(VelkLua::G()->L(), 1); });
    // The per-frame check has seen this top already.
    Frames(3);
    EXPECT_EQ(log.Of(Engine::LogKind::Error).size(), 1u);
    lua_settop(VelkLua::G()->L(), 0);
}

TEST_F(ScriptHost, AddPackagePathIgnoresEmptyAndListedFolders)
{
    for (const char* path : {"Scripts_Lua", "", "Other", "Scripts_Lua", "", "Other"})
        VelkLua::AddPackagePath(path);
    // Folders keep the order in which they were first added. Of six calls, two leave an entry.
    EXPECT_EQ(VelkLua::packagePaths(), (std::vector<std::string>{"Scripts_Lua", "Other"}));
}

TEST_F(ScriptHost, PrintWritesOneLineToTheLog)
{
    StartScripts();
    // Drops whatever the start has logged, so that the whole list can be compared with the one
    // printed line.
    log.Clear();
    Lua("print('score', 12, nil, true, 1.5)");
    EXPECT_EQ(log.Of(Engine::LogKind::Log), std::vector<std::string>{"score\t12\tnil\ttrue\t1.5"});
}

} // namespace

/*
 * Drives a soft restart of the Lua scripts from inside a client: scripts ask for it with
 * VelkHelper.Reload, and the restart happens while a later frame runs. The tests set up globals in
 * Lua, step frames and read the results back as text with Eval. The fixture writes the Counter
 * module before it starts the scripts, so a test can require it at once.
 */
#include "ClientFixture.h"

namespace
{
class SoftRestart : public Testing::ClientFixture
{
protected:
    SoftRestart()
    {
        WriteModule("Counter", "loads = (loads or 0) + 1 return 'first version'");
        StartScripts();
    }
};

TEST_F(SoftRestart, TwoRequestsInAFrameGiveOneRestartAtTheNextSchedulerPass)
{
    Lua(R"lua(
        reloads = 0
        VelkHelper.onReload = function() reloads = reloads + 1 end
        VelkHelper.Reload()
        VelkHelper.Reload()
    )lua");
    EXPECT_EQ(Eval("reloads"), "0");
    Frame();
    EXPECT_EQ(Eval("reloads"), "1");
    Frames(3);
    EXPECT_EQ(Eval("reloads"), "1");
    // The handler is kept: a later request restarts again.
    Lua("VelkHelper.Reload()");
    Frame();
    EXPECT_EQ(Eval("reloads"), "2");
}

TEST_F(SoftRestart, ModulesAreReadAndRunAgainAndListedGlobalsGo)
{
    Lua(R"lua(
        first = require("Counter")
        require("Counter")
        __velk_reload_global.session = true
        __velk_reload_global.missingToo = true
        session = {user = "ann"}
        kept = "still here"
        -- A strict global table does not stop the restart from clearing what is listed.
        setmetatable(_G, {__newindex = function(_, name) error("strict: " .. name) end})
        VelkHelper.Reload()
    )lua");
    // The second require found the module already loaded, so its body ran once.
    EXPECT_EQ(Eval("loads"), "1");
    // This version has no "or 0", so it also needs loads to survive the restart: nil + 1 would
    // raise an error.
    WriteModule("Counter", "loads = loads + 1 return 'second version'");
    Frame();
    // The strict metatable has to go first, because second is a new global and assigning it would
    // raise the strict error.
    Lua("setmetatable(_G, nil) second = require('Counter')");
    EXPECT_EQ(Eval("loads"), "2");
    EXPECT_EQ(Eval("first .. ' / ' .. second"), "first version / second version");
    EXPECT_EQ(Eval("session"), "nil");
    EXPECT_EQ(Eval("kept"), "still here");
    EXPECT_EQ(Eval("next(__velk_reload_global)"), "nil");
    EXPECT_EQ(Eval("Velk.Scheduler ~= nil and VelkHelper ~= nil"), "true");
}

// The services empty themselves before the scripts hear of the restart, so what onReload schedules stays.
TEST_F(SoftRestart, TheRestartDropsTheScriptsTimersBeforeOnReload)
{
    Lua(R"lua(
        ticks = 0
        Velk.Scheduler.Update(function() ticks = ticks + 1 end)
        Velk.Scheduler.Timeout(function() late = true end, 0.5)
        VelkHelper.onReload = function()
            Velk.Scheduler.Timeout(function() fresh = true end, 0.25)
        end
    )lua");
    Frames(2);
    EXPECT_EQ(Eval("ticks"), "2");
    Lua("VelkHelper.Reload()");
    Frames(60);
    // Two ticks came from the first two frames and one more from the frame that restarts.
    EXPECT_EQ(Eval("ticks"), "3");
    EXPECT_EQ(Eval("late"), "nil");
    EXPECT_EQ(Eval("fresh"), "true");
}

} // namespace

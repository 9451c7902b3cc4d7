#include "ClientFixture.h"
#include "client/app/Main.h"
#include "client/script_host/VelkLua.h"
#include "lua/State.h"
#include "scene/Application.h"

#include <string>
#include <vector>

using Engine::KeyCode;

namespace
{
constexpr const char* kNoteNewGlobals = R"lua(
    local order = {}
    rawset(_G, "order", order)
    setmetatable(_G, {__newindex = function(t, k, v) table.insert(order, k) rawset(t, k, v) end})
)lua";

class Entry : public Testing::ClientFixture
{
protected:
    Entry()
    {
        WriteModule("GameMain", R"lua(
            calls = {}
            SDKManager = {
                EscapeHandler = function(...) table.insert(calls, "escape " .. select("#", ...)) end,
                OnApplicationQuit = function(...) table.insert(calls, "quit " .. select("#", ...)) end,
            }
        )lua");
    }

    std::string Calls() { return Eval("table.concat(calls, ', ')"); }
};

TEST_F(Entry, ThePreRunStepPublishesTheStartUpGlobalsInOrder)
{
    Engine::Application::SetPackageFacts("com.velk.entry", "2.0",
                                         {{"Tarnak.channel", "store"}, {"Tarnak.location", "world"}});
    // Registration ends just before the pre-run step: from there a global table that notes each new global.
    RegisterLast({[](Engine::Lua::State& state)
                  {
                      state.DoChunk(kNoteNewGlobals, "=watch");
                  }});
    WriteModule("GameMain", "setmetatable(_G, nil)");
    BootEntry();
    EXPECT_EQ(Eval("table.concat(order, ' ')"),
              "useEditor uselog unittest useSDK pkgName ggThirdType sePkgType useQQWX channelQQ testin platform "
              "useLocal useSync useHotUpdate windows autoTask autoMove TKLocation");
    EXPECT_EQ(Eval("table.concat({tostring(useEditor), tostring(uselog), tostring(unittest), useSDK, pkgName}, ' ')"),
              "false false false store com.velk.entry");
    EXPECT_EQ(Eval("table.concat({'[' .. ggThirdType .. sePkgType .. testin .. ']', tostring(useQQWX), "
                   "tostring(channelQQ), platform, tostring(useLocal), tostring(useSync), tostring(useHotUpdate), "
                   "tostring(windows), tostring(autoTask), tostring(autoMove), TKLocation}, ' ')"),
              "[] false false android false true true false false false world");
    EXPECT_EQ(Velk::VelkLua::packagePaths(), std::vector<std::string>{"Scripts_Lua"});
    EXPECT_FALSE(Zorbel::Main::StartFailed());
}

TEST_F(Entry, TheBackKeyAndF12PressedInOneFrameCallTheEscapeHandlerTwice)
{
    BootEntry();
    Lua("VelkHelper.onBackButtonPressed = function(handled) table.insert(calls, 'back ' .. tostring(handled)) end");
    Press(KeyCode::Escape);
    Press(KeyCode::F12);
    Frame();
    EXPECT_EQ(Calls(), "escape 0, escape 0");
    // Holding and releasing them calls nothing more here; the back key's release goes to the shell.
    Frame();
    Release(KeyCode::Escape);
    Release(KeyCode::F12);
    Frame();
    EXPECT_EQ(Calls(), "escape 0, escape 0, back false");
}

TEST_F(Entry, QuitCallsOnApplicationQuitOnce)
{
    BootEntry();
    player.NotifyQuit();
    player.NotifyQuit();
    EXPECT_EQ(Calls(), "quit 0");
}

TEST_F(Entry, MissingHandlersAreSkippedAndFailingOnesLogged)
{
    BootEntry();
    for (const char* sdk : {"SDKManager = nil", "SDKManager = {}"})
    {
        SCOPED_TRACE(sdk);
        Lua(sdk);
        Press(KeyCode::Escape);
        Frame();
        Release(KeyCode::Escape);
        Frame();
    }

    Lua("SDKManager = {EscapeHandler = function() error('handler broke') end}");
    log.Expect("handler broke");
    Press(KeyCode::Escape);
    Frame();
    Release(KeyCode::Escape);
    Frame();

    Lua("SDKManager = {EscapeHandler = 'not a function'}");
    log.Expect("SDKManager.EscapeHandler is not a function");
    Press(KeyCode::F12);
    Frame();
    Release(KeyCode::F12);
    Lua("SDKManager = nil");
    Frame();
    player.NotifyQuit();
}

TEST_F(Entry, AMainModuleThatDoesNotCompileFailsTheStart)
{
    WriteModule("GameMain", "this is not lua");
    log.Expect("Scripts_Lua/GameMain.lua");
    BootEntry();
    EXPECT_TRUE(Zorbel::Main::StartFailed());
}

} // namespace

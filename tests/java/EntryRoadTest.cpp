#include "JavaFixture.h"
#include "client/ClientFixture.h"
#include "client/ui/locale/Locale.h"
#include "client/utilities/ResolutionManager.h"
#include "content/Resources.h"
#include "scene/Application.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

#include <regex>
#include <string>

namespace Testing
{
namespace
{
/// The entry component booting a package whose Java classes are the development SDK: start-up, the scripts'
/// requests and the SDK's replies all go through the real bridge.
class EntryRoadTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        std::string error;
        if (!StartDevelopmentJava(player, error))
            GTEST_SKIP() << "no Java virtual machine: " << error;
        // The receiver object comes from the built-in template, as in a packed game.
        Engine::Resources::SetBuiltinFolder(VELK_RESOURCES);
        WriteModule("GameMain", R"lua(
            calls = {}
            local function note(text) table.insert(calls, text) end
            SDKManager = {
                SetTK = function(sso, person) note("SetTK " .. sso .. " " .. person) end,
                SetServerList = function(list)
                    note("SetServerList " .. #list .. " " .. list[1].serverName .. " " .. list[3].serverName)
                end,
                StartGame = function() note("StartGame") end,
                OnApplicationQuit = function() note("OnApplicationQuit") end,
            }
        )lua");
    }

    std::string Calls() { return Eval("table.concat(calls, ', ')"); }
};

TEST_F(EntryRoadTest, StartUpReachesTheSdkTheAttributionAndTheChat)
{
    BootEntry();
    EXPECT_EQ(TakeJavaCalls(), "Tracker.init(\"VelkDevAttribution0000\", \"com.velk.game.global\")\n"
                               "Tracker.start()\n"
                               "GetOpenUUID()\n"
                               "InitChat(\"dev-device-0001\")");
    EXPECT_EQ(Eval("useSDK .. ' ' .. pkgName .. ' ' .. TKLocation"), "dev com.velk.sample world");
}

TEST_F(EntryRoadTest, ALoginFromLuaEndsInTheServerListAndTheStartOfTheGame)
{
    BootEntry();
    TakeJavaCalls();
    Lua(R"(
        Velk.External.VelkSDK.Login(
            function(sso, person, name, id) table.insert(calls, "login " .. sso .. " " .. name .. " " .. id) end,
            function(code, message) table.insert(calls, "login error " .. code) end)
    )");
    // The development SDK counts its logins over the whole process.
    AwaitJavaMessages(player);
    const std::string login = Calls();
    EXPECT_TRUE(std::regex_match(login, std::regex(R"(SetTK sso-(\d+) person-\1, login sso-\1 player 1\d*\1)")))
        << login;
    AwaitJavaMessages(player);
    EXPECT_EQ(Calls(), login + ", SetServerList 3 Dawn Dusk, StartGame");
    EXPECT_EQ(TakeJavaCalls(), "Login()\nGetServerList()");
}

TEST_F(EntryRoadTest, AQuitRequestShowsTheExitDialogOnceAndTheConfirmationEndsTheGame)
{
    BootEntry();
    TakeJavaCalls();
    // The dialog speaks the current language; a text without a translation stays as it is.
    Velk::Locale::Set(
        *Velk::Locale::language(),
        Velk::Locale::TextTable{{"退出游戏", "Quit"}, {"您确定退出游戏吗？", "Quit the game?"}, {"确定", "Yes"}});
    Lua("local r = ResolutionManager.instance r.needQuit = true r.needQuit = true");
    Frame();
    EXPECT_FALSE(ResolutionManager::instance()->needQuit);
    EXPECT_EQ(TakeJavaCalls(), "Exit(\"Quit\", \"Quit the game?\", \"Yes\", \"取消\", false)");
    // The development SDK confirms at once.
    AwaitJavaMessages(player);
    EXPECT_EQ(Calls(), "OnApplicationQuit");
    // The package has no scene "Blank" of its own: the built-in one is loaded.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Blank");
    EXPECT_TRUE(Engine::Application::quitRequested());
    Frame();
    EXPECT_EQ(TakeJavaCalls(), "");
}

/// A script's argument list reaches the activity in order and with its types; an integer too large for the int
/// that the method takes is refused, not cut to its low bits.
TEST_F(EntryRoadTest, ScriptsCallTheActivityWithTheirArgumentList)
{
    StartScripts();
    TakeJavaCalls();
    Lua(R"(
        Velk.External.VelkSDKUtil.Call("IncrementAchievements", {"a1", 3})
        Velk.External.VelkSDKUtil.Call("ShowAchievements")
        Velk.External.VelkSDKUtil.CallStatic("Ping", {"from a script"})
        Velk.External.VelkSDKUtil.CallStatic("Ping", {"zero\0byte"})
    )");
    using namespace std::string_literals;
    EXPECT_EQ(TakeJavaCalls(),
              "IncrementAchievements(\"a1\", 3)\nShowAchievements()\nPing(\"from a script\")\nPing(\"zero\0byte\")"s);
    EXPECT_NE(ErrorOf(R"(Velk.External.VelkSDKUtil.Call("IncrementAchievements", {"a1", 1 << 32}))")
                  .find("ArgumentException"),
              std::string::npos);
    EXPECT_NE(ErrorOf(R"(Velk.External.VelkSDKUtil.Call("IncrementAchievements", {"a1", {}}))").find("argument 2"),
              std::string::npos);
    EXPECT_EQ(TakeJavaCalls(), "");
}

} // namespace
} // namespace Testing

/*
 * Starts the client's entry inside the test player and checks what start-up leaves behind: kept
 * objects, screen settings, script bindings and the chosen language. Most tests boot first, then
 * drive the player by pause, resume or a frame, and read the result back through C++ or by
 * evaluating Lua. State such as preferences, package facts and the current managers is shared by
 * the whole process, so tests that loop over cases set it anew for each one. The last tests call
 * the edition rules directly, without starting an entry.
 */
#include "client/ClientFixture.h"
#include "client/app/EditionChoice.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "client/ui/locale/Locale.h"
#include "client/utilities/ResolutionManager.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/Application.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/World.h"

#include <fstream>
#include <set>

namespace Testing
{
namespace
{
using Velk::External::VelkSDK;
using Velk::External::VelkSDKReceiver;

class StartUpTest : public ClientFixture
{
protected:
    StartUpTest()
    {
        // A small stand-alone GameMain whose handlers only note that they ran. `note` returns a
        // new function for each text, so `calls` shows which handler ran and in what order.
        WriteModule("GameMain", R"lua(
            calls = {}
            local function note(text) return function() table.insert(calls, text) end end
            NotificationManagerLua = {SetNotification = note("set"), ClearNotification = note("clear")}
        )lua");
    }
    std::string Calls() { return Eval("table.concat(calls, ', ')"); }
    // Written while the data folder still exists.
    void TearDown() override { Engine::Preferences::Save(); }
};

TEST_F(StartUpTest, TheEntryMakesOneNotificationObjectAndKeepsTheScreenAwake)
{
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::SystemSetting);
    BootEntry();
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    // Reads the stored pointer before the test calls Instance(), so the object found here was made
    // during start-up and not by the test's own lookup.
    NotificationManager* made = NotificationManager::m_Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->init);
    EXPECT_EQ(made->sceneObject().name(), "NotificationManager");
    // A second look finds the first object; scripts see the same one.
    EXPECT_EQ(NotificationManager::Instance(), made);
    EXPECT_EQ(Eval("tostring(NotificationManager.Instance.init)"), "true");
    // Two separate reads must give equal script values, so scripts can compare the instance or use
    // it as a key.
    EXPECT_EQ(Eval("NotificationManager.Instance == NotificationManager.Instance"), "true");
}

TEST_F(StartUpTest, PersistentObjectsComeInTheOrderOfTheStartUpSteps)
{
    BootEntry();
    std::string names;
    // Walks the roots of the kept scene in their stored order, so the joined text fails on a
    // changed order as well as on a missing or extra object.
    for (const Engine::SceneObject* root : Engine::World::Current().keptScene().GetRootObjects())
        names += (names.empty() ? "" : ", ") + root->name();
    EXPECT_EQ(names, "NotificationManager, __VELK__, __LuaBinding__, VelkSDK");
}

TEST_F(StartUpTest, PauseAndResumeReachTheScriptsNotificationHandlers)
{
    BootEntry();
    // Pausing calls SetNotification and resuming calls ClearNotification.
    player.NotifyPause(true);
    player.NotifyPause(false);
    EXPECT_EQ(Calls(), "set, clear");
    // Missing handlers, or a missing table, are skipped; a failing one is logged.
    for (const char* scripts : {"NotificationManagerLua = nil", "NotificationManagerLua = {}",
                                "NotificationManagerLua = {SetNotification = 3}"})
    {
        SCOPED_TRACE(scripts);
        Lua(scripts);
        player.NotifyPause(true);
        player.NotifyPause(false);
    }
    Lua("NotificationManagerLua = {SetNotification = function() error('no notifications') end}");
    // Must come before the pause: the log watch judges an error at the moment it arrives, so one
    // announced later would still count as unexpected.
    log.Expect("no notifications");
    player.NotifyPause(true);
    // Unchanged since the first pause and resume, because the replaced tables no longer hold the
    // functions that write to `calls`.
    EXPECT_EQ(Calls(), "set, clear");
}

TEST_F(StartUpTest, AQuitRequestIsTakenOnceInTheNextFrame)
{
    BootEntry();
    // The request is a flag, not a counter: setting it twice before a frame still leaves one
    // request, and one frame clears it.
    Lua("ResolutionManager.instance.needQuit = true ResolutionManager.instance.needQuit = true");
    EXPECT_TRUE(ResolutionManager::instance()->needQuit);
    Frame();
    EXPECT_FALSE(ResolutionManager::instance()->needQuit);
    EXPECT_EQ(Eval("tostring(ResolutionManager.instance.needQuit)"), "false");
    // With no shared manager there is no request to hear.
    Lua("ResolutionManager.instance = nil");
    Frame();
    // Installs a fresh manager after a frame without one. Its request is taken too, so the frame
    // works with the current instance and not with the one present at boot.
    Lua("local r = ResolutionManager() r:SetResolution() ResolutionManager.instance = r r.needQuit = true");
    Frame();
    EXPECT_FALSE(ResolutionManager::instance()->needQuit);
}

TEST_F(StartUpTest, UnhandledRepliesHandTheirWholeJsonToTheScripts)
{
    StartScripts();
    // Joins one member of each JSON kind into a text. The first list element is at index 1 as Lua
    // counts, a JSON null reads as nil, and `count` stays an integer while `number` keeps its
    // fraction. The list length is 3, so the nested table counts as an element.
    Lua(R"(
        Velk.External.VelkSDK.onReceiveUnhandledMessage = function(op, data)
            got = op .. " " .. data.op .. " " .. data.text .. " " .. data.list[1] .. " " .. #data.list .. " " ..
                  tostring(data.list[3].inner) .. " " .. tostring(data.none) .. " " .. tostring(data.yes) .. " " ..
                  data.number .. " " .. math.type(data.count)
        end
    )");
    VelkSDKReceiver::OnMessageReceived(
        R"({"op":"Foo","text":"x","list":[7,"b",{"inner":null}],"none":null,"yes":true,"number":1.5,"count":3})");
    EXPECT_EQ(Eval("got"), "Foo Foo x 7 3 nil nil true 1.5 integer");

    // A table that holds itself is one script table, found again through itself.
    Velk::JsonValue table = Velk::JsonValue::NewTable();
    // Makes the table a member of itself, a shape that JSON text cannot express; that is why the
    // event is invoked directly below instead of through a reply.
    table.Table().Set("self", table);
    table.Table().Set("list", Velk::JsonValue::NewList());
    // rawequal compares identity without metamethods, so it holds only if following `self` twice
    // leads back to the very same script table. A conversion that copied at each level would not
    // end.
    Lua("Velk.External.VelkSDK.onReceiveUnhandledMessage = function(op, data) "
        "same = rawequal(data, data.self.self) and type(data.list) == 'table' end");
    VelkSDK::onReceiveUnhandledMessage().Invoke("Loop", table);
    EXPECT_EQ(Eval("tostring(same)"), "true");
    // Breaks the cycle, so the table no longer holds itself when the local value goes out of
    // scope.
    table.Table().Remove("self");
}

TEST_F(StartUpTest, TheAssetManagerPointsTheNativeLibraryAtThePackage)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // library reads it.
    std::ofstream(package / "packaged.txt") << "inside";
    Velk::VelkLua::InitAndroidAssetManager();
    const auto bytes = Velk::LuaNative::GetFileData("packaged.txt", 0);
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "inside");
    // Detaches the library from this test's package, so later reads do not go through it.
    Velk::LuaNative::SetAssetManager(nullptr);
}

TEST_F(StartUpTest, TheEntryStartsInTheLanguageThatSuitsTheEdition)
{
    struct Case
    {
        const char* location;
        const char* package;
        // Null means that no language was saved.
        const char* stored;
        const char* device;
        const char* chosen;
    };
    // A saved language wins if the edition offers it: "world" keeps zh-tw on a Thai device. If it
    // is not offered, the device decides: "th-en" drops zh-tw and takes th. The "kr" row gives ko
    // and the package ending in ".id" gives id, although both have en saved and an English device.
    const Case cases[] = {
        {"th-en", "com.velk.test", "zh-tw", "Thai", "th"},
        {"world", "com.velk.test", "zh-tw", "Thai", "zh-tw"},
        {"kr", "com.velk.test", "en", "English", "ko"},
        {"world", "com.velk.test", nullptr, "German", "de"},
        {"world", "com.velk.test", "vi", "ChineseTraditional", "zh-tw"},
        {"cn", "com.velk.test", nullptr, "German", "en"},
        {"world", "com.velk.game.id", "en", "English", "id"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.location) + " " + c.package + " " + (c.stored ? c.stored : "-"));
        // Each case starts one more entry: the later runs repeat the pre-run step in the same script state.
        Engine::Application::SetPackageFacts(c.package, "1.0", {{"Tarnak.location", c.location}});
        Engine::DeviceProfile profile;
        profile.systemLanguage = c.device;
        Engine::DeviceProfile::Set(profile);
        // The entry writes its choice back to this key, so a row without a saved language must
        // delete it; otherwise the fourth row would start with the ko left by the third.
        if (c.stored)
            Engine::Preferences::SetString("UILang", c.stored);
        else
            Engine::Preferences::DeleteKey("UILang");
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
        Frame();
        EXPECT_EQ(Velk::Locale::language().value_or("<none>"), c.chosen);
        EXPECT_EQ(Engine::Preferences::GetString("UILang"), c.chosen);
        EXPECT_EQ(Eval("TKLocation"), c.location);
    }
}

TEST_F(StartUpTest, TheEditionDecidesTheLanguage)
{
    const std::set<std::string> sea{"zh-cn", "vi", "th", "id", "en"};
    const std::set<std::string> world{"zh-cn", "zh-tw", "en", "de", "es", "fr", "it", "pt", "ru", "tr"};
    const Zorbel::EditionChoice::Languages languages{[&](const std::string& location, const std::string& code) {
                                                         return location == "th-en"   ? sea.count(code) > 0
                                                                : location == "world" ? world.count(code) > 0
                                                                                      : code == "en";
                                                     },
                                                     [](const std::string& location)
                                                     {
                                                         return "device-" + location;
                                                     }};
    struct Case
    {
        const char* location;
        const char* stored;
        const char* chosen;
    };
    // "kr" gives ko whatever is saved. "cn" keeps a saved ko although the rule above accepts only
    // en there, while "th-en" and "world" turn the same ko down and ask the device. An empty saved
    // text counts as no choice.
    const Case cases[] = {
        {"kr", "zh-tw", "ko"},
        {"kr", "", "ko"},
        {"th-en", "zh-tw", "device-th-en"},
        {"th-en", "ko", "device-th-en"},
        {"th-en", "de", "device-th-en"},
        {"th-en", "en", "en"},
        {"th-en", "zh-cn", "zh-cn"},
        {"th-en", "vi", "vi"},
        {"th-en", "", "device-th-en"},
        {"world", "zh-tw", "zh-tw"},
        {"world", "vi", "device-world"},
        {"world", "ko", "device-world"},
        {"world", "en", "en"},
        {"cn", "ko", "ko"},
        {"tw", "", "device-tw"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.location) + " " + c.stored);
        EXPECT_EQ(Zorbel::EditionChoice::Language(c.location, c.stored, languages), c.chosen);
    }
}

TEST_F(StartUpTest, TheAttributionIdComesFromTheEditionsPackages)
{
    struct Case
    {
        const char* location;
        const char* package;
        const char* appId;
    };
    // The package ending in ".id" keeps its own id in both editions tried. Otherwise "th-en" and
    // "kr" decide by location, and "world" by package, with the global id for endings it does not
    // know: ".e" is not taken for ".eu". Other locations, the empty one included, get the "tw" id.
    const Case cases[] = {
        {"world", "com.velk.game.id", "com.velk.game.id"},
        {"th-en", "com.velk.game.id", "com.velk.game.id"},
        {"th-en", "com.other", "com.velk.game.sea"},
        {"kr", "com.other", "com.velk.game.kr"},
        {"cn", "com.other", "com.velk.game.tw"},
        {"", "com.other", "com.velk.game.tw"},
        {"world", "com.velk.game.na", "com.velk.game.na"},
        {"world", "com.velk.game.sa", "com.velk.game.sa"},
        {"world", "com.velk.game.eu", "com.velk.game.eu"},
        {"world", "com.velk.game", "com.velk.game.global"},
        {"world", "com.velk.game.e", "com.velk.game.global"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.location) + " " + c.package);
        EXPECT_EQ(Zorbel::EditionChoice::AttributionAppId(c.location, c.package), c.appId);
    }
    EXPECT_TRUE(Zorbel::EditionChoice::SpeaksIndonesian("com.velk.game.id"));
    // The shorter package is a prefix of the Indonesian one and must not match.
    EXPECT_FALSE(Zorbel::EditionChoice::SpeaksIndonesian("com.velk.game"));
}

} // namespace
} // namespace Testing

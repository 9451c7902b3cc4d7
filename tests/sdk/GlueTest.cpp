/*
 * Feeds JSON replies of the platform SDK to the receiver and checks what the glue makes of them:
 * which script functions run, with which arguments, and which lines are logged. The glue hangs on
 * the single SDKManager instance, whose Start installs the permanent handlers, so a script table
 * has to stand and Start has to run before replies are sent. Recorders in Lua append to the global
 * `calls`, which the tests read back as one string. Further tests cover replies of the wrong
 * shape, the retry of an empty server list, script handlers on the login field and leaving the
 * application.
 */
#include "client/ClientFixture.h"
#include "client/sdk/SDKManager.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "scene/Application.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

#include <string>
#include <vector>

namespace Testing
{
namespace
{
using Velk::External::VelkSDKReceiver;

/// A server-list reply holding the one server "Dawn".
const std::string kOneServer =
    R"({"op":"GetServerList","serverList":"{\"servers\":[{\"id\":\"1\",\"productId\":\"p\",)"
    R"(\"regionId\":\"r\",\"runningStatus\":\"1\",\"onlineStatus\":\"1\",\"activitiesStatus\":\"0\",)"
    R"(\"serverName\":\"Dawn\",\"serverHost\":\"h\",\"serverPort\":\"1\",\"serverDate\":\"d\",)"
    R"(\"serverStatus\":\"1\",\"serverUrl\":\"\",\"serverSort\":\"1\",\"initedtime\":\"\",)"
    R"(\"unionServerId\":\"1\"}]}"})";

/// The glue with its permanent handlers installed over a script table `SDKManager` whose functions write each
/// call down as "Name(arg,arg)" in `calls`.
class GlueTest : public ClientFixture
{
protected:
    // `functions` is a list of names separated by blanks and goes into a single-quoted Lua string,
    // so it may not contain a quote. An empty list leaves SDKManager as a table without functions,
    // which lets a test show what the glue does when a script function is absent.
    void StartGlue(const std::string& functions)
    {
        StartScripts();
        Lua("names = '" + functions + "'");
        // table.pack keeps the argument count in `n`, so trailing nils are recorded too: a call
        // with "7" and nil becomes "OnBindMobilephone(7,nil)". Arguments are turned into strings
        // because table.concat rejects nil, and tables are written as the word "table" because
        // their printed address changes from run to run.
        Lua(R"lua(
            calls = {}
            SDKManager = {}
            for name in string.gmatch(names, "%S+") do
                SDKManager[name] = function(...)
                    local args = table.pack(...)
                    for i = 1, args.n do
                        args[i] = type(args[i]) == "table" and "table" or tostring(args[i])
                    end
                    calls[#calls + 1] = name .. "(" .. table.concat(args, ",", 1, args.n) .. ")"
                end
            end
        )lua");
        SDKManager::instance().Start();
    }
    // Reading also empties the record, so each check sees only the calls since the last one. The
    // recorders look up the global `calls` when they run and therefore write into the new table.
    std::string TakeScriptCalls()
    {
        std::string taken = Eval("table.concat(calls, '; ')");
        Lua("calls = {}");
        return taken;
    }
    // Returns plain log lines only, without warnings or errors, and clears the log for the next
    // reply.
    std::vector<std::string> TakeLines()
    {
        std::vector<std::string> lines = log.Of(Engine::LogKind::Log);
        log.Clear();
        return lines;
    }
    static void Reply(const std::string& json) { VelkSDKReceiver::OnMessageReceived(json); }
};

TEST_F(GlueTest, LoginAndServerListRepliesReachTheScriptsThroughThePermanentHandlers)
{
    StartScripts();
    // Written by hand instead of through StartGlue, because these recorders look into the list
    // they get, while the general ones would note just "table".
    Lua(R"(
        calls = {}
        SDKManager = {
            SetTK = function(sso, person) calls[#calls + 1] = "SetTK " .. sso .. " " .. person end,
            SetServerList = function(list) calls[#calls + 1] = "SetServerList " .. #list .. " " .. list[1].serverName end,
            StartGame = function() calls[#calls + 1] = "StartGame" end,
        }
        Velk.External.VelkSDK.Login(function(sso) calls[#calls + 1] = "script login " .. sso end, function() end)
    )");
    // The login registered above is dropped by the permanent handlers; one registered after them is answered.
    SDKManager::instance().Start();
    Lua(R"(Velk.External.VelkSDK.Login(function(sso) calls[#calls + 1] = "late login " .. sso end, function() end))");
    VelkSDKReceiver::OnMessageReceived(
        R"({"op":"LoginSuccess","tksso":"A","tkperson":"B","userName":"u","userId":"1"})");
    // The value of serverList is JSON text inside a JSON string, hence the escaped quotes.
    VelkSDKReceiver::OnMessageReceived(
        R"({"op":"GetServerList","serverList":"{\"servers\":[{\"id\":\"1\",\"productId\":\"p\",\"regionId\":\"r\",)"
        R"(\"runningStatus\":\"1\",\"onlineStatus\":\"1\",\"activitiesStatus\":\"0\",\"serverName\":\"Dawn\",)"
        R"(\"serverHost\":\"h\",\"serverPort\":\"1\",\"serverDate\":\"d\",\"serverStatus\":\"1\",\"serverUrl\":\"\",)"
        R"(\"serverSort\":\"1\",\"initedtime\":\"\",\"unionServerId\":\"1\"}]}"})");
    // "script login" is missing because Start dropped it. The permanent handler comes before the
    // late login, and the list is handed over before the game starts.
    EXPECT_EQ(Eval("table.concat(calls, '; ')"), "SetTK A B; late login A; SetServerList 1 Dawn; StartGame");
}

/// Every reply that the glue hands on: the script functions it calls, with their arguments, and the lines it
/// logs, in order. Members the glue reads as text may be absent (nil for the script, nothing in the line).
TEST_F(GlueTest, EachReplyCallsItsScriptFunctionsAndLogsItsLines)
{
    StartGlue("SetTK OnWXNotInstalled SetDeviceInfo LoginGameServer OnShareToQQSucc OnShareToQQCancel "
              "OnShareToQQFail OnGetQQVipUserInfo OnCheckQQBindGroup OnBindQQGroupCallback OnJoinQQGroupCallback "
              "OnUnBindQQGroupCallback OnUnlockGoogleAchvSucc OnGetMobileCodeRet OnBindMobilephone "
              "OnGooglePlayGetPromotions OnGooglePlayConsumePurchase");
    struct Case
    {
        const char* reply;
        // The exact record of calls; an empty text means that no script function may run.
        const char* calls;
        std::vector<std::string> lines;
    };
    // Of the login errors only code 1001 reaches the scripts, while 1000 is just logged. A null
    // member counts like an absent one, as the UnBindQQGroup case shows. The purchase replies pass
    // originalJson and signature to the script in full but log only their lengths: "{}" becomes
    // "<2 characters>" and "sig" becomes "<3 characters>". An unknown op is ignored without a
    // call, a line or an exception.
    const Case cases[] = {
        {R"({"op":"LoginError","retCode":1001,"retMsg":"no app"})",
         "OnWXNotInstalled()",
         {"<color=#ff0000>VelkSDK LoginError (retCode: {1001}, retMsg: {no app}).</color>", "call LoginError!"}},
        {R"({"op":"LoginError","retCode":1000,"retMsg":"denied"})",
         "",
         {"<color=#ff0000>VelkSDK LoginError (retCode: {1000}, retMsg: {denied}).</color>", "call LoginError!"}},
        {R"({"op":"Logout"})", "SetTK(,)", {"call LogOut!", "setTkFunc null!"}},
        // Without Java the device facts are empty texts.
        {R"({"op":"InitServer","serverId":"s1"})",
         "SetDeviceInfo(,,,); LoginGameServer()",
         {"Init Server Success!", "call login!"}},
        {R"({"op":"ShareToQQ","shareRet":0})", "OnShareToQQSucc()", {}},
        {R"({"op":"ShareToQQ","shareRet":1})", "OnShareToQQCancel()", {}},
        {R"({"op":"ShareToQQ","shareRet":2})", "OnShareToQQFail()", {}},
        {R"({"op":"GetQQVipUserInfo","userInfo":"gold"})",
         "OnGetQQVipUserInfo(gold)",
         {"SDKManaget GetQQVipUserInfo userInfo is gold"}},
        {R"({"op":"CheckQQBindGroup"})", "OnCheckQQBindGroup(nil)", {"SDKManaget CheckQQBindGroup ret is "}},
        {R"({"op":"BindQQGroup","ret":"1"})", "OnBindQQGroupCallback(1)", {"SDKManaget QQBindGroup ret is 1"}},
        {R"({"op":"JoinQQGroup","ret":"0"})", "OnJoinQQGroupCallback(0)", {"SDKManaget JoinQQGroup ret is 0"}},
        {R"({"op":"UnBindQQGroup","ret":null})", "OnUnBindQQGroupCallback(nil)", {"SDKManaget UnBindQQGroup ret is "}},
        {R"({"op":"OnUnlockGoogleAchvSucc","ret":"a1"})",
         "OnUnlockGoogleAchvSucc(a1)",
         {"SDKManaget OnUnlockGoogleAchvSucc ret is a1"}},
        {R"({"op":"OnGetMobileCodeRet","retCode":"0","retMsg":"sent"})",
         "OnGetMobileCodeRet(0,sent)",
         {"SDKManaget OnGetMobileCodeRet retCode is 0 retMsg is sent"}},
        {R"({"op":"OnBindMobilephone","retCode":"7"})",
         "OnBindMobilephone(7,nil)",
         {"SDKManaget OnBindMobilephone retCode is 7 retMsg is "}},
        {R"({"op":"OnGooglePlayGetPromotions","itemType":"inapp","originalJson":"{}","signature":"sig","productId":"p1"})",
         "OnGooglePlayGetPromotions(inapp,{},sig,p1)",
         {"SDKManaget OnGooglePlayGetPromotions itemType is inapp originalJson is <2 characters> signature is "
          "<3 characters> productId is p1"}},
        {R"({"op":"OnGooglePlayConsumePurchase","itemType":"inapp","originalJson":"{}","signature":"sig","productId":"p1"})",
         "OnGooglePlayConsumePurchase(inapp,{},sig,p1)",
         {"SDKManaget OnGooglePlayConsumePurchase itemType is inapp originalJson is <2 characters> signature is "
          "<3 characters>"}},
        {R"({"op":"Foo","ret":"1"})", "", {}},
    };
    for (const Case& c : cases)
    {
        // Drops what starting the glue has logged, so that the comparison below covers this reply
        // alone.
        TakeLines();
        Reply(c.reply);
        EXPECT_EQ(TakeScriptCalls(), c.calls) << c.reply;
        EXPECT_EQ(TakeLines(), c.lines) << c.reply;
    }
}

TEST_F(GlueTest, RepliesOfTheWrongShapeStopBeforeAnyScriptFunction)
{
    StartGlue("OnShareToQQSucc OnShareToQQFail OnGetQQVipUserInfo OnGetMobileCodeRet");
    // Absent text is tolerated elsewhere, but shareRet must be there and be a whole number, and a
    // text member must not be a number. Nothing is converted: "0" is not taken for 0, which would
    // have called OnShareToQQSucc.
    for (const char* reply :
         {R"({"op":"ShareToQQ"})", R"({"op":"ShareToQQ","shareRet":"0"})", R"({"op":"ShareToQQ","shareRet":1.5})",
          R"({"op":"GetQQVipUserInfo","userInfo":5})", R"({"op":"OnGetMobileCodeRet","retCode":0,"retMsg":"sent"})"})
    {
        // The failure leaves OnMessageReceived and reaches the caller.
        EXPECT_THROW(Reply(reply), Engine::Failure) << reply;
        EXPECT_EQ(TakeScriptCalls(), "") << reply;
    }
}

/// An empty list is asked for once more; a second empty one in a row gives up, and a list between them does not
/// reset that count.
TEST_F(GlueTest, AnEmptyServerListIsAskedForOnceMore)
{
    StartGlue("SetServerList StartGame");
    const std::string empty = R"({"op":"GetServerList","serverList":"{\"servers\":[]}"})";
    struct Step
    {
        // A reference, valid because both strings it is bound to outlive the array.
        const std::string& reply;
        int loginNum;
        std::vector<std::string> lines;
    };
    // The count goes 1, 0, 1, 1, 0. The first empty list raises it to 1 and the second gives up
    // and returns it to 0. The third raises it again, the filled list leaves it at 1, and so the
    // last empty one gives up at once.
    const Step steps[] = {
        {empty, 1, {"ServerList##[]"}},
        {empty, 0, {"ServerList##[]", "Get List Null!"}},
        {empty, 1, {"ServerList##[]"}},
        {kOneServer, 1, {"ServerList##[Dawn]", "Set List!1", "call start!"}},
        {empty, 0, {"ServerList##[]", "Get List Null!"}},
    };
    for (const Step& step : steps)
    {
        TakeLines();
        Reply(step.reply);
        EXPECT_EQ(SDKManager::instance().loginNum, step.loginNum);
        EXPECT_EQ(TakeLines(), step.lines);
    }
    // Five replies lead to a single pair of calls, since empty lists are not handed to the
    // scripts.
    EXPECT_EQ(TakeScriptCalls(), "SetServerList(table); StartGame()");
}

TEST_F(GlueTest, AListWithoutItsScriptFunctionStopsBeforeTheGameStarts)
{
    // SetServerList is left out on purpose of the test, while StartGame is recorded to prove that
    // the failure comes before it.
    StartGlue("StartGame");
    EXPECT_THROW(Reply(kOneServer), Engine::NullReferenceFailure);
    EXPECT_EQ(TakeScriptCalls(), "");
}

/// A script callback appended to the login field runs after the permanent handler and the pending logins; one
/// that replaces the field leaves it alone in there.
TEST_F(GlueTest, ScriptsAppendToOrReplaceTheLoginField)
{
    StartGlue("SetTK");
    const std::string reply = R"({"op":"LoginSuccess","tksso":"A","tkperson":"B","userName":"u","userId":"1"})";
    // A table of "+=" and a function appends to the field; assigning a bare function, as further
    // down, replaces all it held.
    Lua(R"(
        local sdk = Velk.External.VelkSDK
        sdk.Login(function(sso) calls[#calls + 1] = "pending " .. sso end, function() end)
        sdk.onLoginSuccess = {"+=", function(sso) calls[#calls + 1] = "appended " .. sso end}
    )");
    Reply(reply);
    EXPECT_EQ(TakeScriptCalls(), "SetTK(A,B); pending A; appended A");
    Lua(R"(
        local sdk = Velk.External.VelkSDK
        sdk.Login(function(sso) calls[#calls + 1] = "dropped " .. sso end, function() end)
        sdk.onLoginSuccess = function(sso) calls[#calls + 1] = "alone " .. sso end
    )");
    Reply(reply);
    // The replacement removes the permanent handler, the login registered just before it and the
    // function appended earlier, so not even SetTK is called.
    EXPECT_EQ(TakeScriptCalls(), "alone A");
}

TEST_F(GlueTest, TheExitConfirmationLeavesForTheBlankSceneAndQuits)
{
    // Without an OnApplicationQuit function in the table, the first confirmation takes the glue's
    // own way out: the blank scene and a quit request.
    StartGlue("");
    Reply(R"({"op":"OnApplicationExit"})");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Blank");
    EXPECT_TRUE(Engine::Application::quitRequested());
    // Added after Start and still found, so the function is looked up when the reply arrives, not
    // when the handlers are installed.
    Lua("SDKManager.OnApplicationQuit = function() calls[#calls + 1] = 'quit' end");
    Reply(R"({"op":"OnApplicationExit"})");
    EXPECT_EQ(TakeScriptCalls(), "quit");
}

} // namespace
} // namespace Testing

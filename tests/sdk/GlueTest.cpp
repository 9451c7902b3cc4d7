#include "client/ClientFixture.h"
#include "client/sdk/SDKManager.h"
#include "client/sdk/VelkSDKReceiver.h"

namespace Testing
{
namespace
{
using Velk::External::VelkSDKReceiver;

class GlueTest : public ClientFixture
{
};

TEST_F(GlueTest, LoginAndServerListRepliesReachTheScriptsThroughThePermanentHandlers)
{
    StartScripts();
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
    VelkSDKReceiver::OnMessageReceived(
        R"({"op":"GetServerList","serverList":"{\"servers\":[{\"id\":\"1\",\"productId\":\"p\",\"regionId\":\"r\",)"
        R"(\"runningStatus\":\"1\",\"onlineStatus\":\"1\",\"activitiesStatus\":\"0\",\"serverName\":\"Dawn\",)"
        R"(\"serverHost\":\"h\",\"serverPort\":\"1\",\"serverDate\":\"d\",\"serverStatus\":\"1\",\"serverUrl\":\"\",)"
        R"(\"serverSort\":\"1\",\"initedtime\":\"\",\"unionServerId\":\"1\"}]}"})");
    EXPECT_EQ(Eval("table.concat(calls, '; ')"), "SetTK A B; late login A; SetServerList 1 Dawn; StartGame");
}

} // namespace
} // namespace Testing

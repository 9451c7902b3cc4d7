/*
 * Checks the client's SDK layer against the development SDK in the fixture's Java machine.
 * Outgoing operations are judged by the lines Java writes to its call log, which TakeCalls reads
 * and empties, and by the value returned to C++. Answers travel the other way: they wait as
 * messages until AwaitMessages runs a frame, and then reach the callbacks the test passed in. The
 * log has to be taken at the right moment, or lines of one step turn up in the next. The last
 * tests follow errors to the crash reporter.
 */
#include "JavaFixture.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "client/sdk/VelkSDKUtil.h"
#include "scene/SceneObject.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>

namespace Testing
{
namespace
{
using Velk::External::VelkSDK;
using Velk::External::VelkSDKUtil;

class SdkOperationsTest : public JavaFixture
{
};

/// Every operation that reaches Java, with the call that the development SDK or activity writes down and the
/// result the operation returns. A wrong method name, argument order or type shows as a different line.
TEST_F(SdkOperationsTest, EveryOperationMakesItsJavaCall)
{
    using Sdk = VelkSDK;
    using Util = VelkSDKUtil;
    // One row of the table: what to run, the lines it must leave in the call log (joined by
    // newlines, empty when nothing is recorded) and its outcome as text. A row whose operation
    // returns nothing can leave `result` out.
    struct Case
    {
        std::function<std::string()> run;
        std::string calls;
        std::string result{};
    };
    // Gives an operation without a return value the signature that `run` needs. The empty string
    // matches the default `result`, so such a row fails if the operation raises an unexpected
    // Engine::Failure.
    auto none = [](auto f)
    {
        return [f]
        {
            f();
            return std::string();
        };
    };
    auto text = [](auto f)
    {
        return [f]
        {
            return std::string(f());
        };
    };
    // std::to_string fixes how the expected text is written: a bool is promoted to int and becomes
    // "1" or "0", and a float gets six decimals, so 2.5 is expected as "2.500000".
    auto number = [](auto f)
    {
        return [f]
        {
            return std::to_string(f());
        };
    };
    // Rows run from top to bottom, and some rest on earlier ones: GetSDKLocation expects the "kr"
    // and GetSDKLang the "ko" set before them. OnPurchaseSucc hands Java an int cut toward zero,
    // so 6.99 becomes 6 and -1.5 becomes -1. 3e9 lies above 2147483647 and NaN has no int value,
    // so both must raise a failure and leave no line in the log. Purchase sends 10 as its fourth
    // value when the caller gives none; with 3 and 8 it sends 8.
    const Case cases[] = {
        {none([] { Sdk::Login({}, {}); }), "Login()"},
        {none([] { Sdk::Login(true, {}, {}); }), "LoginWithUUID()"},
        {none([] { Sdk::Login("ann", "pw", {}, {}); }), R"(LoginWithPWD("ann", "pw"))"},
        {none([] { Sdk::Register("ann", "pw", {}, {}); }), R"(Register("ann", "pw"))"},
        {none([] { Sdk::BindAccount("ann", "bea", "pw2", {}, {}); }), R"(BindAccount("ann", "bea", "pw2"))"},
        {none([] { Sdk::SwitchAccount({}, {}); }), "SwitchAccount()"},
        {none([] { Sdk::GetServerList({}); }), "GetServerList()"},
        {none([] { Sdk::InitServer("s7", {}); }), "InitServer(\"s7\")"},
        {text([] { return Sdk::GetOpenUUID(); }), "GetOpenUUID()", "dev-device-0001"},
        {none([] { Sdk::OpenURL("http://x"); }), "OpenURL(\"http://x\")"},
        {number([] { return Sdk::HasUserCenter(); }), "HasUserCenter()", "1"},
        {none([] { Sdk::ShowUserCenter(); }), "HasUserCenter()\nShowUserCenter()"},
        {none([] { Sdk::SetRemoteMessageEnabled(true); }), "SetRemoteMessageEnabled(true)"},
        {none([] { Sdk::SetSDKLocation("kr"); }), "SetSDKLocation(\"kr\")"},
        {text([] { return Sdk::GetSDKLocation(); }), "GetSDKLocation()", "kr"},
        {text([] { return Sdk::GetSystemLang(); }), "GetSystemLang()", "en"},
        {none([] { Sdk::SetSDKLang("ko"); }), "SetSDKLang(\"ko\")"},
        {text([] { return Sdk::GetSDKLang(); }), "GetSDKLang()", "ko"},
        {none([] { Sdk::Purchase("p1", "gems", "o1", 600, {}, {}, {}); }), R"(Purchase("p1", "gems", 600, 10, "o1"))"},
        {none([] { Sdk::Purchase("p1", "gems", "o2", 600, 7, {}, {}, {}); }),
         R"(Purchase("p1", "gems", 600, 7, "o2"))"},
        {none([] { Sdk::Purchase("p1", "gems", "o3", 600, 3, 8, {}, {}, {}); }),
         R"(Purchase("p1", "gems", 600, 8, "o3"))"},
        {none([] { Sdk::Android::SMSPay("gems", "c1", 300, {}, {}, {}); }), R"(SMSPay("gems", "c1", 300))"},
        {none([] { Sdk::SubmitRoleInfo(Sdk::GamePhase::CreateRole, "r1", "Ann", "5", 1700000000123LL); }),
         R"(SubmitRoleInfo("createRole", "r1", "Ann", "5", 1700000000123L, {}))"},
        {none(
             [] {
                 // The cast makes a phase from the bare number 4, which has to reach Java as
                 // "unknown" and not fail. The extra entry {"vip", "3"} is printed as {vip=3},
                 // while the row above, without a map, gives {}.
                 Sdk::SubmitRoleInfo(static_cast<Sdk::GamePhase>(4), "r1", "Ann", "5", 1, {{"vip", "3"}});
             }),
         R"(SubmitRoleInfo("unknown", "r1", "Ann", "5", 1L, {vip=3}))"},
        {none([] { Sdk::OnPurchaseSucc(6.99f); }), "OnPurchaseSucc(6)"},
        {none([] { Sdk::OnPurchaseSucc(-1.5f); }), "OnPurchaseSucc(-1)"},
        {none([] { Sdk::OnPurchaseSucc(3e9f); }), "",
         "ArgumentOutOfRangeException: money 3000000000 is outside the int range"},
        {none([] { Sdk::OnPurchaseSucc(std::numeric_limits<float>::quiet_NaN()); }), "",
         "ArgumentOutOfRangeException: money nan is outside the int range"},
        {none([] { Sdk::OnCreateRoleSucc(12); }), "OnCreateRoleSucc(12)"},
        {none([] { Sdk::OnRoleLevelChange(30); }), "OnRoleLevelChange(30)"},
        {none([] { Sdk::InitChat("u1"); }), "InitChat(\"u1\")"},
        {none([] { Sdk::SetLang("th"); }), "SetLang(\"th\")"},
        {none([] { Sdk::SetLocation("world"); }), "SetLocation(\"world\")"},
        {text([] { return Sdk::GetSystemLocation(); }), "TKGetSystemLocation()", "world"},
        {none([] { Sdk::ShowTKUserCenter(); }), "ShowTKUserCenter()"},
        {none([] { Sdk::LebianTwiceLoad(); }), "twiceLoad()"},
        {number([] { return Sdk::LoginWithQQ2(); }), "LoginWithQQ2()", "1"},
        {none([] { Sdk::LogoutQQ(); }), "LogoutQQ()"},
        {none([] { Sdk::XL_LoginWithWX(); }), "XL_LoginWithWX()"},
        {number([] { return Sdk::LoginWithWX2(); }), "LoginWithWX2()", "1"},
        {none([] { Sdk::LogoutWX(); }), "LogoutWX()"},
        {number([] { return Sdk::HasNotch(); }), "HasNotch()", "1"},
        {number([] { return Sdk::GetNotchHeight(); }), "GetNotchHeight()", "42"},
        {number([] { return Sdk::GetIndulgeTime(); }), "GetIndulgeTime()", "90"},
        {number([] { return Sdk::CanChangeAccount(); }), "CanChangeAccount()", "1"},
        {number([] { return Sdk::CanRecord(); }), "HasRecordPermission()", "1"},
        {number([] { return Sdk::IsBindingPhoneForGame(); }), "IsBindingPhoneForGame()", "1"},
        {number([] { return Sdk::IsBindingEmail(); }), "IsBindingEmail()", "0"},
        {none([] { Sdk::GetMobileCode("555"); }), "GetMobileCode(\"555\")"},
        {none([] { Sdk::BindMobilephone("555", "1234"); }), R"(BindMobilephone("555", "1234"))"},
        {none([] { Sdk::RequestRWPermission(); }), "requestRWPermission()"},
        {none([] { Sdk::CrashTest(); }), "CrashTest()"},
        {none([] { Sdk::TKShowWeb("u"); }), "TKShowWeb(\"u\")"},
        {none([] { Sdk::ShowWeb("w"); }), "ShowWeb(\"w\")"},
        {none([] { Sdk::ShowElva("a", "b", "c", "d", "e"); }), R"(ShowElva("a", "b", "c", "d", "e"))"},
        {none([] { Sdk::ShowElva2("a", "b", "c", "d", "e", "f"); }), R"(ShowElva2("a", "b", "c", "d", "e", "f"))"},
        {none([] { Sdk::ShowElvaParams("a", "b", "c", "d", "e", "f", "g"); }),
         R"(ShowElvaParams("a", "b", "c", "d", "e", "f", "g"))"},
        {none([] { Sdk::OpenYYBForum(); }), "OpenYYBForum()"},
        {none([] { Sdk::OpenOppoForum(); }), "OpenOppoForum()"},
        {none([] { Sdk::UnlockAchievements("a1"); }), "UnlockAchievements(\"a1\")"},
        {none([] { Sdk::IncrementAchievements("a1", 3); }), "IncrementAchievements(\"a1\", 3)"},
        {none([] { Sdk::ShowAchievements(); }), "ShowAchievements()"},
        {none([] { Sdk::GoogleConnect(); }), "GoogleConnect()"},
        {number([] { return Sdk::Android::HasSimCard(); }), "HasSimCard()", "0"},
        {number([] { return static_cast<int>(Sdk::Android::GetSimCardType()); }), "GetSimCardType()", "0"},
        {none([] { Sdk::Android::Exit("t", "m"); }), R"(Exit("t", "m", "", "", false))"},
        {none([] { Sdk::Android::Exit("t", "m", "ok", "no"); }), R"(Exit("t", "m", "ok", "no", false))"},
        {none([] { Sdk::Android::ShowLeaderboards("l1"); }), "ShowLeaderboards(\"l1\")"},
        {none([] { Sdk::Android::SubmitScore("l1", 99); }), "SubmitScore(\"l1\", 99)"},
        {none([] { Sdk::Android::IncrementAchievements("a2", 4); }), "IncrementAchievements(\"a2\", 4)"},
        {text([] { return Util::GetPackageName(); }), "", "com.velk.sample"},
        {text([] { return Util::GetPackageVersion(); }), "", "0.1.0"},
        {text([] { return Util::GetPackageSignature(); }), "", "dev-signature"},
        {text([] { return Util::GetPackageMetaData("Tarnak.unionId"); }), "", "7"},
        {text([] { return Util::GetPackageMetaData("Tarnak.none"); }), "", ""},
        {none([] { Util::SetClipboardData("clip"); }), "SetClipboardData(\"clip\")"},
        {none([] { Util::AddLocalNotification(2, "come back", 3600, 86400); }),
         "AddLocalNotification(2, \"come back\", 3600L, 86400L)"},
        {none([] { Util::RemoveLocalNotification(2); }), "RemoveLocalNotification(2)"},
        {none([] { Util::LogHandledException("why", "where"); }), R"(LogHandledException("why", "where"))"},
        {none([] { Util::LogHandledException(Engine::IOFailure("disk")); }),
         R"(LogHandledException("IOException: disk", ""))"},
        {none([] { Util::HideSplash(); }), "HideSplashView()"},
        {number([] { return Util::GetTotalMem() > 0; }), "", "1"},
        {number([] { return Util::GetAvailMem() > 0; }), "", "1"},
        {number([] { return Util::HasPermissions("CAMERA"); }), "HasPermissions(\"CAMERA\")", "1"},
        {number([] { return Util::RequestPermissions("CAMERA", 5); }), "RequestPermissions(\"CAMERA\", 5)", "1"},
        {number([] { return Util::ShouldShowRequestPermissionRationale("MIC"); }),
         "ShouldShowRequestPermissionRationale(\"MIC\")", "0"},
        {none([] { Util::Call("ShowAchievements", {}); }), "ShowAchievements()"},
        {none([] { Util::CallStatic("Ping", {"from class"}); }), "Ping(\"from class\")"},
        {text([] { return Util::CallStaticString("java.lang.String", "valueOf", "v"); }), "", "v"},
        {number([] { return Util::CallStaticInt("java.lang.Integer", "parseInt", "12"); }), "", "12"},
        {number([] { return Util::CallStaticBool("java.lang.Boolean", "parseBoolean", "true"); }), "", "1"},
        {number([] { return Util::CallStaticLong("java.lang.Long", "parseLong", "5000000000"); }), "", "5000000000"},
        {number([] { return Util::CallStaticFloat("java.lang.Float", "parseFloat", "2.5"); }), "", "2.500000"},
        {none([] { Util::CallStaticVoid("com.tarnak.velk.VelkTools", "SetClipboardData", "c"); }),
         "SetClipboardData(\"c\")"},
        {number([] { return Util::CallStaticInt("org.velk.NoSuchClass", "parseInt", "12"); }), "", "0"},
        // The default answers only where no call can be made.
        {number([] { return Util::CallStaticIntDefault("java.lang.Integer", "parseInt", "12", 7); }), "", "12"},
        {number([] { return Util::CallStaticIntDefault("org.velk.NoSuchClass", "parseInt", "12", 7); }), "", "7"},
        {text([] { return Util::CallStaticStringDefault("org.velk.NoSuchClass", "valueOf", "v", "none"); }), "",
         "none"},
        {number([] { return Util::CallStaticBoolDefault("org.velk.NoSuchClass", "parseBoolean", "false", true); }), "",
         "1"},
        {number([] { return Util::CallStaticLongDefault("java.lang.Long", "parseLong", "-3", 9); }), "", "-3"},
        {number([] { return Util::CallStaticFloatDefault("org.velk.NoSuchClass", "parseFloat", "1", 0.5f); }), "",
         "0.500000"},
        {number([] { return Util::ConvertToJavaObject(std::int64_t{5}).Call<std::int64_t>("longValue"); }), "", "5"},
        {text(
             []
             {
                 // Stores the object in the static field and reads it back, so one row covers both
                 // directions. The class name expected is the one StartDevelopmentJava passes as
                 // velk.activity.
                 Util::SetStatic("currentActivity", Util::m_AndroidJavaObject());
                 return Util::GetStatic<Engine::JavaObject>("currentActivity").ClassName();
             }),
         "", "com.velk.sample.ZorbelActivity"},
        {number(
             []
             {
                 // The returned object is kept in a local so that Set and Get work on the same
                 // instance; reading from a second getMemoryInfo result would not prove that the
                 // write took effect.
                 const auto info = Util::CallStatic<Engine::JavaObject>(Util::m_MemInfo(), "getMemoryInfo");
                 Util::Set(info, "lowMemory", true);
                 return Util::Get<bool>(info, "lowMemory");
             }),
         "", "1"},
        {number([] { return Util::Call<bool>(Util::m_AndroidJavaObject(), "HasNotch"); }), "HasNotch()", "1"},
        {number([] { return Util::Get<int>(Engine::JavaObject(), "x"); }), "", "0"},
    };
    for (const Case& c : cases)
    {
        std::string result;
        // A failure is the expected outcome of some rows, so its full text takes the place of the
        // result. Exceptions of other types are not caught here and end the whole test.
        try
        {
            result = c.run();
        }
        catch (const Engine::Failure& failure)
        {
            result = failure.FullText();
        }
        // Taking the log also empties it, so the next row starts with none of this row's lines.
        // That must happen for rows that fail as well, which is why it stands after the catch.
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_EQ(result, c.result) << c.calls;
    }
}

// Follows the logged-out state through a series of calls. After Logout, a UUID login still makes
// its own Java call, while a plain Login is turned into SwitchAccount. Once the answers are
// delivered the flag is down, and a plain Login makes the Login call again.
TEST_F(SdkOperationsTest, LoginAfterLogoutSwitchesAccountsUntilTheNextLoginSucceeds)
{
    Engine::SceneObject::Create("VelkSDK").AddComponent<Velk::External::VelkSDKReceiver>();
    std::vector<std::string> seen;
    VelkSDK::Logout([&] { seen.emplace_back("logout"); });
    VelkSDK::Login(true, {}, {});
    VelkSDK::Login([&](const std::string& sso, const std::string&, const std::string&, const std::string&)
                   { seen.push_back("login " + sso.substr(0, 4)); },
                   {});
    // Taken before a frame has delivered the answers: the plain Login switches accounts because
    // Logout was called, without waiting for Java to confirm it.
    EXPECT_EQ(TakeCalls(), "Logout()\nLoginWithUUID()\nSwitchAccount()");
    AwaitMessages(3);
    EXPECT_FALSE(VelkSDK::m_LoggedOut());
    // The UUID login was given empty callbacks and so leaves no entry. Just the first four
    // characters of the sso text are compared, "sso-", which leaves the rest free to vary.
    EXPECT_EQ(seen, (std::vector<std::string>{"logout", "login sso-"}));
    VelkSDK::Login({}, {});
    EXPECT_EQ(TakeCalls(), "Login()");
    AwaitMessages(1);
}

TEST_F(SdkOperationsTest, TheServerListArrivesParsedFromTheSdkThread)
{
    Engine::SceneObject::Create("VelkSDK").AddComponent<Velk::External::VelkSDKReceiver>();
    std::vector<VelkSDK::Server> servers;
    VelkSDK::GetServerList([&](const std::vector<VelkSDK::Server>& list) { servers = list; });
    AwaitMessages(1);
    // Has to be the fatal form: with fewer than three servers the indexing below would read past
    // the end of the list.
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[0].serverName, "Dawn");
    EXPECT_TRUE(servers[0].inited);
    EXPECT_EQ(servers[2].serverPort, "7003");
    EXPECT_FALSE(servers[2].inited);
    // The stored handler must be gone after the answer, since it captures the local `servers` by
    // reference and would refer to a dead object once this test ends.
    EXPECT_TRUE(VelkSDK::onGetServerList().Empty());
}

/// Errors, assertions and exceptions of the engine log go to the script's callback and to the crash reporter,
/// with an empty stack text; warnings and plain lines go to neither. Without a callback they are still reported.
TEST_F(SdkOperationsTest, TheLogReportsErrorsToTheCallbackAndTheCrashReporter)
{
    VelkSDKUtil::Init();
    // Discards whatever Init may have written, so that the empty log expected below speaks for the
    // warning and the plain line alone.
    TakeCalls();
    std::vector<std::string> heard;
    // Joins the three arguments with bars, which makes an empty stack visible: "broken" with no
    // stack and kind 0 becomes "broken||0".
    VelkSDKUtil::logCallback().Set([&](const std::string& text, const std::string& stack, int kind)
                                   { heard.push_back(text + "|" + stack + "|" + std::to_string(kind)); });
    Engine::Log::Warning("low on disk");
    Engine::Log::Info("plain");
    EXPECT_EQ(TakeCalls(), "");
    log.Expect("broken");
    Engine::Log::Error("broken");
    log.Expect("thrown");
    Engine::Log::Exception("thrown");
    EXPECT_EQ(heard, (std::vector<std::string>{"broken||0", "thrown||4"}));
    EXPECT_EQ(TakeCalls(), "LogHandledException(\"broken\", \"\")\nLogHandledException(\"thrown\", \"\")");

    VelkSDKUtil::logCallback().Clear();
    log.Expect("not so");
    Engine::Log::Write(Engine::LogKind::Assert, "not so");
    EXPECT_EQ(TakeCalls(), "LogHandledException(\"not so\", \"\")");

    // A callback that fails does not fail the code that logged, nor keep the report from the crash reporter.
    VelkSDKUtil::logCallback().Set([](const std::string&, const std::string&, int)
                                   { throw Engine::InvalidOperationFailure("reporter down"); });
    log.Expect("lost");
    // The callback throws in the middle of the logging call; if that came out here, code that
    // merely logs an error could be broken by its listener.
    EXPECT_NO_THROW(Engine::Log::Error("lost"));
    EXPECT_EQ(TakeCalls(), "LogHandledException(\"lost\", \"\")");
    // The callback's own failure is logged as a warning, a kind that is not passed to the
    // callback, so it cannot set off another report. The last entry is read because "low on disk"
    // is already among the warnings.
    EXPECT_EQ(log.Of(Engine::LogKind::Warning).back(),
              "The report of an error failed: InvalidOperationException: reporter down");
}

/// A failure that nobody caught is reported from the thread that raised it, named by its type; a failure of
/// the standard library by its C++ type.
TEST_F(SdkOperationsTest, UncaughtFailuresAreReportedFromTheirOwnThread)
{
    const Engine::KeyNotFoundFailure missing("no key 7");
    const std::out_of_range outside("index 9");
    // Joining at once keeps the captured references valid and fixes the order of the two reports
    // in the log. A new native thread is not attached to the Java machine by itself, so reporting
    // has to work from a thread that has made no Java call before.
    std::thread([&] { VelkSDKUtil::ReportUnhandled(missing); }).join();
    std::thread([&] { VelkSDKUtil::ReportUnhandled(outside); }).join();
    // The engine failure is compared with its own FullText. A standard exception has none, so its
    // type name goes before its what() text: "std::out_of_range" and "index 9" give
    // "std::out_of_range: index 9".
    EXPECT_EQ(TakeCalls(), "LogHandledException(\"" + missing.FullText() +
                               "\", \"\")\nLogHandledException(\"std::out_of_range: index 9\", \"\")");
}

} // namespace
} // namespace Testing

/*
 * Links the game to Java on Android: one Bridge, built on first use, holds the class handles and
 * the current activity, and the static methods of VelkSDKUtil reach them through it. Building it
 * also installs a terminate handler and adds OnLog to the engine's log hook. From then on a logged
 * error goes through OnLog to logCallback and then to the crash reporter, while an uncaught
 * exception goes through ReportUnhandled on the failing thread. Permission calls look up their own
 * activity class, and a last group of methods forwards to VelkSDK.
 */
#include "client/sdk/VelkSDKUtil.h"

#include "base/Log.h"
#include "base/Services.h"
#include "client/core/TypeName.h"
#include "client/sdk/SdkSettings.h"
#include "client/sdk/VelkSDK.h"

#include <exception>
#include <mutex>
#include <typeinfo>

namespace Velk::External
{
namespace
{
// Declared ahead because Bridge takes its address, while its body needs the finished Bridge type.
void OnLog(const std::string& message, const std::string& stack, Engine::LogKind kind);

struct Bridge
{
    Engine::Event<const std::string&, const std::string&, int> logCallback;
    Engine::JavaObject tools;
    Engine::JavaObject playerClass;
    Engine::JavaObject activity;
    Engine::JavaObject memInfo;
    // True while OnLog is reporting a message; OnLog then returns at once for messages logged in
    // between.
    bool reporting = false;
    Engine::Event<const std::string&, const std::string&, Engine::LogKind>::Handler hook{&OnLog};

    Bridge()
    {
        tools = Engine::JavaObject::ForClass("com.tarnak.velk.VelkTools");
        playerClass = Engine::JavaObject::ForClass(kPlayerClass);
        // Read once, at setup: a later change of the static field is not followed here, unlike in
        // CallOnPermissionActivity, which reads its activity on each call.
        if (playerClass)
            activity = playerClass.GetStatic<Engine::JavaObject>("currentActivity");
        memInfo = Engine::JavaObject::ForClass(kMemoryInfoClass);
        if (memInfo && activity)
            memInfo.CallStatic("Init", {activity});
        InstallUnhandledHook();
        // Hooked up last, once the handles are set. OnLog asks for TheBridge(), so a message
        // logged during the steps above must not reach it while the bridge is still being built.
        Engine::Log::Hook().Add(hook);
    }
    ~Bridge() { Engine::Log::Hook().Remove(hook); }

    static void InstallUnhandledHook()
    {
        // The terminate handler belongs to the process, not to a Bridge, and the destructor does
        // not take it back; the flag keeps a second Bridge from setting it again.
        static std::once_flag once;
        std::call_once(once,
                       []
                       {
                           // Static so that the handler can read it without a capture:
                           // std::set_terminate takes a plain function pointer, which a capturing
                           // lambda cannot become.
                           static const std::terminate_handler previous = std::get_terminate();
                           std::set_terminate(
                               []
                               {
                                   // std::terminate also runs with no exception in flight, for
                                   // instance when a joinable std::thread is destroyed. Then there
                                   // is nothing to report and control goes straight to the
                                   // previous handler.
                                   if (const std::exception_ptr pending = std::current_exception())
                                   {
                                       try
                                       {
                                           // Thrown again only to recover its type. An exception
                                           // not derived from std::exception falls to the empty
                                           // handler and goes on to the previous one without a
                                           // report.
                                           std::rethrow_exception(pending);
                                       }
                                       catch (const std::exception& failure)
                                       {
                                           VelkSDKUtil::ReportUnhandled(failure);
                                       }
                                       catch (...)
                                       {
                                       }
                                   }
                                   if (previous)
                                       previous();
                                   // A terminate handler must not return, so this ends the process
                                   // when there is no previous handler or it came back.
                                   std::abort();
                               });
                       });
    }
};

Bridge& TheBridge()
{
    return Engine::Service<Bridge>();
}

/// Runs one step of a report. Whoever logged must not fail because the report did, so a failing step becomes a
/// warning line, which is not reported in turn.
template <class Step>
void Guarded(Step step)
{
    try
    {
        step();
    }
    catch (const Engine::Failure& failure)
    {
        // Handled ahead of std::exception so that FullText is logged rather than what().
        Engine::Log::Warning("The report of an error failed: " + failure.FullText());
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Warning(std::string("The report of an error failed: ") + failure.what());
    }
}

/// Errors, assertions and exceptions go to the script callback and the crash reporter. A message logged while
/// one is being reported (by the callback, or by a failing report) is not reported again, which would never end.
void OnLog(const std::string& message, const std::string&, Engine::LogKind kind)
{
    if (kind != Engine::LogKind::Error && kind != Engine::LogKind::Assert && kind != Engine::LogKind::Exception)
        return;
    Bridge& bridge = TheBridge();
    if (bridge.reporting)
        return;
    bridge.reporting = true;
    // Clears the flag on leaving the function, also by an exception that Guarded lets through.
    // Left set, it would silence the reports of later errors for good.
    struct Lower
    {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{bridge.reporting};
    // Two separate guards: a callback that throws a Failure or a std::exception does not keep the
    // message from the crash reporter.
    Guarded([&] { bridge.logCallback.Invoke(message, std::string(), static_cast<int>(kind)); });
    Guarded([&] { VelkSDKUtil::LogHandledException(message, std::string()); });
}

template <class R>
R CallOnPermissionActivity(const std::string& method, const Engine::JavaArgs& args)
{
    // The class name is built from the running package: "com.example.game" gives
    // "com.example.game.ZorbelActivity". If that class is missing, the caller gets R{}, which is
    // false for the permission methods.
    const Engine::JavaObject type = Engine::JavaObject::ForClass(VelkSDKUtil::GetPackageName() + ".ZorbelActivity");
    if (!type)
        return R{};
    return type.GetStatic<Engine::JavaObject>("currentActivity").Call<R>(method, args);
}
} // namespace

// Asking for the event already builds the bridge, so subscribing is enough to start the log
// reports.
Engine::Event<const std::string&, const std::string&, int>& VelkSDKUtil::logCallback()
{
    return TheBridge().logCallback;
}

const Engine::JavaObject& VelkSDKUtil::m_VelkToolsPlugin()
{
    return TheBridge().tools;
}
const Engine::JavaObject& VelkSDKUtil::m_AndroidJavaClass()
{
    return TheBridge().playerClass;
}
const Engine::JavaObject& VelkSDKUtil::m_AndroidJavaObject()
{
    return TheBridge().activity;
}
const Engine::JavaObject& VelkSDKUtil::m_MemInfo()
{
    return TheBridge().memInfo;
}

void VelkSDKUtil::Init()
{
    // Called for its side effect: the first access builds the bridge, and later ones change
    // nothing.
    TheBridge();
}

std::string VelkSDKUtil::GetPackageName()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPackageName");
}
std::string VelkSDKUtil::GetPackageVersion()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPackageVersion");
}
std::string VelkSDKUtil::GetPackagePath()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPackagePath");
}
std::string VelkSDKUtil::GetPackageSignature()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPackageSignature");
}
std::string VelkSDKUtil::GetPackageMetaData(const std::string& name)
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPackageMetaData", {name});
}
std::string VelkSDKUtil::GetPersistentDataPath()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetPersistentDataPath");
}
std::string VelkSDKUtil::GetInternalDataPath()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetInternalDataPath");
}
std::string VelkSDKUtil::GetObbPath()
{
    return m_VelkToolsPlugin().CallStatic<std::string>("GetObbPath");
}
void VelkSDKUtil::SetClipboardData(const std::string& data)
{
    m_VelkToolsPlugin().CallStatic("SetClipboardData", {data});
}
void VelkSDKUtil::AddLocalNotification(int type, const std::string& content, std::int64_t deltaSeconds,
                                       std::int64_t intervalSeconds)
{
    m_VelkToolsPlugin().CallStatic("AddLocalNotification", {type, content, deltaSeconds, intervalSeconds});
}
void VelkSDKUtil::RemoveLocalNotification(int type)
{
    m_VelkToolsPlugin().CallStatic("RemoveLocalNotification", {type});
}
void VelkSDKUtil::LogHandledException(const std::string& reason, const std::string& stack)
{
    m_VelkToolsPlugin().CallStatic("LogHandledException", {reason, stack});
}
void VelkSDKUtil::LogHandledException(const Engine::Failure& failure)
{
    LogHandledException(failure.TypeName() + ": " + failure.Message(), std::string());
}

void VelkSDKUtil::HideSplash()
{
    try
    {
        Call("HideSplashView");
    }
    catch (const Engine::Failure&)
    {
        // A splash that cannot be hidden is no reason to stop the game.
    }
}

std::int64_t VelkSDKUtil::GetTotalMem()
{
    // getMemoryInfo is called anew for each figure, so total and available memory read one after
    // the other come from separate calls.
    return m_MemInfo().CallStatic<Engine::JavaObject>("getMemoryInfo").Get<std::int64_t>("totalMem");
}
std::int64_t VelkSDKUtil::GetAvailMem()
{
    return m_MemInfo().CallStatic<Engine::JavaObject>("getMemoryInfo").Get<std::int64_t>("availMem");
}
bool VelkSDKUtil::IsLowMemory()
{
    return m_MemInfo().CallStatic<Engine::JavaObject>("getMemoryInfo").Get<bool>("lowMemory");
}

bool VelkSDKUtil::HasPermissions(const std::string& permissions)
{
    return CallOnPermissionActivity<bool>("HasPermissions", {permissions});
}
bool VelkSDKUtil::RequestPermissions(const std::string& permissions, int requestCode)
{
    return CallOnPermissionActivity<bool>("RequestPermissions", {permissions, requestCode});
}
bool VelkSDKUtil::ShouldShowRequestPermissionRationale(const std::string& permission)
{
    return CallOnPermissionActivity<bool>("ShouldShowRequestPermissionRationale", {permission});
}
bool VelkSDKUtil::ManualOpenPhonePermissionSetting(const std::string&, const std::string&, const std::string&,
                                                   const std::string&, const std::string&)
{
    // The activity's method of that name shows its own texts.
    return CallOnPermissionActivity<bool>("ManualOpenPhonePermissionSetting", {});
}

// The forwarders from here to ShowWeb pass their arguments on unchanged and in the same order.
void VelkSDKUtil::OpenOppoForum()
{
    VelkSDK::OpenOppoForum();
}
void VelkSDKUtil::GetMobileCode(const std::string& phoneNum)
{
    VelkSDK::GetMobileCode(phoneNum);
}
void VelkSDKUtil::BindMobilephone(const std::string& phoneNum, const std::string& mobilecode)
{
    VelkSDK::BindMobilephone(phoneNum, mobilecode);
}
bool VelkSDKUtil::IsBindingPhoneForGame()
{
    return VelkSDK::IsBindingPhoneForGame();
}
bool VelkSDKUtil::IsBindingEmail()
{
    return VelkSDK::IsBindingEmail();
}
void VelkSDKUtil::ShowElva(const std::string& username, const std::string& userid, const std::string& serverid,
                           const std::string& showConversationFlag, const std::string& vipLevel)
{
    VelkSDK::ShowElva(username, userid, serverid, showConversationFlag, vipLevel);
}
void VelkSDKUtil::ShowElva2(const std::string& username, const std::string& userid, const std::string& serverid,
                            const std::string& showConversationFlag, const std::string& vipLevel,
                            const std::string& pkgname)
{
    VelkSDK::ShowElva2(username, userid, serverid, showConversationFlag, vipLevel, pkgname);
}
void VelkSDKUtil::ShowElvaParams(const std::string& username, const std::string& userid, const std::string& serverid,
                                 const std::string& showConversationFlag, const std::string& vipLevel,
                                 const std::string& pkgname, const std::string& addParam)
{
    VelkSDK::ShowElvaParams(username, userid, serverid, showConversationFlag, vipLevel, pkgname, addParam);
}
void VelkSDKUtil::TKShowWeb(const std::string& url)
{
    VelkSDK::TKShowWeb(url);
}
void VelkSDKUtil::ShowWeb(const std::string& url)
{
    VelkSDK::ShowWeb(url);
}

void VelkSDKUtil::ReportUnhandled(const std::exception& failure)
{
    // Runs on the failing thread: only the crash reporter is touched, through a handle made here. Failures of
    // the standard library and of other libraries are crashes too, named by their own C++ type.
    const auto* known = dynamic_cast<const Engine::Failure*>(&failure);
    // typeid on the reference gives the thrown type, so a std::out_of_range is named as itself and
    // not as std::exception. A Failure brings its own TypeName.
    const std::string reason =
        known ? known->TypeName() + ": " + known->Message() : FullTypeName(typeid(failure)) + ": " + failure.what();
    // Does not go through LogHandledException, since that reaches for TheBridge(), which is meant
    // for the main thread and would be built here if it did not exist yet.
    Engine::JavaObject::ForClass("com.tarnak.velk.VelkTools")
        .CallStatic("LogHandledException", {reason, std::string()});
}

} // namespace Velk::External

#pragma once

#include "base/Event.h"
#include "base/Failure.h"
#include "java/JavaObject.h"

#include <cstdint>
#include <string>

namespace Velk::External
{

/// The client's one way to Java: guarded calls on the current activity or a given handle, the tools class's
/// package, path, clipboard, notification and crash-report calls, memory figures and permissions. It sets
/// itself up at first use and then reports every error, assertion and exception message of the engine log to
/// the script's `logCallback` and to the crash reporter; messages logged while that report runs are not
/// reported again, and a report that fails is written as a warning rather than failing the code that logged. Without a
/// target no Java call is made and typed calls yield false, 0 or an empty text. Main thread, but for the
/// unhandled-failure report.
class VelkSDKUtil
{
public:
    /// Message, stack trace (always empty) and the log kind as an integer.
    using LogDelegate = Engine::Callback<void(const std::string&, const std::string&, int)>;
    static Engine::Event<const std::string&, const std::string&, int>& logCallback();

    static const Engine::JavaObject& m_VelkToolsPlugin();
    static const Engine::JavaObject& m_AndroidJavaClass();
    static const Engine::JavaObject& m_AndroidJavaObject();
    static const Engine::JavaObject& m_MemInfo();

    /// Sets the bridge up now, when it is not yet.
    static void Init();

    static void Call(const std::string& method, const Engine::JavaArgs& args = {});
    static void Call(const Engine::JavaObject& handle, const std::string& method, const Engine::JavaArgs& args = {});
    static void CallStatic(const std::string& method, const Engine::JavaArgs& args = {});
    static void CallStatic(const Engine::JavaObject& handle, const std::string& method,
                           const Engine::JavaArgs& args = {});
    template <class R>
    static R Call(const std::string& method, const Engine::JavaArgs& args = {})
    {
        return m_AndroidJavaObject().Call<R>(method, args);
    }
    template <class R>
    static R CallStatic(const std::string& method, const Engine::JavaArgs& args = {})
    {
        return m_AndroidJavaObject().CallStatic<R>(method, args);
    }
    template <class R>
    static R Call(const Engine::JavaObject& handle, const std::string& method, const Engine::JavaArgs& args = {})
    {
        return handle.Call<R>(method, args);
    }
    template <class R>
    static R CallStatic(const Engine::JavaObject& handle, const std::string& method, const Engine::JavaArgs& args = {})
    {
        return handle.CallStatic<R>(method, args);
    }

    /// Field reads and writes, on the activity (static ones on its class) or on a given handle.
    template <class R>
    static R Get(const std::string& field)
    {
        return m_AndroidJavaObject().Get<R>(field);
    }
    template <class R>
    static R Get(const Engine::JavaObject& handle, const std::string& field)
    {
        return handle.Get<R>(field);
    }
    template <class R>
    static R GetStatic(const std::string& field)
    {
        return m_AndroidJavaObject().GetStatic<R>(field);
    }
    template <class R>
    static R GetStatic(const Engine::JavaObject& handle, const std::string& field)
    {
        return handle.GetStatic<R>(field);
    }
    static void Set(const std::string& field, const Engine::JavaValue& value);
    static void Set(const Engine::JavaObject& handle, const std::string& field, const Engine::JavaValue& value);
    static void SetStatic(const std::string& field, const Engine::JavaValue& value);
    static void SetStatic(const Engine::JavaObject& handle, const std::string& field, const Engine::JavaValue& value);

    /// A Java object for a value: nothing gives a new java.lang.Object, numbers and booleans their boxes, texts
    /// a java.lang.String.
    static Engine::JavaObject ConvertToJavaObject(const Engine::JavaValue& value);

    static std::string GetPackageName();
    static std::string GetPackageVersion();
    static std::string GetPackagePath();
    static std::string GetPackageSignature();
    static std::string GetPackageMetaData(const std::string& name);
    static std::string GetPersistentDataPath();
    static std::string GetInternalDataPath();
    static std::string GetObbPath();
    static void SetClipboardData(const std::string& data);
    static void AddLocalNotification(int type, const std::string& content, std::int64_t deltaSeconds,
                                     std::int64_t intervalSeconds);
    static void RemoveLocalNotification(int type);
    static void LogHandledException(const std::string& reason, const std::string& stack);
    static void LogHandledException(const Engine::Failure& failure);
    static void HideSplash();
    static std::int64_t GetTotalMem();
    static std::int64_t GetAvailMem();
    static bool IsLowMemory();

    static bool HasPermissions(const std::string& permissions);
    static bool RequestPermissions(const std::string& permissions, int requestCode);
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);
    static bool ManualOpenPhonePermissionSetting(const std::string& permission, const std::string& title,
                                                 const std::string& message, const std::string& cancel,
                                                 const std::string& setting);

    static void CallStaticVoid(const std::string& clazz, const std::string& method, const std::string& param);
    static std::string CallStaticString(const std::string& clazz, const std::string& method, const std::string& param);
    static int CallStaticInt(const std::string& clazz, const std::string& method, const std::string& param);
    static bool CallStaticBool(const std::string& clazz, const std::string& method, const std::string& param);
    static std::int64_t CallStaticLong(const std::string& clazz, const std::string& method, const std::string& param);
    static float CallStaticFloat(const std::string& clazz, const std::string& method, const std::string& param);
    /// As the plain forms; when the class is missing, so that no call is made, they answer `defaultValue`.
    static std::string CallStaticStringDefault(const std::string& clazz, const std::string& method,
                                               const std::string& param, const std::string& defaultValue);
    static int CallStaticIntDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                    int defaultValue);
    static bool CallStaticBoolDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                      bool defaultValue);
    static std::int64_t CallStaticLongDefault(const std::string& clazz, const std::string& method,
                                              const std::string& param, std::int64_t defaultValue);
    static float CallStaticFloatDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                        float defaultValue);
    static void RequestIOSPushPermission() {}

    // Forwarders to the facade.
    static void OpenOppoForum();
    static void GetMobileCode(const std::string& phoneNum);
    static void BindMobilephone(const std::string& phoneNum, const std::string& mobilecode);
    static bool IsBindingPhoneForGame();
    static bool IsBindingEmail();
    static void LoginWithApple() {}
    static bool CanLoginWithApple() { return false; }
    static void ShowElva(const std::string& username, const std::string& userid, const std::string& serverid,
                         const std::string& showConversationFlag, const std::string& vipLevel);
    static void ShowElva2(const std::string& username, const std::string& userid, const std::string& serverid,
                          const std::string& showConversationFlag, const std::string& vipLevel,
                          const std::string& pkgname);
    static void ShowElvaParams(const std::string& username, const std::string& userid, const std::string& serverid,
                               const std::string& showConversationFlag, const std::string& vipLevel,
                               const std::string& pkgname, const std::string& addParam);
    static void TKShowWeb(const std::string& url);
    static void ShowWeb(const std::string& url);

    /// Reports a failure that nobody caught, on the thread that raised it.
    static void ReportUnhandled(const std::exception& failure);
};

} // namespace Velk::External

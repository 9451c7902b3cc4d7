/*
 * Binds the platform SDK, its helper functions, the attribution tracker and the notification
 * manager to scripts. Most of it is direct registration, with two parts done by hand on the Lua
 * stack. PurchaseNotify wraps a C++ routine in a Lua coroutine: the routine lives in a userdata,
 * StepRoutine advances it once per resume, and DropRoutine destroys it when Lua collects it. Call
 * and CallStatic turn a script list into Java arguments with JavaArgsAt and are added to the
 * VelkSDKUtil table after that class has been registered.
 */
#include "base/Failure.h"
#include "client/app/BuildSettings.h"
#include "client/bindings/BindCustom.h"
#include "client/script_host/VelkLua.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKUtil.h"
#include "exports/AttributionBindings.h"
#include "exports/AttributionTracker.h"
#include "lua/Class.h"
#include "lua/Guard.h"
#include "lua/LuaDelegation.h"
#include "lua/Overload.h"
#include "lua/State.h"
#include "scene/Time.h"

#include <fmt/format.h>
#include <limits>
#include <new>

namespace Velk::Bindings
{
using External::VelkSDK;
using External::VelkSDKUtil;

namespace
{
// Registry key of the metatable shared by all these routine userdata. It has to be unique in the
// Lua state, as luaL_newmetatable hands back whatever is already stored under the name.
constexpr const char* kRoutineMeta = "Velk.External.VelkSDK.routine";

/// Steps the host routine held in the coroutine's upvalue once per resume, and yields until it has ended. A
/// failure of the routine becomes the coroutine's error.
int StepRoutine(lua_State* L, int /*status*/, lua_KContext /*context*/)
{
    // Upvalue 1 is the userdata that PurchaseNotify bound into the closure. The closure keeps it
    // alive for as long as the coroutine can still run.
    auto* routine = static_cast<Engine::Routine*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool done = true;
    bool failed = false;
    try
    {
        // Built anew on each resume, so the routine sees the current frame and times and not those
        // of its start.
        const Engine::RoutineTick tick{Engine::Time::frameCount(), Engine::Time::timeAsDouble(),
                                       Engine::Time::realtimeAsDouble(), false};
        done = routine->Advance(tick);
    }
    catch (const std::exception& error)
    {
        const auto* failure = dynamic_cast<const Engine::Failure*>(&error);
        // The message is pushed while the exception still exists, because its text may belong to
        // it; lua_pushstring makes Lua's own copy.
        lua_pushstring(L, failure ? failure->FullText().c_str() : error.what());
        failed = true;
    }
    // lua_error does not return and may leave by a long jump, so it is raised only after the catch
    // block has ended and the exception has been released.
    if (failed)
        return lua_error(L);
    // Returning without a yield finishes the coroutine, which is how the caller sees that the
    // routine has ended.
    if (done)
        return 0;
    // A C function cannot continue in the middle after a yield, so StepRoutine names itself as the
    // continuation and the next resume starts at its top. A routine that ends on its third Advance
    // yields twice and then returns.
    return lua_yieldk(L, 0, 0, &StepRoutine);
}

// Entry for the first resume, which needs the plain lua_CFunction signature. Status and context
// are unused by StepRoutine, so the values passed do not matter.
int StartStepping(lua_State* L)
{
    return StepRoutine(L, LUA_OK, 0);
}

// Lua frees the userdata's memory itself but knows nothing of C++ destructors, so only the
// destructor is called here and nothing is deleted.
int DropRoutine(lua_State* L)
{
    static_cast<Engine::Routine*>(lua_touserdata(L, 1))->~Routine();
    return 0;
}

/// The notification routine as a script coroutine that has not run yet: resumed once a frame (as
/// `VelkHelper.StartRoutine` does) it posts and logs the answer; dropped before then, it ends with no log.
Engine::Lua::ScriptRef PurchaseNotify(const std::string& host, std::uint32_t accountid, const std::string& uid,
                                      const std::string& uname, int voucherId, int golds, int amount)
{
    // The function is bound with ordinary typed parameters and gets no lua_State, so it takes the
    // one VelkLua holds.
    lua_State* L = VelkLua::G()->L();
    // The new thread stays on L's stack until the end, which protects it from the collector while
    // it is being filled.
    lua_State* thread = lua_newthread(L);
    void* memory = lua_newuserdata(thread, sizeof(Engine::Routine));
    // Constructs the routine inside memory owned by Lua, so its lifetime follows the userdata and
    // no C++ owner is needed.
    new (memory) Engine::Routine(VelkSDK::PurchaseNotify(host, accountid, uid, uname, voucherId, golds, amount));
    // True only the first time the key is used, so __gc is set once. The metatable is left on the
    // stack either way, for lua_setmetatable below.
    if (luaL_newmetatable(thread, kRoutineMeta))
    {
        lua_pushcfunction(thread, &DropRoutine);
        lua_setfield(thread, -2, "__gc");
    }
    // Attached only after the routine has been constructed. Earlier, a collection could call the
    // destructor on raw memory.
    lua_setmetatable(thread, -2);
    // Takes the userdata off the stack as upvalue 1 and leaves the closure alone on the thread,
    // which is what the first resume calls.
    lua_pushcclosure(thread, &StartStepping, 1);
    // The reference is taken before the pop; in the other order nothing would hold the thread in
    // between.
    Engine::Lua::ScriptRef coroutine = Engine::Lua::ScriptRef::At(L, -1);
    lua_pop(L, 1);
    return coroutine;
}
/// A script's argument list for a Java call: integers travel as Java ints, or as longs when they do not fit 32
/// bits (never cut short), other numbers as doubles, texts and booleans as themselves. Anything else is an
/// argument failure that names its place in the list.
Engine::JavaArgs JavaArgsAt(lua_State* L, int index)
{
    Engine::JavaArgs args;
    // A missing or nil list means a call without arguments; anything else that is not a table
    // raises an argument error on the next line.
    if (lua_isnoneornil(L, index))
        return args;
    luaL_checktype(L, index, LUA_TTABLE);
    // The length is read once. A nil within it is not skipped but reaches the failure below, so
    // later arguments never move up a place.
    const lua_Integer count = luaL_len(L, index);
    for (lua_Integer i = 1; i <= count; ++i)
    {
        // Pushes the element and returns its type; raw access means no __index metamethod is
        // consulted.
        const int type = lua_rawgeti(L, index, i);
        if (type == LUA_TNUMBER && lua_isinteger(L, -1))
        {
            // 2147483647 still fits and goes as an int, 2147483648 goes as a long. The Java
            // method's parameter types have to agree with that, and 5.0 is a double even though it
            // is whole.
            const lua_Integer value = lua_tointeger(L, -1);
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
                args.emplace_back(static_cast<std::int32_t>(value));
            else
                args.emplace_back(static_cast<std::int64_t>(value));
        }
        else if (type == LUA_TNUMBER)
            args.emplace_back(static_cast<double>(lua_tonumber(L, -1)));
        else if (type == LUA_TSTRING)
        {
            // The type was tested first, so lua_tolstring converts nothing here, and a text of
            // digits such as "42" remains a text.
            std::size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            args.emplace_back(std::string(text, length)); // whole, also past a zero byte
        }
        else if (type == LUA_TBOOLEAN)
            args.emplace_back(lua_toboolean(L, -1) != 0);
        else
            throw Engine::ArgumentFailure(
                fmt::format("Java call argument {} is a {}, not a number, text or boolean", i, luaL_typename(L, -1)));
        // Removes the element so that -1 refers to the next one on the following pass and a long
        // list does not fill the stack.
        lua_pop(L, 1);
    }
    return args;
}

/// Call(method, args) and CallStatic(method, args) on the activity; the list may be left out.
template <void (*Forward)(const std::string&, const Engine::JavaArgs&)>
int CallActivity(lua_State* L)
{
    // The method name is required: a missing or nil first argument raises an argument error before
    // the list is looked at.
    const std::string method = luaL_checkstring(L, 1);
    return Engine::Lua::Guard(L,
                              [L, &method]
                              {
                                  // The list is converted inside the guard because JavaArgsAt can
                                  // throw ArgumentFailure, which should not travel through Lua's
                                  // own frames as a C++ exception.
                                  Forward(method, JavaArgsAt(L, 2));
                                  return 0;
                              });
}

// Stores a raw C function in the VelkSDKUtil class table, which must already be registered. The
// raw write avoids any __newindex, and the final pop leaves the stack as it was.
void AddStatic(Engine::Lua::State& state, const char* name, lua_CFunction function)
{
    lua_State* L = state.L();
    state.PushGlobal("Velk.External.VelkSDKUtil");
    lua_pushstring(L, name);
    lua_pushcfunction(L, function);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}
} // namespace

void BindAttribution(Engine::Lua::State& state)
{
    // The SDK's Java class is a build setting; the tracker learns it here, before any script can call it.
    Engine::AttributionTracker::SetJavaClass(BuildSettings::AttributionClass);
    Engine::Exports::BindAttributionTracker(state);
}

// Forms of one name are told apart by argument count and type. Purchase takes three texts, then
// one, two or three integers, then three callbacks, which makes 7, 8 or 9 arguments. Its last form
// has 7 as well but no callbacks, and a number in second place where the others have a text.
void BindVelkSDK(Engine::Lua::State& state)
{
    using S = VelkSDK;
    using namespace Engine::Lua;
    // PurchaseNotify is bound without the S prefix on purpose of lookup: it is the wrapper above,
    // which returns a coroutine, whereas the SDK's own function returns a C++ routine.
    // SubmitRoleInfo accepts an extra table as an optional last argument through its second
    // overload.
    Class<VelkSDK>(state, "Velk.External.VelkSDK")
        .Constructor<>()
        .Event("onLogout", &S::onLogout)
        .Event("onWebClose", &S::onWebClose)
        .Event("onGetServerList", &S::onGetServerList)
        .Event("onInitServer", &S::onInitServer)
        .Event("onLoginError", &S::onLoginError)
        .Event("onLoginSuccess", &S::onLoginSuccess)
        .Event("onPurchaseError", &S::onPurchaseError)
        .Event("onPurchaseSuccess", &S::onPurchaseSuccess)
        .Event("onPurchaseComplete", &S::onPurchaseComplete)
        .Event("onSMSPaySuccess", &S::onSMSPaySuccess)
        .Event("onSMSPayError", &S::onSMSPayError)
        .Event("onSMSPayCancel", &S::onSMSPayCancel)
        .Event("onReceiveUnhandledMessage", &S::onReceiveUnhandledMessage)
        .Method("Login", Overload<S::LoginSuccessDelegate, S::ErrorDelegate>(&S::Login),
                Overload<bool, S::LoginSuccessDelegate, S::ErrorDelegate>(&S::Login),
                Overload<const std::string&, const std::string&, S::LoginSuccessDelegate, S::ErrorDelegate>(&S::Login))
        .Method("Logout", &S::Logout)
        .Method("Register", &S::Register)
        .Method("BindAccount", &S::BindAccount)
        .Method("SwitchAccount", &S::SwitchAccount)
        .Method("GetServerList", &S::GetServerList)
        .Method("InitServer", &S::InitServer)
        .Method("GetOpenUUID", &S::GetOpenUUID)
        .Method("OpenURL", &S::OpenURL)
        .Method("HasUserCenter", &S::HasUserCenter)
        .Method("ShowUserCenter", &S::ShowUserCenter)
        .Method("SetRemoteMessageEnabled", &S::SetRemoteMessageEnabled)
        .Method("SetSDKLocation", &S::SetSDKLocation)
        .Method("GetSDKLocation", &S::GetSDKLocation)
        .Method("GetSystemLang", &S::GetSystemLang)
        .Method("SetSDKLang", &S::SetSDKLang)
        .Method("GetSDKLang", &S::GetSDKLang)
        .Method(
            "Purchase",
            Overload<const std::string&, const std::string&, const std::string&, int, S::PurchaseCompleteDelegate,
                     S::PurchaseErrorDelegate, S::PurchaseSuccessDelegate>(&S::Purchase),
            Overload<const std::string&, const std::string&, const std::string&, int, int, S::PurchaseCompleteDelegate,
                     S::PurchaseErrorDelegate, S::PurchaseSuccessDelegate>(&S::Purchase),
            Overload<const std::string&, const std::string&, const std::string&, int, int, int,
                     S::PurchaseCompleteDelegate, S::PurchaseErrorDelegate, S::PurchaseSuccessDelegate>(&S::Purchase),
            Overload<const std::string&, std::uint32_t, const std::string&, const std::string&, int, int, int>(
                &S::Purchase))
        .Method("PurchaseNotify", &PurchaseNotify)
        .Method("SubmitRoleInfo",
                Overload<S::GamePhase, const std::string&, const std::string&, const std::string&, std::int64_t>(
                    &S::SubmitRoleInfo),
                Overload<S::GamePhase, const std::string&, const std::string&, const std::string&, std::int64_t,
                         const ScriptTable&>(&S::SubmitRoleInfo))
        .Method("OnPurchaseSucc", &S::OnPurchaseSucc)
        .Method("OnCreateRoleSucc", &S::OnCreateRoleSucc)
        .Method("OnRoleLevelChange", &S::OnRoleLevelChange)
        .Method("InitChat", &S::InitChat)
        .Method("SetLang", &S::SetLang)
        .Method("SetLocation", &S::SetLocation)
        .Method("GetSystemLocation", &S::GetSystemLocation)
        .Method("ShowTKUserCenter", &S::ShowTKUserCenter)
        .Method("LebianTwiceLoad", &S::LebianTwiceLoad)
        .Method("LoginWithQQ2", &S::LoginWithQQ2)
        .Method("LogoutQQ", &S::LogoutQQ)
        .Method("XL_LoginWithWX", &S::XL_LoginWithWX)
        .Method("LoginWithWX2", &S::LoginWithWX2)
        .Method("LogoutWX", &S::LogoutWX)
        .Method("HasNotch", &S::HasNotch)
        .Method("GetNotchHeight", &S::GetNotchHeight)
        .Method("GetIndulgeTime", &S::GetIndulgeTime)
        .Method("CanChangeAccount", &S::CanChangeAccount)
        .Method("CanRecord", &S::CanRecord)
        .Method("IsBindingPhoneForGame", &S::IsBindingPhoneForGame)
        .Method("IsBindingEmail", &S::IsBindingEmail)
        .Method("GetMobileCode", &S::GetMobileCode)
        .Method("BindMobilephone", &S::BindMobilephone)
        .Method("RequestRWPermission", &S::RequestRWPermission)
        .Method("CrashTest", &S::CrashTest)
        .Method("TKShowWeb", &S::TKShowWeb)
        .Method("ShowWeb", &S::ShowWeb)
        .Method("ShowElva", &S::ShowElva)
        .Method("ShowElva2", &S::ShowElva2)
        .Method("ShowElvaParams", &S::ShowElvaParams)
        .Method("OpenYYBForum", &S::OpenYYBForum)
        .Method("OpenOppoForum", &S::OpenOppoForum)
        .Method("UnlockAchievements", &S::UnlockAchievements)
        .Method("IncrementAchievements", &S::IncrementAchievements)
        .Method("ShowAchievements", &S::ShowAchievements)
        .Method("GoogleConnect", &S::GoogleConnect)
        .Method("IsInstalledWX", &S::IsInstalledWX)
        .Method("IsInstalledQQ", &S::IsInstalledQQ)
        .Method("CanLoginWithApple", &S::CanLoginWithApple)
        .Method("GetQQOpenid", &S::GetQQOpenid)
        .Method("LoginWithApple", &S::LoginWithApple)
        .Method("ForcetoSpeaker", &S::ForcetoSpeaker)
        .Method("LoginChannelQQ", &S::LoginChannelQQ)
        .Method("OnClickQQCommunity", &S::OnClickQQCommunity)
        .Method("ChargeQQSVip", &S::ChargeQQSVip)
        .Method("GetQQVipUserInfo", &S::GetQQVipUserInfo)
        .Method("GooglePlayGetPromotions", &S::GooglePlayGetPromotions)
        .Method("ShareToQQ", &S::ShareToQQ)
        .Method("ShareToQzone", &S::ShareToQzone)
        .Method("AddQQFriend", &S::AddQQFriend)
        .Method("BindQQGroup", &S::BindQQGroup)
        .Method("UnBindQQGroup", &S::UnBindQQGroup)
        .Method("JoinQQGroup", &S::JoinQQGroup)
        .Method("CheckQQBindGroup", &S::CheckQQBindGroup)
        .Method("TK_GA4F_logEvent", &S::TK_GA4F_logEvent)
        .Method("GooglePlayConsumePurchase", &S::GooglePlayConsumePurchase);
}

// Has a constructor, so scripts can build server records themselves as well as read those they are
// given. Property names match the C++ member names exactly, including lower-case ones such as
// initedtime.
void BindVelkSDKServer(Engine::Lua::State& state)
{
    using V = VelkSDK::Server;
    Engine::Lua::Class<V>(state, "Velk.External.VelkSDK.Server")
        .Constructor<>()
        .Property("id", &V::id)
        .Property("productId", &V::productId)
        .Property("regionId", &V::regionId)
        .Property("runningStatus", &V::runningStatus)
        .Property("onlineStatus", &V::onlineStatus)
        .Property("activitiesStatus", &V::activitiesStatus)
        .Property("serverName", &V::serverName)
        .Property("serverHost", &V::serverHost)
        .Property("serverPort", &V::serverPort)
        .Property("serverDate", &V::serverDate)
        .Property("serverStatus", &V::serverStatus)
        .Property("serverUrl", &V::serverUrl)
        .Property("serverSort", &V::serverSort)
        .Property("mjCheckServer", &V::mjCheckServer)
        .Property("unionServerId", &V::unionServerId)
        .Property("inited", &V::inited)
        .Property("initedtime", &V::initedtime);
}

// LogHandledException is pinned to its form with two texts, the only one scripts can reach.
// Several names, such as ShowWeb and GetMobileCode, are also bound on VelkSDK; each class forwards
// to its own C++ function.
void BindVelkSDKUtil(Engine::Lua::State& state)
{
    using U = VelkSDKUtil;
    using Engine::Lua::Overload;
    Engine::Lua::Class<VelkSDKUtil>(state, "Velk.External.VelkSDKUtil")
        .Event("logCallback", &U::logCallback)
        .Method("GetPackageName", &U::GetPackageName)
        .Method("GetPackageVersion", &U::GetPackageVersion)
        .Method("GetPackagePath", &U::GetPackagePath)
        .Method("GetPackageSignature", &U::GetPackageSignature)
        .Method("GetPackageMetaData", &U::GetPackageMetaData)
        .Method("GetPersistentDataPath", &U::GetPersistentDataPath)
        .Method("GetInternalDataPath", &U::GetInternalDataPath)
        .Method("GetObbPath", &U::GetObbPath)
        .Method("SetClipboardData", &U::SetClipboardData)
        .Method("AddLocalNotification", &U::AddLocalNotification)
        .Method("RemoveLocalNotification", &U::RemoveLocalNotification)
        .Method("LogHandledException", Overload<const std::string&, const std::string&>(&U::LogHandledException))
        .Method("HideSplash", &U::HideSplash)
        .Method("GetTotalMem", &U::GetTotalMem)
        .Method("GetAvailMem", &U::GetAvailMem)
        .Method("IsLowMemory", &U::IsLowMemory)
        .Method("OpenOppoForum", &U::OpenOppoForum)
        .Method("GetMobileCode", &U::GetMobileCode)
        .Method("BindMobilephone", &U::BindMobilephone)
        .Method("IsBindingPhoneForGame", &U::IsBindingPhoneForGame)
        .Method("IsBindingEmail", &U::IsBindingEmail)
        .Method("LoginWithApple", &U::LoginWithApple)
        .Method("CanLoginWithApple", &U::CanLoginWithApple)
        .Method("ShowElva", &U::ShowElva)
        .Method("ShowElva2", &U::ShowElva2)
        .Method("ShowElvaParams", &U::ShowElvaParams)
        .Method("TKShowWeb", &U::TKShowWeb)
        .Method("ShowWeb", &U::ShowWeb);
    using ActivityCall = void (*)(const std::string&, const Engine::JavaArgs&);
    // The cast selects the overload that takes a JavaArgs list, which a template argument needs
    // spelled out. Both calls must come after the registration above, because AddStatic looks the
    // class table up by name.
    AddStatic(state, "Call", &CallActivity<static_cast<ActivityCall>(&U::Call)>);
    AddStatic(state, "CallStatic", &CallActivity<static_cast<ActivityCall>(&U::CallStatic)>);
}

// Init and init are two separate script members that differ only in case: the first is the method,
// the second a property.
void BindNotificationManager(Engine::Lua::State& state)
{
    Engine::Lua::Class<NotificationManager, Engine::Component>(state, "NotificationManager")
        .Method("Init", &NotificationManager::Init)
        .Property("Instance", &NotificationManager::Instance)
        .Property("init", &NotificationManager::init);
}

} // namespace Velk::Bindings

/*
 * Offers the SDK's functions as static calls that end in Java, either in the plugin class through
 * `Sdk` or in the activity through `Activity`. A request with a later answer first hands its
 * callbacks to `AddDelegates` and then starts the Java call, so a quick reply already finds them.
 * Overloads for purchases, role reports and exit funnel into one full form each. The iOS purchase
 * reaches no Java at all and reports an error at once.
 */
#include "client/sdk/VelkSDK.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "client/sdk/VelkSDKUtil.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Velk::External
{
namespace
{
// `R` names the Java method's return type, which JNI makes part of the method lookup, so it has to
// match the Java side even where the result is dropped.
template <class R = void>
R Sdk(const char* method, const Engine::JavaArgs& args = {})
{
    return VelkSDK::m_VelkSDKPlugin().CallStatic<R>(method, args);
}

template <class R = void>
R Activity(const char* method, const Engine::JavaArgs& args = {})
{
    return VelkSDKUtil::Call<R>(method, args);
}

// `AddDelegates` takes its callbacks by position: login success, login error, logout, server list,
// server init, purchase complete, purchase error, purchase success, then SMS success, error and
// cancel. Callers leave the positions they don't use empty, and a miscounted `{}` would put a
// callback into the wrong slot.
void LoginPair(VelkSDK::LoginSuccessDelegate onSuccess, VelkSDK::ErrorDelegate onError)
{
    VelkSDK::AddDelegates(std::move(onSuccess), std::move(onError), {}, {}, {}, {}, {}, {}, {}, {}, {});
}

// These texts are what Java receives, and they differ from the enum's names: `EnterGame` becomes
// "enterServer" and `UpdateRole` becomes "upgrade".
const char* PhaseName(VelkSDK::GamePhase phase)
{
    switch (phase)
    {
    case VelkSDK::GamePhase::EnterGame:
        return "enterServer";
    case VelkSDK::GamePhase::CreateRole:
        return "createRole";
    case VelkSDK::GamePhase::UpdateRole:
        return "upgrade";
    }
    // Reached when a number outside the enum was cast to it.
    return "unknown";
}

/// The text form of a script value, as a role report's extras carry it.
std::string ScriptText(lua_State* L, int index)
{
    std::size_t length = 0;
    // `luaL_tolstring` pushes a new string and leaves the original slot unconverted, which matters
    // when the slot is a key `lua_next` still needs. The text is copied before the pop, as Lua may
    // free it afterwards.
    const char* text = luaL_tolstring(L, index, &length);
    std::string result(text, length);
    lua_pop(L, 1);
    return result;
}
} // namespace

void VelkSDK::Login(LoginSuccessDelegate onSuccess, ErrorDelegate onError)
{
    Login(false, std::move(onSuccess), std::move(onError));
}

void VelkSDK::Login(bool guest, LoginSuccessDelegate onSuccess, ErrorDelegate onError)
{
    LoginPair(std::move(onSuccess), std::move(onError));
    // Guest login takes precedence. Otherwise a login after `Logout` goes through "SwitchAccount",
    // and one without a logout before it through "Login".
    Sdk(guest ? "LoginWithUUID" : m_LoggedOut() ? "SwitchAccount" : "Login");
}

void VelkSDK::Login(const std::string& userName, const std::string& password, LoginSuccessDelegate onSuccess,
                    ErrorDelegate onError)
{
    LoginPair(std::move(onSuccess), std::move(onError));
    Sdk("LoginWithPWD", {userName, password});
}

void VelkSDK::Logout(VoidDelegate onLogout)
{
    AddDelegates({}, {}, std::move(onLogout), {}, {}, {}, {}, {}, {}, {}, {});
    // Set when the logout is requested, not when it is confirmed, so a `Login` made before the
    // answer arrives already takes the account switch.
    m_LoggedOut() = true;
    Sdk("Logout");
}

void VelkSDK::Register(const std::string& userName, const std::string& password, LoginSuccessDelegate onSuccess,
                       ErrorDelegate onError)
{
    LoginPair(std::move(onSuccess), std::move(onError));
    Sdk("Register", {userName, password});
}

// Binding answers through the login callbacks, as `Register` does; there is no separate pair for
// it.
void VelkSDK::BindAccount(const std::string& userName, const std::string& newUserName, const std::string& newPassword,
                          LoginSuccessDelegate onSuccess, ErrorDelegate onError)
{
    LoginPair(std::move(onSuccess), std::move(onError));
    Sdk("BindAccount", {userName, newUserName, newPassword});
}

// Asks for the switch directly, whatever `m_LoggedOut` says.
void VelkSDK::SwitchAccount(LoginSuccessDelegate onSuccess, ErrorDelegate onError)
{
    LoginPair(std::move(onSuccess), std::move(onError));
    Sdk("SwitchAccount");
}

void VelkSDK::GetServerList(GetServerListDelegate onGetServerList)
{
    AddDelegates({}, {}, {}, std::move(onGetServerList), {}, {}, {}, {}, {}, {}, {});
    Sdk("GetServerList");
}

void VelkSDK::InitServer(const std::string& serverId, InitServerDelegate onInitServer)
{
    AddDelegates({}, {}, {}, {}, std::move(onInitServer), {}, {}, {}, {}, {}, {});
    Sdk("InitServer", {serverId});
}

std::string VelkSDK::GetOpenUUID()
{
    return Sdk<std::string>("GetOpenUUID");
}
void VelkSDK::OpenURL(const std::string& url)
{
    Sdk("OpenURL", {url});
}
bool VelkSDK::HasUserCenter()
{
    return Sdk<bool>("HasUserCenter");
}
void VelkSDK::ShowUserCenter()
{
    // Asks Java first, so nothing is shown where no user center exists. The bool that comes back
    // from showing it is dropped.
    if (HasUserCenter())
        Sdk<bool>("ShowUserCenter");
}
void VelkSDK::SetRemoteMessageEnabled(bool enabled)
{
    Sdk("SetRemoteMessageEnabled", {enabled});
}
void VelkSDK::SetSDKLocation(const std::string& location)
{
    Sdk("SetSDKLocation", {location});
}
std::string VelkSDK::GetSDKLocation()
{
    return Sdk<std::string>("GetSDKLocation");
}
std::string VelkSDK::GetSystemLang()
{
    return Sdk<std::string>("GetSystemLang");
}
void VelkSDK::SetSDKLang(const std::string& lang)
{
    Sdk("SetSDKLang", {lang});
}
std::string VelkSDK::GetSDKLang()
{
    return Sdk<std::string>("GetSDKLang");
}

void VelkSDK::Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                       int price, PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                       PurchaseSuccessDelegate onSuccess)
{
    // Without a rate, 10 is sent. The order id moves from third place here to fifth in the Android
    // form; both are strings beside other strings, so the compiler would not notice a swap.
    Android::Purchase(productId, itemName, price, 10, partnersOrderId, std::move(onComplete), std::move(onError),
                      std::move(onSuccess));
}

void VelkSDK::Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                       int price, int rate, PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                       PurchaseSuccessDelegate onSuccess)
{
    Android::Purchase(productId, itemName, price, rate, partnersOrderId, std::move(onComplete), std::move(onError),
                      std::move(onSuccess));
}

// The unnamed second int is accepted and ignored: with price 6, then 1, then 10, Java gets price 6
// and rate 10.
void VelkSDK::Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                       int price, int, int rate, PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                       PurchaseSuccessDelegate onSuccess)
{
    Android::Purchase(productId, itemName, price, rate, partnersOrderId, std::move(onComplete), std::move(onError),
                      std::move(onSuccess));
}

void VelkSDK::SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, std::int64_t roleCTime)
{
    SubmitRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, nullptr, nullptr);
}

void VelkSDK::SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, std::int64_t roleCTime, const Engine::Lua::ScriptTable& data)
{
    SubmitRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, nullptr, &data);
}

void VelkSDK::SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, std::int64_t roleCTime,
                             const std::map<std::string, std::string>& data)
{
    SubmitRoleInfo(phase, roleId, roleName, roleLevel, roleCTime, &data, nullptr);
}

// The three public forms end here with at most one of the two pointers set. With neither, Java
// still gets a map, just an empty one.
void VelkSDK::SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                             const std::string& roleLevel, std::int64_t roleCTime,
                             const std::map<std::string, std::string>* dictionary,
                             const Engine::Lua::ScriptTable* table)
{
    const Engine::JavaObject map = Engine::JavaObject::New("java.util.HashMap");
    if (dictionary)
        for (const auto& [key, value] : *dictionary)
            map.Call("put", {key, value});
    // A table without an owner has no Lua state to read from, so it adds no entries.
    if (table && table->Owner())
    {
        lua_State* L = table->Owner()->L();
        const int top = lua_gettop(L);
        table->Push(L);
        lua_pushnil(L);
        // `top + 1` is the table's absolute position, which stays right while keys and values come
        // and go above it.
        while (lua_next(L, top + 1))
        {
            const std::string value = ScriptText(L, -1);
            const std::string key = ScriptText(L, -2);
            // Pops the value and keeps the key, from which `lua_next` finds the following entry.
            // Both were copied as text before, so {[1] = true} is put as "1" and "true".
            lua_pop(L, 1);
            map.Call("put", {key, value});
        }
        lua_settop(L, top);
    }
    Sdk("SubmitRoleInfo", {PhaseName(phase), roleId, roleName, roleLevel, roleCTime, map});
}

void VelkSDK::OnPurchaseSucc(float money)
{
    // Past the int range (or not a number at all) there is no whole amount to report.
    const float truncated = std::trunc(money);
    // The lowest int, -2147483648, is exact as a float, but the highest, 2147483647, is not and
    // would round up. The upper bound is therefore the negated minimum, 2147483648, and is
    // excluded. NaN fails both comparisons, and the outer negation turns that into the exception.
    if (!(truncated >= static_cast<float>(std::numeric_limits<int>::min()) &&
          truncated < -static_cast<float>(std::numeric_limits<int>::min())))
        throw Engine::ArgumentOutOfRangeFailure(fmt::format("money {} is outside the int range", money));
    // The cast is defined only after the range test above. The fraction is cut, not rounded: 12.9
    // is reported as 12.
    const int whole = static_cast<int>(truncated);
    Engine::Log::Info("1 VelkSDK :OnPurchaseSucc money is {}", money);
    Engine::Log::Info("2 VelkSDK :OnPurchaseSucc {}", whole);
    Activity("OnPurchaseSucc", {whole});
}

void VelkSDK::OnCreateRoleSucc(int roleId)
{
    Engine::Log::Info("1 VelkSDK :OnCreateRoleSucc roleId is {}", roleId);
    Engine::Log::Info("2 VelkSDK :OnCreateRoleSucc roleId is {}", roleId);
    Activity("OnCreateRoleSucc", {roleId});
}

void VelkSDK::OnRoleLevelChange(int level)
{
    Engine::Log::Info("1 VelkSDK :OnRoleLevelChange level is {}", level);
    Engine::Log::Info("2 VelkSDK :OnRoleLevelChange level is {}", level);
    Activity("OnRoleLevelChange", {level});
}

// The shorter purchase forms end here. The order of the Java arguments differs from theirs, with
// the order id last.
void VelkSDK::Android::Purchase(const std::string& productId, const std::string& itemName, int price, int appRate,
                                const std::string& partnersOrderId, PurchaseCompleteDelegate onComplete,
                                PurchaseErrorDelegate onError, PurchaseSuccessDelegate onSuccess)
{
    AddDelegates({}, {}, {}, {}, {}, std::move(onComplete), std::move(onError), std::move(onSuccess), {}, {}, {});
    Sdk("Purchase", {productId, itemName, price, appRate, partnersOrderId});
}

void VelkSDK::Android::SMSPay(const std::string& itemName, const std::string& itemCode, int price,
                              SMSPaySuccessDelegate onSuccess, ErrorDelegate onError, VoidDelegate onCancel)
{
    // SMS payment has its own three positions at the end, so its error callback is separate from
    // those of login and purchase.
    AddDelegates({}, {}, {}, {}, {}, {}, {}, {}, std::move(onSuccess), std::move(onError), std::move(onCancel));
    Sdk("SMSPay", {itemName, itemCode, price});
}

bool VelkSDK::Android::HasSimCard()
{
    return Sdk<bool>("HasSimCard");
}

VelkSDK::SimCardType VelkSDK::Android::GetSimCardType()
{
    // Java's number is cast as it stands, so the enum's values have to agree with the Java side.
    return static_cast<SimCardType>(Sdk<int>("GetSimCardType"));
}

void VelkSDK::Android::Exit(const std::string& title, const std::string& message)
{
    Exit(title, message, std::string(), std::string(), false);
}

void VelkSDK::Android::Exit(const std::string& title, const std::string& message, const std::string& txtOk,
                            const std::string& txtCancel)
{
    Exit(title, message, txtOk, txtCancel, false);
}

// The shorter forms lead here with `useCustomExitUI` false; the two-argument one also leaves both
// button texts empty.
void VelkSDK::Android::Exit(const std::string& title, const std::string& message, const std::string& txtOk,
                            const std::string& txtCancel, bool useCustomExitUI)
{
    Sdk("Exit", {title, message, txtOk, txtCancel, useCustomExitUI});
}

void VelkSDK::Android::ShowAchievements()
{
    // Achievements and leaderboards are called on the activity, not on the plugin class as the
    // payments are.
    Activity("ShowAchievements");
}
void VelkSDK::Android::UnlockAchievements(const std::string& achievementId)
{
    Activity("UnlockAchievements", {achievementId});
}
void VelkSDK::Android::IncrementAchievements(const std::string& achievementId, int count)
{
    Activity("IncrementAchievements", {achievementId, count});
}
void VelkSDK::Android::ShowLeaderboards(const std::string& leaderboardId)
{
    Activity("ShowLeaderboards", {leaderboardId});
}
void VelkSDK::Android::SubmitScore(const std::string& leaderboardId, int score)
{
    Activity("SubmitScore", {leaderboardId, score});
}

// Starts no payment. The callbacks are registered first so that the error callback is in place,
// then it runs before this method returns, with the lowest int as its code, no message and the
// caller's order id. The complete and success callbacks are not invoked here.
void VelkSDK::IOS::Purchase(const std::string&, const std::string& partnersOrderId, int,
                            PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                            PurchaseSuccessDelegate onSuccess)
{
    AddDelegates({}, {}, {}, {}, {}, std::move(onComplete), std::move(onError), std::move(onSuccess), {}, {}, {});
    // With no error callback set there is nobody to tell, and the call ends silently.
    if (!onPurchaseError().Empty())
        onPurchaseError().Invoke(std::numeric_limits<int>::min(), std::string(), partnersOrderId);
}

} // namespace Velk::External

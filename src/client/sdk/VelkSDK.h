#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "client/net/JsonValue.h"
#include "client/sdk/JsonScriptValue.h"
#include "java/JavaObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine::Lua
{
class ScriptTable;
}

namespace Velk::External
{

/// The static facade over the publisher's SDK and the game's activity. A request that waits for an outcome
/// registers its caller's callbacks as one-shot callbacks in the reply fields first, then calls the SDK by
/// method name and returns; the reply arrives later through `VelkSDKReceiver` and reaches every callback of its
/// field, the permanent handler first. Without the SDK class (no Java, or no such class) calls are skipped and
/// typed ones yield false, 0 or an empty text. The fields live in the player's services. Main thread only.
class VelkSDK
{
public:
    struct Server;
    class Android;
    class IOS;
    enum class GamePhase : int
    {
        EnterGame = 1,
        CreateRole = 2,
        UpdateRole = 3,
    };
    enum class SimCardType : int
    {
        NONE = 0,
        CHINAMOBILE = 1,
        CHINAUNICOM = 2,
        CHINATELECOM = 3,
    };

    using VoidDelegate = Engine::Callback<void()>;
    using ErrorDelegate = Engine::Callback<void(int, const std::string&)>;
    using InitServerDelegate = Engine::Callback<void(const std::string&)>;
    using GetServerListDelegate = Engine::Callback<void(const std::vector<Server>&)>;
    using LoginSuccessDelegate =
        Engine::Callback<void(const std::string&, const std::string&, const std::string&, const std::string&)>;
    using PurchaseCompleteDelegate = Engine::Callback<void(const std::string&)>;
    using PurchaseSuccessDelegate = Engine::Callback<void(float)>;
    using PurchaseErrorDelegate = Engine::Callback<void(int, const std::string&, const std::string&)>;
    using SMSPaySuccessDelegate = Engine::Callback<void(const std::string&, const std::string&)>;
    using ReceiveUnhandledMessageDelegate = Engine::Callback<void(const std::string&, const JsonValue&)>;

    VelkSDK() = default;

    // The reply fields, one per reply op.
    static Engine::Event<>& onLogout();
    static Engine::Event<>& onWebClose();
    static Engine::Event<const std::vector<Server>&>& onGetServerList();
    static Engine::Event<const std::string&>& onInitServer();
    static Engine::Event<int, const std::string&>& onLoginError();
    static Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>&
    onLoginSuccess();
    static Engine::Event<int, const std::string&, const std::string&>& onPurchaseError();
    static Engine::Event<float>& onPurchaseSuccess();
    static Engine::Event<const std::string&>& onPurchaseComplete();
    static Engine::Event<const std::string&, const std::string&>& onSMSPaySuccess();
    static Engine::Event<int, const std::string&>& onSMSPayError();
    static Engine::Event<>& onSMSPayCancel();
    static Engine::Event<const std::string&, const JsonValue&>& onReceiveUnhandledMessage();

    static bool& m_LoggedOut();
    static const Engine::JavaObject& m_VelkSDKPlugin();

    /// Registers one request: the callbacks given join their fields as one-shot wrappers, group by group (login
    /// pair, logout, server list, init server, purchase triple, SMS triple). The first reply of any op of the
    /// request's groups removes every wrapper of the request, then calls the caller's callback for that op.
    static void AddDelegates(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError, VoidDelegate onLogout,
                             GetServerListDelegate onGetServerList, InitServerDelegate onInitServer,
                             PurchaseCompleteDelegate onPurchaseComplete, PurchaseErrorDelegate onPurchaseError,
                             PurchaseSuccessDelegate onPurchaseSuccess, SMSPaySuccessDelegate onSMSPaySuccess,
                             ErrorDelegate onSMSPayError, VoidDelegate onSMSPayCancel);
    /// Removes each given callback from its field.
    static void RemoveDelegates(const LoginSuccessDelegate& onLoginSuccess, const ErrorDelegate& onLoginError,
                                const VoidDelegate& onLogout, const GetServerListDelegate& onGetServerList,
                                const InitServerDelegate& onInitServer,
                                const PurchaseCompleteDelegate& onPurchaseComplete,
                                const PurchaseErrorDelegate& onPurchaseError,
                                const PurchaseSuccessDelegate& onPurchaseSuccess,
                                const SMSPaySuccessDelegate& onSMSPaySuccess, const ErrorDelegate& onSMSPayError,
                                const VoidDelegate& onSMSPayCancel);

    // Accounts and servers.
    static void Login(LoginSuccessDelegate onSuccess, ErrorDelegate onError);
    static void Login(bool guest, LoginSuccessDelegate onSuccess, ErrorDelegate onError);
    static void Login(const std::string& userName, const std::string& password, LoginSuccessDelegate onSuccess,
                      ErrorDelegate onError);
    static void Logout(VoidDelegate onLogout);
    static void Register(const std::string& userName, const std::string& password, LoginSuccessDelegate onSuccess,
                         ErrorDelegate onError);
    static void BindAccount(const std::string& userName, const std::string& newUserName, const std::string& newPassword,
                            LoginSuccessDelegate onSuccess, ErrorDelegate onError);
    static void SwitchAccount(LoginSuccessDelegate onSuccess, ErrorDelegate onError);
    static void GetServerList(GetServerListDelegate onGetServerList);
    static void InitServer(const std::string& serverId, InitServerDelegate onInitServer);
    static std::string GetOpenUUID();
    static void OpenURL(const std::string& url);
    static bool HasUserCenter();
    static void ShowUserCenter();
    static void SetRemoteMessageEnabled(bool enabled);
    static void SetSDKLocation(const std::string& location);
    static std::string GetSDKLocation();
    static std::string GetSystemLang();
    static void SetSDKLang(const std::string& lang);
    static std::string GetSDKLang();

    // Purchases and role reports.
    static void Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                         int price, PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                         PurchaseSuccessDelegate onSuccess);
    static void Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                         int price, int rate, PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                         PurchaseSuccessDelegate onSuccess);
    static void Purchase(const std::string& productId, const std::string& itemName, const std::string& partnersOrderId,
                         int price, int count, int rate, PurchaseCompleteDelegate onComplete,
                         PurchaseErrorDelegate onError, PurchaseSuccessDelegate onSuccess);
    static void SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                               const std::string& roleLevel, std::int64_t roleCTime);
    static void SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                               const std::string& roleLevel, std::int64_t roleCTime,
                               const Engine::Lua::ScriptTable& data);
    static void SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                               const std::string& roleLevel, std::int64_t roleCTime,
                               const std::map<std::string, std::string>& data);
    /// The full form: the dictionary's pairs, then the table's, go into one Java map.
    static void SubmitRoleInfo(GamePhase phase, const std::string& roleId, const std::string& roleName,
                               const std::string& roleLevel, std::int64_t roleCTime,
                               const std::map<std::string, std::string>* dictionary,
                               const Engine::Lua::ScriptTable* table);
    /// Tells the development server's notification service at `host` (an HTTP address, optionally with a port
    /// and path) of a purchase, by a form POST that runs as a routine of the shell; the outcome is only logged.
    static void Purchase(const std::string& host, std::uint32_t accountid, const std::string& uid,
                         const std::string& uname, int voucherId, int golds, int amount);
    /// The same routine, made and not started.
    static Engine::Routine PurchaseNotify(std::string host, std::uint32_t accountid, std::string uid, std::string uname,
                                          int voucherId, int golds, int amount);
    static void OnPurchaseSucc(float money);
    static void OnCreateRoleSucc(int roleId);
    static void OnRoleLevelChange(int level);

    // Activity services.
    static void InitChat(const std::string& uuid);
    static void SetLang(const std::string& lang);
    static void SetLocation(const std::string& location);
    static std::string GetSystemLocation();
    static void ShowTKUserCenter();
    static void LebianTwiceLoad();
    static bool LoginWithQQ2();
    static void LogoutQQ();
    static void XL_LoginWithWX();
    static bool LoginWithWX2();
    static void LogoutWX();
    static bool HasNotch();
    static int GetNotchHeight();
    static int GetIndulgeTime();
    static bool CanChangeAccount();
    static bool CanRecord();
    static bool IsBindingPhoneForGame();
    static bool IsBindingEmail();
    static void GetMobileCode(const std::string& phoneNum);
    static void BindMobilephone(const std::string& phoneNum, const std::string& mobilecode);
    static void RequestRWPermission();
    static void CrashTest();
    static void TKShowWeb(const std::string& url);
    static void ShowWeb(const std::string& url);
    static void ShowElva(const std::string& username, const std::string& userid, const std::string& serverid,
                         const std::string& showConversationFlag, const std::string& vipLevel);
    static void ShowElva2(const std::string& username, const std::string& userid, const std::string& serverid,
                          const std::string& showConversationFlag, const std::string& vipLevel,
                          const std::string& pkgname);
    static void ShowElvaParams(const std::string& username, const std::string& userid, const std::string& serverid,
                               const std::string& showConversationFlag, const std::string& vipLevel,
                               const std::string& pkgname, const std::string& addParam);
    static void OpenYYBForum();
    static void OpenOppoForum();
    static void UnlockAchievements(const std::string& achievementId);
    static void IncrementAchievements(const std::string& achievementId, int incrementAmount);
    static void ShowAchievements();
    static void GoogleConnect();

    // Services of other editions: nothing to call here.
    static bool IsInstalledWX() { return false; }
    static bool IsInstalledQQ() { return false; }
    static bool CanLoginWithApple() { return false; }
    static std::string GetQQOpenid() { return {}; }
    static void LoginWithApple() {}
    static void ForcetoSpeaker() {}
    static void LoginChannelQQ() {}
    static void OnClickQQCommunity() {}
    static void ChargeQQSVip() {}
    static void GetQQVipUserInfo() {}
    static void GooglePlayGetPromotions() {}
    static void ShareToQQ(const std::string&) {}
    static void ShareToQzone(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void AddQQFriend(const std::string&, const std::string&, const std::string&) {}
    static void BindQQGroup(int, const std::string&, const std::string&, int) {}
    static void UnBindQQGroup(int, const std::string&, int) {}
    static void JoinQQGroup(int, const std::string&, int) {}
    static void CheckQQBindGroup(int, const std::string&, int) {}
    static void TK_GA4F_logEvent(const std::string&, const std::string&) {}
    static void GooglePlayConsumePurchase(const std::string&, const std::string&, const std::string&) {}
};

/// One game server of the SDK's list.
struct VelkSDK::Server
{
    std::string id, productId, regionId, runningStatus, onlineStatus, activitiesStatus, serverName, serverHost,
        serverPort, serverDate, serverStatus, serverUrl, serverSort, mjCheckServer, unionServerId;
    bool inited = false;
    std::string initedtime;
};

/// The SDK's device services and the purchase form of the Android edition.
class VelkSDK::Android
{
public:
    static void Purchase(const std::string& productId, const std::string& itemName, int price, int appRate,
                         const std::string& partnersOrderId, PurchaseCompleteDelegate onComplete,
                         PurchaseErrorDelegate onError, PurchaseSuccessDelegate onSuccess);
    static void SMSPay(const std::string& itemName, const std::string& itemCode, int price,
                       SMSPaySuccessDelegate onSuccess, ErrorDelegate onError, VoidDelegate onCancel);
    static bool HasSimCard();
    static SimCardType GetSimCardType();
    static void Exit(const std::string& title, const std::string& message);
    static void Exit(const std::string& title, const std::string& message, const std::string& txtOk,
                     const std::string& txtCancel);
    static void Exit(const std::string& title, const std::string& message, const std::string& txtOk,
                     const std::string& txtCancel, bool useCustomExitUI);
    static void ShowAchievements();
    static void UnlockAchievements(const std::string& achievementId);
    static void IncrementAchievements(const std::string& achievementId, int count);
    static void ShowLeaderboards(const std::string& leaderboardId);
    static void SubmitScore(const std::string& leaderboardId, int score);
};

/// The iOS edition's purchase: there is no store here, so it fails at once through `onPurchaseError`.
class VelkSDK::IOS
{
public:
    static void Purchase(const std::string& productId, const std::string& partnersOrderId, int count,
                         PurchaseCompleteDelegate onComplete, PurchaseErrorDelegate onError,
                         PurchaseSuccessDelegate onSuccess);
};

} // namespace Velk::External

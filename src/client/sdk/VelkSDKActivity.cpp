#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKUtil.h"

// The facade's services of the game's activity: each is one call by name on the current activity.
namespace Velk::External
{
namespace
{
template <class R = void>
R Activity(const char* method, const Engine::JavaArgs& args = {})
{
    return VelkSDKUtil::Call<R>(method, args);
}
} // namespace

void VelkSDK::InitChat(const std::string& uuid)
{
    Activity("InitChat", {uuid});
}
void VelkSDK::SetLang(const std::string& lang)
{
    Activity("SetLang", {lang});
}
void VelkSDK::SetLocation(const std::string& location)
{
    Activity("SetLocation", {location});
}
std::string VelkSDK::GetSystemLocation()
{
    return Activity<std::string>("TKGetSystemLocation");
}
void VelkSDK::ShowTKUserCenter()
{
    Activity("ShowTKUserCenter");
}
void VelkSDK::LebianTwiceLoad()
{
    Activity("twiceLoad");
}
bool VelkSDK::LoginWithQQ2()
{
    Activity("LoginWithQQ2");
    return true;
}
void VelkSDK::LogoutQQ()
{
    Activity("LogoutQQ");
}
void VelkSDK::XL_LoginWithWX()
{
    Activity("XL_LoginWithWX");
}
bool VelkSDK::LoginWithWX2()
{
    Activity("LoginWithWX2");
    return true;
}
void VelkSDK::LogoutWX()
{
    Activity("LogoutWX");
}
bool VelkSDK::HasNotch()
{
    return Activity<bool>("HasNotch");
}
int VelkSDK::GetNotchHeight()
{
    return Activity<int>("GetNotchHeight");
}
int VelkSDK::GetIndulgeTime()
{
    return Activity<int>("GetIndulgeTime");
}
bool VelkSDK::CanChangeAccount()
{
    return Activity<bool>("CanChangeAccount");
}
bool VelkSDK::CanRecord()
{
    return Activity<bool>("HasRecordPermission");
}
bool VelkSDK::IsBindingPhoneForGame()
{
    return Activity<int>("IsBindingPhoneForGame") == 1;
}
bool VelkSDK::IsBindingEmail()
{
    return Activity<int>("IsBindingEmail") == 1;
}
void VelkSDK::GetMobileCode(const std::string& phoneNum)
{
    Activity("GetMobileCode", {phoneNum});
}
void VelkSDK::BindMobilephone(const std::string& phoneNum, const std::string& mobilecode)
{
    Activity("BindMobilephone", {phoneNum, mobilecode});
}
void VelkSDK::RequestRWPermission()
{
    Activity("requestRWPermission");
}
void VelkSDK::CrashTest()
{
    Activity("CrashTest");
}
void VelkSDK::TKShowWeb(const std::string& url)
{
    Activity("TKShowWeb", {url});
}
void VelkSDK::ShowWeb(const std::string& url)
{
    Activity("ShowWeb", {url});
}
void VelkSDK::ShowElva(const std::string& username, const std::string& userid, const std::string& serverid,
                       const std::string& showConversationFlag, const std::string& vipLevel)
{
    Activity("ShowElva", {username, userid, serverid, showConversationFlag, vipLevel});
}
void VelkSDK::ShowElva2(const std::string& username, const std::string& userid, const std::string& serverid,
                        const std::string& showConversationFlag, const std::string& vipLevel,
                        const std::string& pkgname)
{
    Activity("ShowElva2", {username, userid, serverid, showConversationFlag, vipLevel, pkgname});
}
void VelkSDK::ShowElvaParams(const std::string& username, const std::string& userid, const std::string& serverid,
                             const std::string& showConversationFlag, const std::string& vipLevel,
                             const std::string& pkgname, const std::string& addParam)
{
    Activity("ShowElvaParams", {username, userid, serverid, showConversationFlag, vipLevel, pkgname, addParam});
}
void VelkSDK::OpenYYBForum()
{
    Activity("OpenYYBForum");
}
void VelkSDK::OpenOppoForum()
{
    Activity("OpenOppoForum");
}
void VelkSDK::UnlockAchievements(const std::string& achievementId)
{
    Activity("UnlockAchievements", {achievementId});
}
void VelkSDK::IncrementAchievements(const std::string& achievementId, int incrementAmount)
{
    Activity("IncrementAchievements", {achievementId, incrementAmount});
}
void VelkSDK::ShowAchievements()
{
    Activity("ShowAchievements");
}
void VelkSDK::GoogleConnect()
{
    Activity("GoogleConnect");
}

} // namespace Velk::External

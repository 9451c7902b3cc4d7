#include "client/app/Main.h"

#include "base/Services.h"
#include "client/app/Attribution.h"
#include "client/app/EditionChoice.h"
#include "client/app/Global.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/SDKManager.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKUtil.h"
#include "client/ui/locale/Locale.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/utilities/ResolutionManager.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/Application.h"
#include "scene/Input.h"
#include "ui/EventSystem.h"

#include <cmath>

namespace Zorbel
{
namespace
{
constexpr int kScriptKeyKind = 2;

struct EntryState
{
    bool startFailed = false;
};

/// Calls the script function at `path` with no arguments when it is one; a missing one is skipped, anything
/// else there is the caller's failure.
void CallScriptFunction(const char* path)
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    const int type = state->PushGlobal(path);
    if (type == LUA_TFUNCTION)
        state->Call(0, 0);
    lua_settop(L, top);
    if (type != LUA_TFUNCTION && type != LUA_TNIL)
        throw Engine::InvalidCastFailure(std::string(path) + " is not a function");
}

/// The package's facts come from Java when the package has its classes, else from the package description.
std::string MetaData(const std::string& key)
{
    Velk::External::VelkSDKUtil::Init();
    if (Velk::External::VelkSDKUtil::m_VelkToolsPlugin())
        return Velk::External::VelkSDKUtil::GetPackageMetaData(key);
    return Engine::Application::MetaData(key);
}

std::string PackageName()
{
    if (Velk::External::VelkSDKUtil::m_VelkToolsPlugin())
        return Velk::External::VelkSDKUtil::GetPackageName();
    return Engine::Application::identifier();
}

/// The SDK's own exit confirmation; a confirmed exit comes back as the reply "OnApplicationExit".
void ShowExitDialog()
{
    using Velk::Locale;
    Velk::External::VelkSDK::Android::Exit(Locale::GetText("退出游戏"), Locale::GetText("您确定退出游戏吗？"),
                                           Locale::GetText("确定"), Locale::GetText("取消"));
}
} // namespace

void Main::Awake()
{
    constexpr float kWidescreen = 1.7777778f;
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    if (ratio > kWidescreen)
        Velk::UIViewRoot::SetAdaptationSize(std::ceil(ratio / kWidescreen * 100.0f) / 100.0f);
    else
        Velk::UIViewRoot::SetAdaptationSize(Velk::UIViewRoot::adaptationSize() + 0.02f);
}

void Main::Start()
{
    // A failing step is not retried: the failure goes on to the frame loop, which logs it.
    Engine::Service<EntryState>().startFailed = true;
    // The UI hears the pointer only through an event system; a first scene without one gets it here.
    Engine::EventSystem::Ensure();
    NotificationManager::Instance()->Init();
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    Velk::VelkLua::AddPackagePath("Scripts_Lua");
    Velk::LuaNative::InitKey(kScriptKeyKind, Global::ResKey());
    Velk::VelkLua::Run("GameMain", {}, {}, Engine::Callback<void()>(&LuaMainPreRunCallback),
                       Engine::Callback<void()>(&LuaMainPostRunCallback));
    Engine::Service<EntryState>().startFailed = false;
}

bool Main::StartFailed()
{
    const EntryState* state = Engine::ServiceHost::Current().Find<EntryState>();
    return state && state->startFailed;
}

void Main::Update()
{
    // Scripts may have replaced the shared manager, or emptied it.
    if (ResolutionManager* resolution = ResolutionManager::instance().get(); resolution && resolution->needQuit)
    {
        resolution->needQuit = false;
        ShowExitDialog();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        EscapeHandler();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F12))
        EscapeHandler();
}

void Main::OnApplicationQuit()
{
    OnQuit();
}

void Main::LuaMainPreRunCallback()
{
    Engine::Lua::State& G = *Velk::VelkLua::G();
    G.Set("useEditor", false);
    G.Set("uselog", false);
    G.Set("unittest", false);
    SDKManager::instance().Init();
    // The first use of the Java utilities installs the crash-report hooks.
    G.Set("useSDK", MetaData("Tarnak.channel"));
    G.Set("pkgName", PackageName());
    const std::string location = MetaData("Tarnak.location");
    G.Set("ggThirdType", std::string());
    G.Set("sePkgType", std::string());
    G.Set("useQQWX", false);
    G.Set("channelQQ", false);
    G.Set("testin", std::string());
    G.Set("platform", std::string("android"));
    G.Set("useLocal", false);
    G.Set("useSync", true);
    G.Set("useHotUpdate", true);
    G.Set("windows", false);
    G.Set("autoTask", false);
    G.Set("autoMove", false);
    SetLocationeParm(location);
}

void Main::LuaMainPostRunCallback()
{
    SDKManager::instance().Start();
    Velk::External::VelkSDK::InitChat(Velk::External::VelkSDK::GetOpenUUID());
}

void Main::SetLocationeParm(const std::string& location)
{
    Velk::VelkLua::G()->Set("TKLocation", location);
    const EditionChoice::Languages languages{&Velk::Locale::IsCurLocationLanguage, &Velk::Locale::GetSystemLanguage};
    Velk::Locale::SetLanguage(EditionChoice::Language(location, Engine::Preferences::GetString("UILang"), languages));
    const std::string package = PackageName();
    if (EditionChoice::SpeaksIndonesian(package))
        Velk::Locale::SetLanguage(std::string("id"));
    Attribution::Start(EditionChoice::AttributionAppId(location, package));
}

void Main::EscapeHandler()
{
    CallScriptFunction("SDKManager.EscapeHandler");
}

void Main::OnQuit()
{
    CallScriptFunction("SDKManager.OnApplicationQuit");
}

} // namespace Zorbel

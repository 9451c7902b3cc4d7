/*
 * Carries SDK replies into the script table `SDKManager`. Once `Start` has installed the handlers,
 * the usual path is: server init passes the device data and asks the scripts to log in, a login
 * success stores the tokens and requests the server list, and a filled list is handed over before
 * `StartGame` is called. Most script calls go through `CallScript`, which skips what is missing,
 * whereas the server list throws when its receiver is absent. Replies without a handler of their
 * own are sorted by name in `UnhandledMessageHandler`.
 */
#include "client/sdk/SDKManager.h"

#include "base/Log.h"
#include "base/Services.h"
#include "client/script_host/VelkLua.h"
#include "client/sdk/VelkSDKUtil.h"
#include "content/Resources.h"
#include "scene/Application.h"
#include "scene/Instantiate.h"
#include "scene/SceneManager.h"
#include "scene/Template.h"

#include <fmt/format.h>

namespace
{
using Velk::External::VelkSDK;

// Both live in one engine service, so the manager captured by the handlers is the same object that
// `instance` returns.
struct Glue
{
    SDKManager manager;
    Engine::Handle<Engine::SceneObject> sdkObject;
};

Glue& TheGlue()
{
    return Engine::Service<Glue>();
}

// Gives an empty table when there is no script state or the global is not a table. The reference
// is taken before the stack is reset, because it is read from the top slot.
Engine::Lua::ScriptTable ScriptTable(const char* name)
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state)
        return {};
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    state->PushGlobal(name);
    Engine::Lua::ScriptTable table =
        lua_istable(L, -1) ? Engine::Lua::ScriptTable::At(L, -1) : Engine::Lua::ScriptTable();
    lua_settop(L, top);
    return table;
}

/// Calls `SDKManager.<name>` as a plain function; a missing table or function is skipped.
template <class... Args>
void CallScript(const char* name, const Args&... args)
{
    const Engine::Lua::ScriptTable table = ScriptTable("SDKManager");
    if (!table)
        return;
    // A table that is not empty was read from a live state, so `G()` needs no second null test
    // here.
    lua_State* L = Velk::VelkLua::G()->L();
    const int top = lua_gettop(L);
    table.Push(L);
    // The field is fetched just to learn its type. The stack is restored before the real call,
    // which looks the function up again by name.
    const int type = lua_getfield(L, -1, name);
    lua_settop(L, top);
    if (type == LUA_TFUNCTION)
        Velk::VelkLua::CallMethod(table, name, args...);
}

/// Calls the function at a dotted global path with no arguments, when there is one.
void CallPath(const char* path)
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state)
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    lua_pushcfunction(L, &Engine::Lua::State::ErrorHandler);
    // The handler sits at `top + 1` and the function above it. A script error stays inside the
    // protected call, so an exit request still goes on to load the blank scene and quit.
    if (state->PushGlobal(path) == LUA_TFUNCTION)
        lua_pcall(L, 0, 0, top + 1);
    lua_settop(L, top);
}

/// A reply member handed to a script as text: absent is nil; any other JSON type stops the handler.
std::optional<std::string> Member(const Velk::JsonValue& data, const char* name)
{
    const Velk::JsonValue* value = data.Table().Find(name);
    // A JSON null counts as absent, so a script cannot tell the two apart.
    if (!value || value->IsNull())
        return std::nullopt;
    return value->As<std::string>();
}

// For log lines only: an absent value prints as nothing, while the script receives the optional
// itself.
std::string Shown(const std::optional<std::string>& value)
{
    return value.value_or(std::string());
}
} // namespace

SDKManager& SDKManager::instance()
{
    return TheGlue().manager;
}

Engine::SceneObject* SDKManager::m_SdkObject()
{
    return TheGlue().sdkObject.TryGet();
}

void SDKManager::Init()
{
    Engine::SceneObject* object = nullptr;
    if (auto prototype = Engine::Resources::Load<Engine::Template>("VelkSDK"))
        object = &Engine::Instantiate(*prototype);
    else
        object = &Engine::SceneObject::Create();
    object->SetName("VelkSDK");
    object->DontDestroyOnLoad();
    TheGlue().sdkObject = object;
}

void SDKManager::Start()
{
    // The last two strings of the reply are ignored; `LoginSuccessHandler` needs just the first
    // two.
    VelkSDK::onLoginSuccess().Set([this](const std::string& sso, const std::string& person, const std::string&,
                                         const std::string&) { LoginSuccessHandler(sso, person); });
    VelkSDK::onLoginError().Set(
        [this](int code, const std::string& message)
        {
            // Doubled braces print as single ones, so code 1001 appears as {1001}. The message is
            // logged here because `LoginErrorHandler` ignores it.
            Engine::Log::Info("<color=#ff0000>VelkSDK LoginError (retCode: {{{}}}, retMsg: {{{}}}).</color>", code,
                              message);
            LoginErrorHandler(code, message);
        });
    VelkSDK::onGetServerList().Set(VelkSDK::GetServerListDelegate::Bind(*this, &SDKManager::GetServerListHandler));
    VelkSDK::onInitServer().Set([this](const std::string&) { InitServerHandler(); });
    VelkSDK::onLogout().Set(VelkSDK::VoidDelegate::Bind(*this, &SDKManager::LogOutHandler));
    static const VelkSDK::ReceiveUnhandledMessageDelegate unhandled(&SDKManager::UnhandledMessageHandler);
    VelkSDK::onReceiveUnhandledMessage().Set(unhandled);
}

// The scripts get the tokens before the list is requested, since the list's arrival leads to
// `StartGame`. The request brings no callback of its own and relies on the handler installed by
// `Start`.
void SDKManager::LoginSuccessHandler(const std::string& sso, const std::string& person)
{
    tksso = sso;
    tkperson = person;
    CallScript("SetTK", sso, person);
    Engine::Log::Info("Login Success!");
    VelkSDK::GetServerList({});
}

void SDKManager::LoginErrorHandler(int retCode, const std::string&)
{
    Engine::Log::Info("call LoginError!");
    // 1001 is the one code passed on to the scripts; any other ends with the log lines.
    if (retCode == 1001)
        CallScript("OnWXNotInstalled");
}

// A filled list goes to the scripts, an empty one is handled through `loginNum`. Two empty replies
// in a row starting from 0: the first asks again and sets 1, the second gives up and returns it to
// 0.
void SDKManager::GetServerListHandler(const std::vector<VelkSDK::Server>& serverList)
{
    // The list's own text form: the servers' names in order.
    std::string names;
    for (const VelkSDK::Server& server : serverList)
        names += (names.empty() ? "" : ", ") + server.serverName;
    Engine::Log::Info("ServerList##[" + names + "]");
    if (!serverList.empty())
    {
        Engine::Log::Info("Set List!{}", serverList.size());
        const Engine::Lua::ScriptTable table = ScriptTable("SDKManager");
        // Unlike `CallScript`, a missing table or function is an error here, because the game
        // cannot start without its servers.
        if (!table)
            throw Engine::NullReferenceFailure("the script table SDKManager is missing");
        lua_State* L = Velk::VelkLua::G()->L();
        const int top = lua_gettop(L);
        table.Push(L);
        if (lua_getfield(L, -1, "SetServerList") != LUA_TFUNCTION)
        {
            // The stack is put back before throwing, so the failure leaves no stray slots for the
            // next user of the state.
            lua_settop(L, top);
            throw Engine::NullReferenceFailure("SDKManager.SetServerList is not a function");
        }
        lua_settop(L, top);
        lua_createtable(L, static_cast<int>(serverList.size()), 0);
        for (std::size_t i = 0; i < serverList.size(); ++i)
        {
            Engine::Lua::Convert<VelkSDK::Server>::Push(L, serverList[i]);
            // Lua sequences start at 1, so server 0 is stored at key 1. The store pops the value
            // and leaves the list on top.
            lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
        }
        // The reference must be taken while the list is still on the stack; the reset on the next
        // line removes it.
        const Engine::Lua::ScriptTable servers = Engine::Lua::ScriptTable::At(L, -1);
        lua_settop(L, top);
        Velk::VelkLua::CallMethod(table, "SetServerList", servers);
        Engine::Log::Info("call start!");
        // Comes after `SetServerList`, so the scripts already hold the servers when the game
        // starts.
        CallScript("StartGame");
    }
    else if (loginNum == 0)
    {
        VelkSDK::GetServerList({});
        loginNum = 1;
    }
    else
    {
        Engine::Log::Info("Get List Null!");
        loginNum = 0;
    }
}

void SDKManager::InitServerHandler()
{
    Engine::Log::Info("Init Server Success!");
    Engine::Log::Info("call login!");
    const std::string uuid = VelkSDK::GetOpenUUID();
    const std::string name = Velk::External::VelkSDKUtil::GetPackageName();
    const std::string version = Velk::External::VelkSDKUtil::GetPackageVersion();
    const std::string unionId = Velk::External::VelkSDKUtil::GetPackageMetaData("Tarnak.unionId");
    // The device data goes first, so that it is in place when `LoginGameServer` runs.
    CallScript("SetDeviceInfo", uuid, name, version, unionId);
    CallScript("LoginGameServer");
}

void SDKManager::LogOutHandler()
{
    Engine::Log::Info("call LogOut!");
    // `CallScript` tests for the table itself; this test also ties the second log line to it.
    if (ScriptTable("SDKManager"))
    {
        CallScript("SetTK", std::string(), std::string());
        Engine::Log::Info("setTkFunc null!");
    }
}

// Compares `op` with the known replies, and the first match ends the call. An unknown name falls
// through to the end without effect.
void SDKManager::UnhandledMessageHandler(const std::string& op, const Velk::JsonValue& data)
{
    if (op == "OnApplicationExit")
    {
        // The quit hook and the blank scene need a script state; quitting does not, so `Quit`
        // stands outside the condition. The hook runs before the scene change, while the current
        // scene is still there.
        if (Velk::VelkLua::G())
        {
            CallPath("SDKManager.OnApplicationQuit");
            Engine::SceneManager::LoadScene("Blank");
        }
        Engine::Application::Quit();
        return;
    }
    if (op == "ShareToQQ")
    {
        const Velk::JsonValue* result = data.Table().Find("shareRet");
        // A missing or differently typed `shareRet` throws before any callback is chosen.
        if (!result || !result->Is<std::int32_t>())
            throw Engine::InvalidCastFailure("ShareToQQ reply has no integer \"shareRet\"");
        const int code = result->As<std::int32_t>();
        // 0 reports success, 1 a cancel, and any other number, such as 2 or -1, a failure.
        CallScript(code == 0 ? "OnShareToQQSucc" : code == 1 ? "OnShareToQQCancel" : "OnShareToQQFail");
        return;
    }
    // One row describes a reply with a single value: the name it arrives under, the script
    // function to call, the member to pass and the start of its log line.
    struct OneValue
    {
        const char* op;
        const char* function;
        const char* member;
        const char* line;
    };
    static constexpr OneValue kOneValue[] = {
        {"GetQQVipUserInfo", "OnGetQQVipUserInfo", "userInfo", "SDKManaget GetQQVipUserInfo userInfo is "},
        {"CheckQQBindGroup", "OnCheckQQBindGroup", "ret", "SDKManaget CheckQQBindGroup ret is "},
        {"BindQQGroup", "OnBindQQGroupCallback", "ret", "SDKManaget QQBindGroup ret is "},
        {"JoinQQGroup", "OnJoinQQGroupCallback", "ret", "SDKManaget JoinQQGroup ret is "},
        {"UnBindQQGroup", "OnUnBindQQGroupCallback", "ret", "SDKManaget UnBindQQGroup ret is "},
        {"OnUnlockGoogleAchvSucc", "OnUnlockGoogleAchvSucc", "ret", "SDKManaget OnUnlockGoogleAchvSucc ret is "},
    };
    // For "GetQQVipUserInfo" this reads `userInfo` and passes it to `OnGetQQVipUserInfo`. A new
    // reply of this shape needs only a new row.
    for (const OneValue& entry : kOneValue)
        if (op == entry.op)
        {
            const auto value = Member(data, entry.member);
            Engine::Log::Info(std::string(entry.line) + Shown(value));
            CallScript(entry.function, value);
            return;
        }
    if (op == "OnGetMobileCodeRet" || op == "OnBindMobilephone")
    {
        const auto code = Member(data, "retCode");
        const auto message = Member(data, "retMsg");
        Engine::Log::Info("SDKManaget {} retCode is {} retMsg is {}", op, Shown(code), Shown(message));
        // The reply's name doubles as the script function's name, so renaming either one breaks
        // the link.
        CallScript(op.c_str(), code, message);
        return;
    }
    if (op == "OnGooglePlayGetPromotions" || op == "OnGooglePlayConsumePurchase")
    {
        const auto itemType = Member(data, "itemType");
        const auto originalJson = Member(data, "originalJson");
        const auto signature = Member(data, "signature");
        const auto productId = Member(data, "productId");
        // The purchase's signature and receipt stay out of the log; the script still gets them whole.
        const auto masked = [](const std::optional<std::string>& value)
        {
            // A 12-byte text is logged as "<12 characters>", an absent one as nothing.
            return value ? fmt::format("<{} characters>", value->size()) : std::string();
        };
        std::string line = "SDKManaget " + op + " itemType is " + Shown(itemType) + " originalJson is " +
                           masked(originalJson) + " signature is " + masked(signature);
        if (op == "OnGooglePlayGetPromotions")
            line += " productId is " + Shown(productId);
        Engine::Log::Info(line);
        // The scripts get all four values for both replies, in this order; `productId` is merely
        // left out of the log line for a consumed purchase.
        CallScript(op.c_str(), itemType, originalJson, signature, productId);
    }
}

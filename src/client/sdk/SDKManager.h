#pragma once

#include "client/net/JsonValue.h"
#include "client/sdk/VelkSDK.h"
#include "scene/SceneObject.h"

#include <string>
#include <vector>

/// The game's glue between the SDK bridge and the scripts: it makes the receiver object "VelkSDK", installs the
/// permanent handlers of the login, server-list, server-init, logout and other replies, and hands each result to
/// a function of the script table `SDKManager`. Main thread only.
class SDKManager
{
public:
    static SDKManager& instance();

    /// Makes the receiver object from the built-in template "VelkSDK" (an empty object when there is none).
    void Init();
    /// Replaces the reply fields' callbacks with the permanent handlers, dropping earlier one-shot callbacks.
    void Start();

    void LoginSuccessHandler(const std::string& tksso, const std::string& tkperson);
    void LoginErrorHandler(int retCode, const std::string& retMsg);
    void GetServerListHandler(const std::vector<Velk::External::VelkSDK::Server>& serverList);
    void InitServerHandler();
    void LogOutHandler();
    static void UnhandledMessageHandler(const std::string& op, const Velk::JsonValue& data);

    int loginNum = 0;
    std::string tksso;
    std::string tkperson;
    static Engine::SceneObject* m_SdkObject();
};

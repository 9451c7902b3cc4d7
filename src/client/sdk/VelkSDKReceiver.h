#pragma once

#include "client/net/JsonValue.h"
#include "java/JavaMessages.h"
#include "scene/Component.h"

#include <string>

namespace Velk::External
{

/// The component on the scene object "VelkSDK" that receives the SDK's replies: each is one JSON object whose
/// "op" picks the callback field of `VelkSDK` that it reaches. A text that is not a JSON object is ignored; a
/// reply that lacks a member it needs, or holds one of the wrong type, stops with a failure (which the engine
/// logs) and the next reply is handled as usual. Main thread only.
class VelkSDKReceiver : public Engine::Component, public Engine::JavaMessageReceiver
{
public:
    void Start() override;
    void OnJavaMessage(const std::string& method, const std::string& text) override;

    /// Handles one reply.
    static void OnMessageReceived(const std::string& message);
    /// Builds the server list from its JSON text and raises `VelkSDK::onGetServerList` with it, empty too.
    static void ParseServerList(const std::string& serverList);

    /// The conversions of reply members: the text form of a value ("True" and "False" for booleans), a 32-bit
    /// integer (a fraction to the nearest, a half to the even one; absent gives 0) and a float.
    static std::string TextOf(const JsonValue& value);
    static int IntOf(const JsonValue* value, const std::string& name);
    static float FloatOf(const JsonValue* value, const std::string& name);
};

} // namespace Velk::External

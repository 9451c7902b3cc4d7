/*
 * Feeds arbitrary bytes to the SDK receiver as one reply text, with do-nothing handlers in place
 * for the login, server list, purchase and unhandled-message callbacks.
 */
#include "base/Failure.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "scene/Player.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Any reply text: it is ignored, handled, or stops with a failure; nothing else may happen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and kept for the whole run, so later inputs share one player.
    static Engine::Player player;
    using Velk::External::VelkSDK;
    VelkSDK::onLoginSuccess().Set(
        [](const std::string&, const std::string&, const std::string&, const std::string&) {});
    VelkSDK::onLoginError().Set([](int, const std::string&) {});
    VelkSDK::onGetServerList().Set([](const std::vector<VelkSDK::Server>&) {});
    VelkSDK::onPurchaseError().Set([](int, const std::string&, const std::string&) {});
    VelkSDK::onPurchaseSuccess().Set([](float) {});
    VelkSDK::onReceiveUnhandledMessage().Set([](const std::string&, const Velk::JsonValue&) {});
    try
    {
        // The length is passed along, so zero bytes inside the input stay in the text. Only an
        // Engine::Failure is accepted as an ending; another exception type leaves this function
        // and stops the run.
        Velk::External::VelkSDKReceiver::OnMessageReceived(std::string(reinterpret_cast<const char*>(data), size));
    }
    catch (const Engine::Failure&)
    {
    }
    return 0;
}

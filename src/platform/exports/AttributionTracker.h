#pragma once

#include "scene/Component.h"

#include <map>
#include <string>

namespace Engine
{

/// Scripts' door to the install-attribution SDK, which lives in Java. Every call goes to the static method of
/// the same name on `javaClass` (set once by the host from its build settings); without Java, or without that
/// class, calls are accepted and do nothing, and queries give empty texts and false. What the scripts set here
/// (user id, currency, debug switch) is kept, so it reads back even when no SDK is there. The state is the
/// running player's. Main thread only.
class AttributionTracker : public Component
{
public:
    static const std::string& javaClass();
    static void SetJavaClass(const std::string& name);

    /// Hands the developer key and the application id to the SDK; `StartTracking` then begins tracking.
    static void Init(const std::string& devKey, const std::string& appId);
    static void StartTracking();
    /// Stops (true) or resumes (false) all tracking, for a player who opts out.
    static void StopTracking(bool stopped);
    static bool IsTrackingStopped();

    /// An in-app event with its values, as texts.
    static void LogEvent(const std::string& name, const std::map<std::string, std::string>& values);
    /// A purchase to be checked by the SDK's own validation against the store's receipt.
    static void ValidatePurchase(const std::string& productId, const std::string& price, const std::string& currency,
                                 const std::string& receipt);
    static void SetAdditionalData(const std::map<std::string, std::string>& values);
    static void AnonymizeUser(bool anonymous);
    static void SetMinTimeBetweenSessions(int seconds);

    /// The SDK's own id for this install; empty without the SDK.
    static std::string GetAttributionId();

    static const std::string& customerUserId();
    static void SetCustomerUserId(const std::string& id);
    static const std::string& currencyCode();
    static void SetCurrencyCode(const std::string& code);
    static bool isDebug();
    static void SetIsDebug(bool debug);
};

} // namespace Engine

/*
 * Forwards attribution calls to static methods of a Java class whose name is set at run time. Each
 * call looks the class up again from the stored name; with no name the handle is empty and the
 * call goes nowhere. The user id, currency, debug and stopped flags are also kept here, so reading
 * them never needs the SDK.
 */
#include "exports/AttributionTracker.h"

#include "base/Services.h"
#include "java/JavaObject.h"

namespace Engine
{
namespace
{
struct Settings
{
    std::string javaClass;
    std::string customerUserId;
    std::string currencyCode;
    bool debug = false;
    bool stopped = false;
};

Settings& State()
{
    return Service<Settings>();
}

/// The SDK's class, or an empty handle, on which every call is a no-op.
JavaObject Sdk()
{
    const std::string& name = State().javaClass;
    return name.empty() ? JavaObject() : JavaObject::ForClass(name);
}

// Returns the empty handle when the map can't be created, and then skips filling it.
JavaObject HashMapOf(const std::map<std::string, std::string>& values)
{
    JavaObject map = JavaObject::New("java.util.HashMap");
    if (map)
        for (const auto& [key, value] : values)
            map.Call<JavaObject>("put", {key, value});
    return map;
}
} // namespace

const std::string& AttributionTracker::javaClass()
{
    return State().javaClass;
}

// Only stores the name. Set it before the other calls: values recorded earlier are not sent again
// when it changes.
void AttributionTracker::SetJavaClass(const std::string& name)
{
    State().javaClass = name;
}

void AttributionTracker::Init(const std::string& devKey, const std::string& appId)
{
    Sdk().CallStatic("init", {devKey, appId});
}

// Leaves the stored stopped flag alone; only StopTracking changes it.
void AttributionTracker::StartTracking()
{
    Sdk().CallStatic("start");
}

// The argument is passed through, so false clears the flag and is sent to the SDK as well.
void AttributionTracker::StopTracking(bool stopped)
{
    State().stopped = stopped;
    Sdk().CallStatic("stop", {stopped});
}

bool AttributionTracker::IsTrackingStopped()
{
    return State().stopped;
}

void AttributionTracker::LogEvent(const std::string& name, const std::map<std::string, std::string>& values)
{
    // Checking the handle first avoids building a Java map that nobody would receive.
    if (const JavaObject sdk = Sdk())
        sdk.CallStatic("logEvent", {name, HashMapOf(values)});
}

void AttributionTracker::ValidatePurchase(const std::string& productId, const std::string& price,
                                          const std::string& currency, const std::string& receipt)
{
    Sdk().CallStatic("validatePurchase", {productId, price, currency, receipt});
}

void AttributionTracker::SetAdditionalData(const std::map<std::string, std::string>& values)
{
    if (const JavaObject sdk = Sdk())
        sdk.CallStatic("setAdditionalData", {HashMapOf(values)});
}

void AttributionTracker::AnonymizeUser(bool anonymous)
{
    Sdk().CallStatic("anonymizeUser", {anonymous});
}

void AttributionTracker::SetMinTimeBetweenSessions(int seconds)
{
    // Java's int is 32 bits wide, so the argument is given exactly that type.
    Sdk().CallStatic("setMinTimeBetweenSessions", {static_cast<std::int32_t>(seconds)});
}

std::string AttributionTracker::GetAttributionId()
{
    return Sdk().CallStatic<std::string>("getAttributionId");
}

const std::string& AttributionTracker::customerUserId()
{
    return State().customerUserId;
}

void AttributionTracker::SetCustomerUserId(const std::string& id)
{
    // Recorded whether or not there is an SDK, so the getter returns the latest id either way; the
    // currency code and debug flag work the same.
    State().customerUserId = id;
    Sdk().CallStatic("setCustomerUserId", {id});
}

const std::string& AttributionTracker::currencyCode()
{
    return State().currencyCode;
}

void AttributionTracker::SetCurrencyCode(const std::string& code)
{
    State().currencyCode = code;
    Sdk().CallStatic("setCurrencyCode", {code});
}

bool AttributionTracker::isDebug()
{
    return State().debug;
}

void AttributionTracker::SetIsDebug(bool debug)
{
    State().debug = debug;
    Sdk().CallStatic("setDebugLog", {debug});
}

} // namespace Engine

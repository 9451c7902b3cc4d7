/*
 * Registers the attribution tracker with the Lua state, tying script names to its C++ functions.
 */
#include "exports/AttributionBindings.h"

#include "exports/AttributionTracker.h"
#include "lua/Class.h"

namespace Engine::Exports
{

// The quoted names are what scripts use, so renaming a C++ function leaves scripts working as long
// as its string stays the same. Each property takes its getter first, then its setter. The Java
// class name isn't bound here.
void BindAttributionTracker(Lua::State& state)
{
    using A = AttributionTracker;
    Lua::Class<A, Component>(state, "AttributionTracker")
        .Method("Init", &A::Init)
        .Method("StartTracking", &A::StartTracking)
        .Method("StopTracking", &A::StopTracking)
        .Method("IsTrackingStopped", &A::IsTrackingStopped)
        .Method("LogEvent", &A::LogEvent)
        .Method("ValidatePurchase", &A::ValidatePurchase)
        .Method("SetAdditionalData", &A::SetAdditionalData)
        .Method("AnonymizeUser", &A::AnonymizeUser)
        .Method("SetMinTimeBetweenSessions", &A::SetMinTimeBetweenSessions)
        .Method("GetAttributionId", &A::GetAttributionId)
        .Property("customerUserId", &A::customerUserId, &A::SetCustomerUserId)
        .Property("currencyCode", &A::currencyCode, &A::SetCurrencyCode)
        .Property("isDebug", &A::isDebug, &A::SetIsDebug);
}

} // namespace Engine::Exports

/*
 * Starts the attribution SDK through static Java calls, in the order init, then start.
 */
#include "client/app/Attribution.h"

#include "client/app/BuildSettings.h"
#include "java/JavaObject.h"

namespace Zorbel
{

bool Attribution::Start(const std::string& appId)
{
    const Engine::JavaObject tracker = Engine::JavaObject::ForClass(Velk::BuildSettings::AttributionClass);
    if (!tracker)
        return false;
    tracker.CallStatic("init", {std::string(Velk::BuildSettings::AttributionKey), appId});
    tracker.CallStatic("start");
    // True means that the class was found; the outcome of the two calls is not looked at.
    return true;
}

} // namespace Zorbel

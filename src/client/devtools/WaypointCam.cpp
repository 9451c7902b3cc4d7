/*
 * Collects the transforms at and below an object into a waypoint list held as a service rather
 * than in the component, so readers need no `WaypointCam` of their own.
 */
#include "client/devtools/WaypointCam.h"

#include "base/Services.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

namespace
{
struct WaypointState
{
    std::vector<Engine::Handle<Engine::Transform>> waypoints;
};
} // namespace

std::vector<Engine::Handle<Engine::Transform>>& WaypointCam::waypoints()
{
    return Engine::Service<WaypointState>().waypoints;
}

void WaypointCam::Describe(Engine::Fields<WaypointCam>& fields)
{
    fields.Add("WaypointsColor", &WaypointCam::WaypointsColor);
    fields.Add("draw", &WaypointCam::draw);
}

void WaypointCam::Awake()
{
    std::vector<Engine::Handle<Engine::Transform>> path;
    for (Engine::Transform* transform : sceneObject().GetComponentsInChildren<Engine::Transform>(true))
        path.emplace_back(transform);
    // Replaces the whole list, so paths never mix: the last to wake wins.
    waypoints() = std::move(path);
}

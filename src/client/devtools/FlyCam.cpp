#include "client/devtools/FlyCam.h"

#include "client/devtools/WaypointCam.h"
#include "scene/Time.h"
#include "scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace
{
/// The rotation that looks along `direction`, or none when there is no direction to look along.
bool LookRotation(glm::vec3 direction, glm::quat& rotation)
{
    if (glm::dot(direction, direction) < 1e-12f)
        return false;
    direction = glm::normalize(direction);
    // Straight up or down the usual up cannot serve; any other does.
    const glm::vec3 up = std::abs(direction.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    rotation = glm::quatLookAtLH(direction, up);
    return true;
}
} // namespace

void FlyCam::Describe(Engine::Fields<FlyCam>& fields)
{
    fields.Add("currentWaypoint", &FlyCam::currentWaypoint);
    fields.Add("rotateSpeed", &FlyCam::rotateSpeed);
    fields.Add("moveSpeed", &FlyCam::moveSpeed);
    fields.Add("magnitudeMax", &FlyCam::magnitudeMax);
}

void FlyCam::Update()
{
    const auto& waypoints = WaypointCam::waypoints();
    if (waypoints.empty())
        return;
    const int count = static_cast<int>(waypoints.size());
    // A stored or scripted index may lie anywhere; it is brought into the path first.
    currentWaypoint = ((currentWaypoint % count) + count) % count;
    const Engine::Transform* waypoint = waypoints[static_cast<std::size_t>(currentWaypoint)].TryGet();
    if (!waypoint)
    {
        currentWaypoint = (currentWaypoint + 1) % count;
        return;
    }
    Engine::Transform& self = transform();
    const glm::vec3 target = waypoint->position();
    const float delta = Engine::Time::deltaTime();
    glm::quat look;
    if (LookRotation(target - self.position(), look))
        self.SetRotation(glm::slerp(self.rotation(), look, std::clamp(delta * rotateSpeed, 0.0f, 1.0f)));
    self.SetPosition(self.position() + self.forward() * (moveSpeed * delta));
    if (glm::length(self.InverseTransformPoint(target)) < magnitudeMax)
        currentWaypoint = (currentWaypoint + 1) % count;
}

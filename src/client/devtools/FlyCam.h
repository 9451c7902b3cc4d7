#pragma once

#include "scene/Component.h"
#include "scene/Fields.h"

/// Flies its object along the waypoints of `WaypointCam`: each frame it turns towards the current waypoint by
/// `rotateSpeed` and moves forward by `moveSpeed` per second; nearer than `magnitudeMax` to the waypoint it goes
/// on to the next, after the last to the first. Waypoints that ended are passed over. Main thread only.
class FlyCam : public Engine::Component
{
public:
    int currentWaypoint = 0;
    float rotateSpeed = 1;
    float moveSpeed = 10;
    float magnitudeMax = 10;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    /// Stored fields: "currentWaypoint", "rotateSpeed", "moveSpeed", "magnitudeMax".
    static void Describe(Engine::Fields<FlyCam>& fields);
};

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{
class Transform;
}

/// Marks a flight path for `FlyCam`: when it wakes, its object and every object below it become the waypoints, its
/// own first, in tree order. The waypoints are shared by every camera of the running player. `WaypointsColor` and
/// `draw` say how an editor shows them. Main thread only.
class WaypointCam : public Engine::Component
{
public:
    glm::vec4 WaypointsColor{1, 0, 0, 1};
    bool draw = true;

    /// The waypoints of the last path that woke; an ended one reads as missing.
    static std::vector<Engine::Handle<Engine::Transform>>& waypoints();

    void Awake() override;

    /// Stored fields: "WaypointsColor", "draw".
    static void Describe(Engine::Fields<WaypointCam>& fields);
};

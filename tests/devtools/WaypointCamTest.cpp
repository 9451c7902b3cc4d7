/*
 * Flies a camera along waypoints and checks which one it heads for, when it goes on to the next
 * and what it does when waypoints are gone. WaypointCam fills a static list from the path object,
 * and FlyCam follows that list by its index currentWaypoint. The list belongs to the class, so a
 * test that changes it changes the route of a camera already in flight.
 */
#include "client/devtools/WaypointCam.h"

#include "client/ClientTypes.h"
#include "client/devtools/FlyCam.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace
{
class WaypointCamTest : public Testing::PlayerFixture
{
protected:
    Engine::SceneObject& path = Engine::SceneObject::Create("Path");
    Engine::SceneObject& camera = Engine::SceneObject::Create("Camera");
    FlyCam* fly = nullptr;

    WaypointCamTest()
    {
        Velk::RegisterClientTypes();
        // The path object stays at the origin and counts as a waypoint too, so the route is (0, 0,
        // 0), (0, 0, 60), (60, 0, 60).
        for (const glm::vec3 at : {glm::vec3(0, 0, 60), glm::vec3(60, 0, 60)})
            Engine::SceneObject::Create("Point", &path.transform()).transform().SetPosition(at);
        // Added once both points hang below the path object, so that they can be collected.
        path.AddComponent<WaypointCam>();
        camera.transform().SetPosition({0, 0, -40});
        fly = &camera.AddComponent<FlyCam>();
        fly->rotateSpeed = 8;
    }

    /// The waypoints visited in order over `frames` frames, the first included.
    std::vector<int> Visits(int frames)
    {
        // Starting with the current index means that back has an element to compare with from the
        // first frame.
        std::vector<int> visits{fly->currentWaypoint};
        for (int i = 0; i < frames; ++i)
        {
            Frame();
            if (fly->currentWaypoint != visits.back())
                visits.push_back(fly->currentWaypoint);
        }
        return visits;
    }
};
} // namespace

TEST_F(WaypointCamTest, TheWaypointsAreThePathObjectAndEveryObjectBelowItOwnFirst)
{
    const auto& waypoints = WaypointCam::waypoints();
    ASSERT_EQ(waypoints.size(), 3u);
    EXPECT_EQ(waypoints[0].TryGet(), &path.transform());
    EXPECT_EQ(waypoints[2]->position(), glm::vec3(60, 0, 60));
}

TEST_F(WaypointCamTest, TheCameraFliesToEachWaypointInTurnAndStartsOver)
{
    // 40 seconds at 60 frames a second, time for one round and the return to waypoint 0.
    const std::vector<int> visits = Visits(60 * 40);
    ASSERT_GE(visits.size(), 4u);
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(WaypointCamTest, TheCameraGoesOnOnlyWhenNearTheWaypoint)
{
    std::vector<float> distances;
    for (int i = 0; i < 60 * 10 && fly->currentWaypoint == 0; ++i)
    {
        // Waypoint 0 lies at the origin, so the length of the camera's position is its distance.
        // The first reading comes before any frame and is 40.
        distances.push_back(glm::length(camera.transform().position()));
        Frame();
    }
    ASSERT_EQ(fly->currentWaypoint, 1);
    EXPECT_GT(distances.front(), 39.0f);
    // The frame that changes the index may also move the camera, so one unit is allowed on top of
    // 10.
    EXPECT_LT(glm::length(camera.transform().position()), 10.0f + 1.0f);
}

TEST_F(WaypointCamTest, EndedWaypointsArePassedOverAndAnEmptyPathLeavesTheCameraAlone)
{
    // Child 0 is waypoint 1. Its entry stays in the list, so reaching index 2 shows that the
    // camera passes over an ended waypoint instead of stopping at it.
    path.transform().GetChild(0).sceneObject().DestroyImmediate();
    std::vector<int> visits = Visits(60 * 20);
    EXPECT_TRUE(std::find(visits.begin(), visits.end(), 2) != visits.end());

    WaypointCam::waypoints().clear();
    const glm::vec3 at = camera.transform().position();
    Frames(10);
    EXPECT_EQ(camera.transform().position(), at);
}

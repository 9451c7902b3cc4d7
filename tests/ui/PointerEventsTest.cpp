/*
 * Drives the event system with simulated mouse and touch input and checks which objects hear which
 * events, in which order. Recorders write every event they receive to a shared journal as object
 * name and event name; a test moves the pointer or presses, runs a frame so that the input is
 * processed, and takes the journal. The later tests look at the raycasts beneath this: how hits
 * are ordered, what a camera canvas reports and which graphics are passed over. Input set without
 * a following frame has no effect on the journal yet.
 */
#include "UiEventsFixture.h"
#include "scene/World.h"
#include "ui/CanvasGroup.h"
#include "ui/PointerInputModule.h"

#include <functional>

namespace Testing
{
namespace
{
using Journal = std::vector<std::string>;

class PointerEventsTest : public UiEventsFixture
{
protected:
    // Two boxes side by side: A from (10,10) to (40,40), B from (60,10) to (90,40).
    EventRecorder& a = AddRecorded("A", {10, 10}, {40, 40});
    EventRecorder& b = AddRecorded("B", {60, 10}, {90, 40});
};

// One pass of the mouse from press to release, with the journal it must leave. A path of a single
// point is a press and release on the spot.
struct Story
{
    const char* name;
    std::function<void()> setUp;
    std::vector<glm::vec2> path; // pressed at the first point, moved through the rest, released at the last
    Journal expected;
};

// The drag threshold decides between the stories. Moving from (25, 25) to (30, 28) covers about
// 5.8 pixels, under the threshold of 10, and stays a click; moving to (50, 25) covers 25 and
// starts a drag. A click needs the release to be over the pressed box, which is why dragging back
// onto A gives both a click and a drop, while ending over B gives only the drop.
TEST_F(PointerEventsTest, PressesClicksAndDragsArriveInOrder)
{
    const std::vector<Story> stories{
        {"click", nullptr, {{25, 25}}, {"A.enter", "A.down", "A.potentialDrag", "A.up", "A.click"}},
        {"small move stays a click",
         nullptr,
         {{25, 25}, {30, 28}},
         {"A.enter", "A.down", "A.potentialDrag", "A.up", "A.click"}},
        {"released beside it without a drag",
         [this] { events.pixelDragThreshold = 1000; },
         {{25, 25}, {50, 25}},
         {"A.enter", "A.down", "A.potentialDrag", "A.exit", "A.up"}},
        {"drag and drop",
         nullptr,
         {{25, 25}, {50, 25}, {75, 25}},
         {"A.enter", "A.down", "A.potentialDrag", "A.exit", "A.beginDrag", "A.drag", "B.enter", "A.drag", "A.up",
          "B.drop", "A.endDrag"}},
        {"dragged back onto itself",
         nullptr,
         {{25, 25}, {50, 25}, {25, 25}},
         {"A.enter", "A.down", "A.potentialDrag", "A.exit", "A.beginDrag", "A.drag", "A.enter", "A.drag", "A.up",
          "A.click", "A.drop", "A.endDrag"}},
    };
    for (const Story& story : stories)
    {
        SCOPED_TRACE(story.name);
        // Restored for each story before its setUp runs, because one of them raises the threshold
        // to 1000 and the event system is shared by all.
        events.pixelDragThreshold = 10;
        if (story.setUp)
            story.setUp();
        // The pointer arrives a frame before the press, so that entering is recorded ahead of the
        // press.
        MoveTo(story.path.front());
        Frame();
        Press();
        Frame();
        for (std::size_t i = 1; i < story.path.size(); ++i)
        {
            // Every point gets its own frame; two moves within one frame would be seen as a single
            // jump and lose the events in between.
            MoveTo(story.path[i]);
            Frame();
        }
        Release();
        Frame();
        EXPECT_EQ(TakeJournal(), story.expected);
        // Leave the boxes, so that the next story starts from nothing under the pointer.
        MoveTo({50, 80});
        Frame();
        // Throws away what leaving the boxes recorded, which belongs to no story.
        TakeJournal();
    }
}

// The pointer stays on A throughout, so only the time between presses changes the count: 1 for the
// first, 2 for one that follows at once, and 1 again after half a second.
TEST_F(PointerEventsTest, QuickSecondPressCountsAsDoubleClick)
{
    Click(Centre(a));
    EXPECT_EQ(a.lastClickCount, 1);
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(a.lastClickCount, 2);
    Advance(0.5);
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(a.lastClickCount, 1) << "a press after the double-click time starts counting again";
}

// No button is involved. The first frame brings the pointer over B, and the wheel movement in the
// second goes to whatever is found there.
TEST_F(PointerEventsTest, WheelScrollsWhatIsUnderTheMouse)
{
    MoveTo(Centre(b));
    Frame();
    input.Scroll({0, 1});
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"B.enter", "B.scroll"}));
}

// A finger does not hover, so the enter comes in the same frame as the press and the exit follows
// the click once the finger lifts.
TEST_F(PointerEventsTest, TouchEntersAtThePressAndLeavesWithTheFinger)
{
    input.TouchDown(0, Centre(b));
    Frame();
    input.TouchUp(0, Centre(b));
    Frame();
    EXPECT_EQ(TakeJournal(), (Journal{"B.enter", "B.down", "B.potentialDrag", "B.up", "B.click", "B.exit"}));
    // The finger's pointer data is dropped on release; the mouse's, read under -1 further down, is
    // there without any press.
    EXPECT_FALSE(events.sceneObject().GetComponent<Engine::PointerInputModule>()->GetPointerData(0));
}

// Entering goes from the innermost object outwards and stops at the first parent already under the
// pointer; leaving works the same way. C1 covers (10, 10) to (40, 40) on the screen and C2 (60,
// 10) to (90, 40), both inside P, so moving between them says nothing to P.
TEST_F(UiEventsFixture, EnterAndExitSkipTheParentsThatStayUnderThePointer)
{
    // A parent box with two children inside; the children are measured from the parent's corner.
    EventRecorder& parent = AddRecorded("P", {10, 10}, {90, 90});
    AddRecorded("C1", {0, 0}, {30, 30}, &parent.sceneObject());
    AddRecorded("C2", {50, 0}, {80, 30}, &parent.sceneObject());
    struct Step
    {
        glm::vec2 at;
        Journal expected;
    };
    // The steps depend on their order, since each starts where the one before left the pointer. At
    // (50, 70) only P is under it, so C2 is left and nothing is entered.
    const std::vector<Step> steps{
        {{25, 25}, {"C1.enter", "P.enter"}},
        {{75, 25}, {"C1.exit", "C2.enter"}},
        {{50, 70}, {"C2.exit"}},
        {{25, 25}, {"C1.enter"}},
        {{95, 95}, {"C1.exit", "P.exit"}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "at " << step.at.x << "," << step.at.y);
        MoveTo(step.at);
        Frame();
        EXPECT_EQ(TakeJournal(), step.expected);
    }
}

// An event is sent to both recorders on C, one after the other, so destroying C inside the first
// handler must keep the second from hearing it. Destruction put off to the end of the frame lets
// the whole press finish, potentialDrag included, but nothing of the release arrives.
TEST_F(UiEventsFixture, HandlersMayDestroyObjectsWhileTheEventIsSent)
{
    struct Case
    {
        const char* name;
        const char* trigger; // the event whose handler destroys
        bool parentGoes;     // it destroys the parent, else its own object
        bool immediate;      // at once, else at the end of the frame
        Journal expected;
    };
    // C carries two recorders; the first one destroys. Nothing is sent to what has gone, and the objects that
    // stay under the pointer see no exit for it.
    const std::vector<Case> cases{
        {"own object at once on down", "down", false, true, {"C.enter", "C.enter", "P.enter", "C.down"}},
        {"own object at the frame's end on down",
         "down",
         false,
         false,
         {"C.enter", "C.enter", "P.enter", "C.down", "C.down", "C.potentialDrag", "C.potentialDrag"}},
        {"parent at once on the child's enter", "enter", true, true, {"C.enter"}},
        {"own object at once on click",
         "click",
         false,
         true,
         {"C.enter", "C.enter", "P.enter", "C.down", "C.down", "C.potentialDrag", "C.potentialDrag", "C.up", "C.up",
          "C.click"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EventRecorder& parent = AddRecorded("P", {10, 10}, {90, 90});
        // The handles tell whether an object still exists. The plain references to the recorders
        // must not be used after the click, since their objects may be gone by then.
        const Engine::Handle<Engine::SceneObject> parentObject(&parent.sceneObject());
        EventRecorder& first = AddRecorded("C", {10, 10}, {40, 40}, &parent.sceneObject());
        // This recorder is added directly, so it has to be given the shared journal here.
        first.sceneObject().AddComponent<EventRecorder>().journal = &journal;
        const Engine::Handle<Engine::SceneObject> victim(test.parentGoes ? &parent.sceneObject()
                                                                         : &first.sceneObject());
        // The victim is captured as a handle by value, so the handler can ask whether the object
        // still exists before destroying it.
        first.react = [&test, victim](const std::string& event)
        {
            if (event != test.trigger || !victim)
                return;
            if (test.immediate)
                Engine::DestroyImmediate(victim.TryGet());
            else
                Engine::Destroy(victim.TryGet());
        };
        // C lies at (20, 20) to (50, 50) on the screen, being measured from P's corner, so this
        // point hits C with P behind it.
        Click({35, 35});
        EXPECT_EQ(TakeJournal(), test.expected);
        EXPECT_FALSE(victim);

        // What is left goes on working: the parent, when it stayed, hears the pointer leave.
        MoveTo({95, 95});
        Frame();
        EXPECT_EQ(TakeJournal(), parentObject ? Journal{"P.exit"} : Journal{});
        // Only a surviving parent needs removing; in the case that destroys P it is already gone,
        // and C with it.
        if (parentObject)
            Engine::DestroyImmediate(parentObject.TryGet());
        Frame();
    }
}

// The canvas with the higher sorting order comes first as a whole; within one canvas the image
// drawn later comes first. second.aside does not reach (50, 50) and must be missing from the list.
TEST_F(UiEventsFixture, RaycastAllOrdersCanvasesBySortingOrderThenDrawingOrder)
{
    // A second overlay canvas over the first; both have a box under (50, 50), the second has two.
    auto& secondObject = Engine::SceneObject::Create("Second");
    secondObject.UseRectTransform();
    auto& second = secondObject.AddComponent<Engine::Canvas>();
    secondObject.AddComponent<Engine::GraphicRaycaster>();
    // This test runs no frame of its own, so the new canvas is placed by an explicit call.
    second.UpdatePlacement();
    AddImage("first.box", 0xFF0000FFu, {20, 20}, {80, 80});
    AddImage("second.back", 0x00FF00FFu, {30, 30}, {70, 70}, &secondObject);
    AddImage("second.front", 0x0000FFFFu, {40, 40}, {60, 60}, &secondObject);
    AddImage("second.aside", 0x0000FFFFu, {0, 0}, {10, 10}, &secondObject);

    struct Case
    {
        int firstOrder;
        int secondOrder;
        Journal expected;
    };
    // The middle case puts the first canvas on top although it was created earlier, and the
    // negative pair shows that only the comparison matters: -2 is above -3.
    const std::vector<Case> cases{
        {0, 5, {"second.front", "second.back", "first.box"}},
        {5, 0, {"first.box", "second.front", "second.back"}},
        {-3, -2, {"second.front", "second.back", "first.box"}},
    };
    for (const Case& test : cases)
    {
        canvas.sortingOrder = test.firstOrder;
        second.sortingOrder = test.secondOrder;
        auto data = std::make_shared<Engine::PointerEventData>(&events);
        data->position = {50, 50};
        std::vector<Engine::RaycastResult> hits;
        events.RaycastAll(*data, hits);
        Journal names;
        for (const auto& hit : hits)
            names.push_back(hit.gameObject->name());
        EXPECT_EQ(names, test.expected) << "sorting orders " << test.firstOrder << " and " << test.secondOrder;
    }
}

// The same canvas is switched from overlay to a plane 20 units in front of a camera. Screen points
// must still find the image where it was laid out, and the hit must carry a real distance and
// position in the world.
TEST_F(UiEventsFixture, CameraCanvasIsHitThroughItsCamera)
{
    Engine::Camera& camera = AddCamera();
    canvas.renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &camera;
    canvas.planeDistance = 20;
    // Called after the mode, camera and plane distance are set, since the placement is worked out
    // from them.
    canvas.UpdatePlacement();
    AddImage("middle", 0xFFFFFFFFu, {40, 40}, {60, 60});
    ASSERT_EQ(raycaster.eventCamera(), &camera);

    struct Case
    {
        glm::vec2 at;
        const char* hit;
    };
    // (45, 58) is inside the image's 40 to 60 on both axes but off its centre, which would reveal
    // a wrong scale or offset; (30, 50) misses it, marked by a null name.
    for (const Case& test : std::vector<Case>{{{50, 50}, "middle"}, {{45, 58}, "middle"}, {{30, 50}, nullptr}})
    {
        auto data = std::make_shared<Engine::PointerEventData>(&events);
        data->position = test.at;
        std::vector<Engine::RaycastResult> hits;
        events.RaycastAll(*data, hits);
        if (!test.hit)
        {
            EXPECT_TRUE(hits.empty()) << test.at.x << "," << test.at.y;
            continue;
        }
        // Fatal, because the lines below read the first hit.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].gameObject->name(), test.hit);
        // Measured from the camera's near plane to the canvas's plane.
        EXPECT_NEAR(hits[0].distance, canvas.planeDistance - camera.nearClipPlane, 1e-3f);
        EXPECT_NEAR(hits[0].worldPosition.z, camera.transform().position().z + canvas.planeDistance, 1e-3f);
    }
}

// The cover has exactly the rectangle of the image under it and is added later, so it wins unless
// the change makes the raycast pass it over. The first case changes nothing and proves that.
TEST_F(UiEventsFixture, RaycastSkipsWhatDoesNotTakeThePointer)
{
    AddImage("under", 0xFFFFFFFFu, {20, 20}, {80, 80});
    struct Case
    {
        const char* name;
        std::function<void(Engine::Image&)> change;
        const char* top;
    };
    const std::vector<Case> cases{
        {"the later image is on top", [](Engine::Image&) {}, "cover"},
        {"not a raycast target", [](Engine::Image& cover) { cover.SetRaycastTarget(false); }, "under"},
        {"in a group that lets the pointer through",
         [](Engine::Image& cover) { cover.sceneObject().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false); },
         "under"},
        {"disabled", [](Engine::Image& cover) { cover.SetEnabled(false); }, "under"},
        {"turned away",
         [](Engine::Image& cover) { cover.transform().SetLocalRotation(glm::quat(glm::vec3(0, 3.14159f, 0))); },
         "under"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Engine::Image& cover = AddImage("cover", 0xFFFFFFFFu, {20, 20}, {80, 80});
        test.change(cover);
        // The position is the same in every round, so the result relies on the frame casting again
        // even when the mouse has not moved.
        MoveTo({50, 50});
        Frame();
        // The mouse's left button data is kept under the id -1, while fingers use their own
        // numbers from 0.
        const auto data = events.sceneObject().GetComponent<Engine::PointerInputModule>()->GetPointerData(-1);
        ASSERT_TRUE(data);
        ASSERT_TRUE(data->pointerCurrentRaycast.isValid());
        EXPECT_EQ(data->pointerCurrentRaycast.gameObject->name(), test.top);
        // Only the cover is removed; the image under it stays for all the cases.
        Engine::DestroyImmediate(&cover.sceneObject());
    }
}

} // namespace
} // namespace Testing

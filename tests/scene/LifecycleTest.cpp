/*
 * Runs scene objects through whole frames and compares the callbacks they received with the exact
 * order expected. Recorders attached through Record append to one string in the fixture, so
 * callbacks from several objects and components form a single sequence. The inherited fixture
 * supplies Frame and Frames to advance the loop, the player for notifications, and the log, where
 * expected failures are announced before the frame that causes them. Clearing the string between
 * phases limits the next comparison to what came since, and handles held across a destruction show
 * when the object counts as gone.
 */
#include "Recorder.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"

using Engine::Handle;
using Engine::SceneObject;
using Testing::Record;

namespace
{
class Lifecycle : public Testing::PlayerFixture
{
protected:
    // Recorders hold a reference to this string. GoogleTest builds a new fixture for each test, so
    // it starts empty.
    std::string trace;
};

// Overrides Update but not PerFrameSteps, so its counter moves only if the loop calls a step that
// was not declared.
struct Idle : Engine::Component
{
    // Update dereferences this without a check, so it has to be set before the first frame.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

struct Faulty : Engine::Component
{
    // Without this declaration the loop would pass the component by, as it does Idle, and the
    // throw would never happen.
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override { throw Engine::InvalidOperationFailure("faulty step"); }
};
} // namespace

TEST_F(Lifecycle, CallbacksComeInOrderThroughTheFrameLoop)
{
    SceneObject& object = SceneObject::Create("Hero");
    Record(object, trace);
    // An active object wakes its new component inside Record, before any frame. Start waits for
    // the first frame.
    EXPECT_EQ(trace, "Awake OnEnable ");
    Frame();
    EXPECT_EQ(trace, "Awake OnEnable Start Update LateUpdate ");

    trace.clear();
    object.SetActive(false);
    Frame();
    object.SetActive(true);
    Frame();
    // The frame spent inactive leaves nothing between OnDisable and OnEnable, and neither Awake
    // nor Start comes a second time.
    EXPECT_EQ(trace, "OnDisable OnEnable Update LateUpdate ");

    trace.clear();
    Engine::Destroy(&object);
    EXPECT_EQ(trace, "");
    // Made after the destroy request and still valid, since the request only takes effect at the
    // end of the frame.
    Handle<SceneObject> handle(object);
    EXPECT_TRUE(handle);
    Frame(); // destruction happens at the end of the frame, after the object's last steps
    EXPECT_EQ(trace, "Update LateUpdate OnDisable OnDestroy ");
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, AnInactiveObjectWakesWhenFirstActivated)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    Record(child, trace);
    // A second recorder on the same object, labelled to tell the two apart. It is switched off
    // before the object has ever been active.
    auto& disabled = Record(child, trace, "off");
    disabled.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    // Awake follows the object's activation and reaches the disabled recorder too, while OnEnable
    // needs the component itself to be enabled.
    EXPECT_EQ(trace, "Awake OnEnable off.Awake ");
    Handle<SceneObject> destroyed(child);
    child.DestroyImmediate(); // an immediate end: no Start, and OnDestroy also for the woken but disabled one
    // The disabled recorder gets no OnDisable because it never had an OnEnable to pair with.
    EXPECT_EQ(trace, "Awake OnEnable off.Awake OnDisable OnDestroy off.OnDestroy ");
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(parent.childCount(), 0u);
    Frame();
}

TEST_F(Lifecycle, ACallbackMayDestroyItsOwnObjectAndItsNeighbours)
{
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    auto& killer = Record(first, trace, "first");
    Record(second, trace, "second");
    Frame();
    trace.clear();
    // Runs inside first's own Update, just after that call is noted. The component being executed
    // therefore belongs to an object that is already destroyed when the lambda returns.
    killer.onUpdate = [&]
    {
        first.DestroyImmediate();
        Engine::DestroyImmediate(&second);
    };
    Frame(); // neither runs a later step this frame; memory stays valid until the frame ends
    // There is no second.Update, as second was destroyed before its turn, and no LateUpdate from
    // either object.
    EXPECT_EQ(trace, "first.Update first.OnDisable first.OnDestroy second.OnDisable second.OnDestroy ");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(Lifecycle, OnlyComponentsWithAStepAreVisitedAndAFailingStepHarmsNoOther)
{
    SceneObject& object = SceneObject::Create("Mixed");
    int idleUpdates = 0;
    object.AddComponent<Idle>().updates = &idleUpdates;
    object.AddComponent<Faulty>();
    Record(object, trace);
    // Announced twice because two frames run: a component that threw is called again in the next
    // frame.
    log.Expect("faulty step");
    log.Expect("faulty step");
    Frames(2);
    EXPECT_EQ(idleUpdates, 0);
    // The recorder was added after Faulty, so a throw that ended the whole pass would cost it its
    // Update.
    EXPECT_EQ(trace, "Awake OnEnable Start Update LateUpdate Update LateUpdate ");
}

TEST_F(Lifecycle, ADestroyedComponentLeavesItsObjectWorking)
{
    SceneObject& object = SceneObject::Create("Host");
    auto& gone = Record(object, trace, "gone");
    Record(object, trace, "kept");
    Frame();
    trace.clear();
    Handle<Engine::Component> handle(gone);
    Engine::Destroy(&gone);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponents<Testing::Recorder>().size(), 1u);
    // Drops what the frame of the destruction wrote, so that the next frame alone shows who is
    // still being called.
    trace.clear();
    Frame();
    EXPECT_EQ(trace, "kept.Update kept.LateUpdate ");
    // The immediate form reports the refusal to its caller by throwing. The deferred form, in the
    // next test, can only log it.
    EXPECT_THROW(object.transform().DestroyImmediate(), Engine::InvalidOperationFailure);
}

TEST_F(Lifecycle, ARefusedDestroyRequestIsLoggedAndTheRestOfTheFrameGoesOn)
{
    SceneObject& object = SceneObject::Create("Host");
    SceneObject& other = SceneObject::Create("Other");
    Handle<SceneObject> otherHandle(other);
    // Queued ahead of the valid request, so a refusal that stopped the queue would leave the other
    // object alive.
    Engine::Destroy(&object.transform());
    Engine::Destroy(&other);
    log.Expect("a transform can only be destroyed with its scene object");
    Frame();
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(&object.transform().sceneObject(), &object);
    Frame();
}

TEST_F(Lifecycle, NotificationsReachEveryUsableComponentOnce)
{
    SceneObject& awake = SceneObject::Create("Awake");
    SceneObject& asleep = SceneObject::Create("Asleep");
    Record(awake, trace, "a");
    Record(asleep, trace, "b");
    asleep.SetActive(false);
    trace.clear();
    player.NotifyPause(true);
    player.NotifyFocus(false);
    player.NotifyQuit();
    player.NotifyQuit();
    // The inactive object hears nothing, and the second NotifyQuit adds no second entry.
    EXPECT_EQ(trace, "a.Pause a.Blur a.Quit ");
}

TEST_F(Lifecycle, KeptObjectsSurviveASingleSceneLoad)
{
    SceneObject& kept = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &kept.transform());
    SceneObject& lost = SceneObject::Create("Scenery");
    // Called on the root only. The recorder sits on the child, so the test shows that the whole
    // subtree is kept.
    kept.DontDestroyOnLoad();
    Record(child, trace, "kept");
    Record(lost, trace, "lost");
    trace.clear();
    Handle<SceneObject> keptHandle(kept), lostHandle(lost);

    std::string loaded;
    Engine::SceneManager::sceneLoaded().Add([&](Engine::Scene& scene, Engine::LoadSceneMode)
                                            { loaded = scene.name(); });
    ASSERT_NE(Engine::SceneManager::LoadScene("Town"), nullptr);
    // The handler has run by the time LoadScene returns, without a frame in between.
    EXPECT_EQ(loaded, "Town");
    // No entry from the kept recorder: its object is carried over without being disabled and
    // enabled again.
    EXPECT_EQ(trace, "lost.OnDisable lost.OnDestroy ");
    EXPECT_FALSE(lostHandle);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Town");
    EXPECT_EQ(SceneObject::Find("Child"), &child);
    Frame();
}

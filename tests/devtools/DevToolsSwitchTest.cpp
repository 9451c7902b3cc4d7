/*
 * Checks that tapping a key shows and hides the overlays bound to it, and that a bad name for one
 * key leaves the other working. The fixture hangs two inactive overlays under a root and hands
 * them to the switch, with a console on the same root; the tests send keys through Tap and read
 * what is visible.
 */
#include "client/devtools/DevToolsSwitch.h"

#include "client/ClientTypes.h"
#include "client/devtools/IngameConsole.h"
#include "scene/Input.h"
#include "scene/SceneObject.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

using Engine::KeyCode;

namespace
{
class DevToolsSwitchTest : public Testing::PlayerFixture
{
protected:
    Engine::SceneObject& root = Engine::SceneObject::Create("DevTools");
    Engine::SceneObject& panel = Engine::SceneObject::Create("Panel", &root.transform());
    Engine::SceneObject& counter = Engine::SceneObject::Create("Counter", &root.transform());
    IngameConsole& console = root.AddComponent<IngameConsole>();
    Velk::DevToolsSwitch& toggle = root.AddComponent<Velk::DevToolsSwitch>();

    DevToolsSwitchTest()
    {
        Velk::RegisterClientTypes();
        // The overlays start hidden, so the first F9 tap has to turn them on.
        panel.SetActive(false);
        counter.SetActive(false);
        toggle.targets = {panel, counter};
        toggle.console = console;
    }

    void Tap(KeyCode key)
    {
        // Press and release are queued in separate frames, so a tap takes two frames and the key
        // is up again before the next tap.
        Engine::Input::QueueKey(key, true);
        Frame();
        Engine::Input::QueueKey(key, false);
        Frame();
    }
};
} // namespace

TEST_F(DevToolsSwitchTest, EachKeyShowsAndHidesItsOverlays)
{
    Frame();
    Tap(KeyCode::F9);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(counter.activeSelf());
    EXPECT_FALSE(console.IsVisible()) << "the console has its own key";
    Tap(KeyCode::F10);
    EXPECT_TRUE(console.IsVisible());
    Tap(KeyCode::F9);
    Tap(KeyCode::F10);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(console.IsVisible());
}

TEST_F(DevToolsSwitchTest, AnUnknownKeyNameIsReportedOnceAndTheOtherKeyStillWorks)
{
    toggle.key = "NoSuchKey";
    // The reported error must not open the console by itself, or the F10 tap below would hide it
    // instead of showing it.
    console.m_autoShowOnError = false;
    log.Expect("no key is named 'NoSuchKey'");
    // The bad name stays in place for three frames, so a report made in every frame would come up
    // more than once.
    Frames(3);
    Tap(KeyCode::F10);
    EXPECT_TRUE(console.IsVisible());
}

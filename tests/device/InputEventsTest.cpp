/*
 * Builds SDL events by hand, pushes them into SDL's event queue and checks what the engine's keys,
 * pointers, text, window size and application callbacks report afterwards. Events pushed between
 * two calls of Tick are pumped together and so belong to one frame, which is how the tests set up
 * same-frame cases. Positions go in from the top left, as SDL gives them, and are expected back
 * from the bottom left in render pixels. The queue belongs to the process, not to a test, so the
 * fixture empties it before a test starts.
 */
#include "device/DeviceEvents.h"
#include "device/Pointers.h"
#include "device/Screen.h"
#include "device/Window.h"
#include "scene/Application.h"
#include "scene/Input.h"
#include "scene/SceneObject.h"
#include "support/PlayerFixture.h"

#include <SDL.h>
#include <cstring>
#include <gtest/gtest.h>

namespace
{
using Engine::KeyCode;
using Engine::PointerPhase;
using Engine::Pointers;

/// Notes the system notifications that reach components.
class Notified : public Engine::Component
{
public:
    // Calls are appended in the order they arrive, so one string comparison checks both their
    // order and how often each came.
    std::string trace;
    void OnApplicationPause(bool paused) override { trace += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { trace += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { trace += "quit "; }
};

/// A headless 200x100 window and the device layer of the test's player; events are pushed into the system's own
/// queue and read by the same pump that the player uses.
class InputEvents : public Testing::PlayerFixture
{
protected:
    Engine::Window window{{200, 100, true, "test"}};
    // Declared after the window, so it is built once the window exists and is destroyed before the
    // window goes.
    Engine::DeviceEvents device{player};

    void SetUp() override
    {
        ASSERT_TRUE(window.isOpen());
        // Opening a window can queue events of its own, and leftovers of an earlier test could
        // still be waiting; the first Pump would read both.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // The event is taken by value, so the caller can push the same one again. SDL_PushEvent
    // returns 1 only when the event was queued; 0 (filtered out) and negative results (failure)
    // both fail the test.
    void Push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Key(SDL_Keycode key, bool down, bool repeat = false)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the keycode is filled in. The scancode stays 0, so the mapping has to work from the
        // keycode alone.
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which one is filled. `button` is ignored for motion.
        if (type == SDL_MOUSEMOTION)
        {
            event.motion.x = x;
            event.motion.y = y;
        }
        else
        {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        Push(event);
    }
    // Touch coordinates are fractions of the window from its top left, not pixels: 0.25, 0.5 in
    // the 200x100 window is 50 across and 50 down.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    void WindowEvent(SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = window.id();
        Push(event);
    }
    /// What the player loop does each frame: read the system's events, then run the frame.
    void Tick()
    {
        device.Pump();
        Frame();
    }
    // A function that returns a value cannot use ASSERT, so a missing pointer is recorded as a
    // failure and Canceled is returned instead of following null. No test here expects Canceled,
    // so the caller's comparison fails too.
    PointerPhase PhaseOf(int id)
    {
        const Engine::Pointer* pointer = Pointers::Find(id);
        EXPECT_NE(pointer, nullptr) << "no pointer " << id;
        return pointer ? pointer->phase : PointerPhase::Canceled;
    }
};

TEST_F(InputEvents, KeysArriveAtTheNextFrameAndRepeatsAreNotNewPresses)
{
    Key(SDLK_a, true);
    Tick();
    EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::A));
    Key(SDLK_a, true, true);
    Tick();
    EXPECT_TRUE(Engine::Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Engine::Input::GetKeyDown(KeyCode::A));
    Key(SDLK_a, false);
    Tick();
    EXPECT_TRUE(Engine::Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Engine::Input::anyKey());
}

TEST_F(InputEvents, SystemKeysMapToTheEngineKeys)
{
    const struct
    {
        SDL_Keycode system;
        KeyCode engine;
    } cases[] = {
        {SDLK_AC_BACK, KeyCode::Escape},  {SDLK_ESCAPE, KeyCode::Escape},     {SDLK_z, KeyCode::Z},
        {SDLK_7, KeyCode::Alpha7},        {SDLK_F12, KeyCode::F12},           {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_RSHIFT, KeyCode::RightShift},
    };
    for (const auto& entry : cases)
    {
        Key(entry.system, true);
        Tick();
        EXPECT_TRUE(Engine::Input::GetKeyDown(entry.engine)) << SDL_GetKeyName(entry.system);
        // Released before the next entry: two system keys map to Escape, and the second would not
        // count as a new press while the first was still held.
        Key(entry.system, false);
        Tick();
    }
    // A key without an engine counterpart must leave nothing held. anyKey can show this because
    // the loop released its keys.
    Key(SDLK_CAPSLOCK, true);
    Tick();
    EXPECT_FALSE(Engine::Input::anyKey());
}

TEST_F(InputEvents, TypedAndComposedTextLastOneFrame)
{
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "h\xC3\xA9");
    Push(typed);
    // The copy keeps the event type and replaces only the text. Two text events in one frame must
    // be joined in order, with their multi-byte UTF-8 sequences intact.
    SDL_Event more = typed;
    std::strcpy(more.text.text, "\xE4\xBD\xA0");
    Push(more);
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::strcpy(composing.edit.text, "ni");
    Push(composing);
    Tick();
    EXPECT_EQ(Pointers::typedText(), "h\xC3\xA9\xE4\xBD\xA0");
    EXPECT_EQ(Pointers::compositionText(), "ni");
    Tick();
    EXPECT_EQ(Pointers::typedText(), "");
    EXPECT_EQ(Pointers::compositionText(), "ni") << "the composition stays until the input method changes it";
}

TEST_F(InputEvents, MouseIsOnePointerWithBottomLeftOrigin)
{
    // The height is 100, so 20 from the top becomes 100 - 20 = 80 from the bottom; x stays as it
    // is.
    Mouse(SDL_MOUSEMOTION, 10, 20);
    Tick();
    EXPECT_EQ(Pointers::Count(), 0u) << "hovering is not a press";
    EXPECT_EQ(Pointers::mousePosition(), glm::vec2(10, 80));

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Tick();
    ASSERT_EQ(PhaseOf(Pointers::kMouse), PointerPhase::Began);
    EXPECT_EQ(Pointers::Find(Pointers::kMouse)->position, glm::vec2(10, 80));

    // A second button joins the pointer that is already down instead of adding another. The move
    // from x 10 to 30 gives a delta of 20.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEMOTION, 30, 20);
    Tick();
    EXPECT_EQ(Pointers::Count(), 1u);
    EXPECT_EQ(PhaseOf(Pointers::kMouse), PointerPhase::Moved);
    EXPECT_EQ(Pointers::Find(Pointers::kMouse)->deltaPosition, glm::vec2(20, 0));

    Tick();
    EXPECT_EQ(PhaseOf(Pointers::kMouse), PointerPhase::Stationary);
    // The pointer ends with the last held button, not with the one that started it.
    Mouse(SDL_MOUSEBUTTONUP, 30, 20, SDL_BUTTON_LEFT);
    Tick();
    EXPECT_EQ(PhaseOf(Pointers::kMouse), PointerPhase::Stationary) << "still down while another button is held";
    Mouse(SDL_MOUSEBUTTONUP, 30, 20, SDL_BUTTON_RIGHT);
    Tick();
    EXPECT_EQ(PhaseOf(Pointers::kMouse), PointerPhase::Ended);
    // Ended lasts for one frame; after that the pointer is no longer listed.
    Tick();
    EXPECT_EQ(Pointers::Count(), 0u);
}

TEST_F(InputEvents, PointersAreInPixelsOfTheRenderResolution)
{
    // Rendering at half the window's size halves positions before the flip: x 50 becomes 25, and y
    // 20 becomes 10, which is 50 - 10 = 40 from the bottom.
    Engine::Screen::SetResolution(100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 20);
    Tick();
    ASSERT_EQ(Pointers::Count(), 1u);
    EXPECT_EQ(Pointers::Find(Pointers::kMouse)->position, glm::vec2(25, 40)) << "the 200x100 window drawn at half";
    Engine::Screen::ResetResolution();
}

TEST_F(InputEvents, TouchesAreNumberedFromZeroAndReuseFreedNumbers)
{
    Finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 502, 0.5f, 0.0f);
    Tick();
    ASSERT_EQ(Pointers::Count(), 2u);
    EXPECT_EQ(Pointers::Find(0)->position, glm::vec2(50, 50));
    EXPECT_EQ(Pointers::Find(1)->position, glm::vec2(100, 100));

    // The lifted finger stays findable for one frame as Ended, and the other keeps number 1 rather
    // than moving down to 0. Its new place, 1, 1, is the bottom right corner: 200, 0.
    Finger(SDL_FINGERUP, 501, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 502, 1.0f, 1.0f);
    Tick();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Ended);
    EXPECT_EQ(PhaseOf(1), PointerPhase::Moved);
    EXPECT_EQ(Pointers::Find(1)->position, glm::vec2(200, 0));

    Finger(SDL_FINGERDOWN, 503, 0.0f, 0.0f);
    Tick();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Began) << "the freed number is taken again";
    EXPECT_EQ(PhaseOf(1), PointerPhase::Stationary);
}

TEST_F(InputEvents, TapWithinOneFrameIsSeenGoingDownThenUp)
{
    // Down and up arrive in the same pump, yet the release is held back a frame so that Began can
    // be seen. Finger 8 gets number 1 because 0 is still taken, although its release has already
    // been read.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Tick();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Began);
    EXPECT_EQ(PhaseOf(1), PointerPhase::Began);
    Tick();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Ended);
    EXPECT_EQ(PhaseOf(1), PointerPhase::Stationary);
    Tick();
    EXPECT_EQ(Pointers::Find(0), nullptr);
}

TEST_F(InputEvents, WheelAddsUpWithinAFrame)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number y stays 0, so the total has to come from the precise value: 1.5 + 1.5 = 3.
    wheel.wheel.preciseY = 1.5f;
    Push(wheel);
    Push(wheel);
    Tick();
    EXPECT_EQ(Pointers::scrollDelta(), glm::vec2(0, 3));
    Tick();
    EXPECT_EQ(Pointers::scrollDelta(), glm::vec2(0, 0));
}

TEST_F(InputEvents, FocusMinimiseAndCloseReachComponents)
{
    auto& notified = Engine::SceneObject::Create("Listener").AddComponent<Notified>();
    Frame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // A repeated minimise must not pause twice: the expected trace holds a single "pause".
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Tick();
    EXPECT_EQ(notified.trace, "blur pause resume focus ");
    EXPECT_FALSE(Engine::Application::quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Two quit events in one frame still give a single "quit".
    Push(quit);
    Tick();
    EXPECT_EQ(notified.trace, "blur pause resume focus quit ");
    EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(InputEvents, ResizeChangesTheWindowSize)
{
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 320;
    resized.window.data2 = 240;
    Push(resized);
    Tick();
    EXPECT_EQ(window.size(), glm::ivec2(320, 240));
    // Touch fractions must scale by the new size: half of 320x240 is 160, 120.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Tick();
    EXPECT_EQ(Pointers::Find(0)->position, glm::vec2(160, 120));
}

} // namespace

/*
 * Drains SDL's event queue and hands each event to the part of the engine that wants it. Pump
 * feeds Handle, which sorts by type and passes mouse, touch and window events to their own
 * handlers. Pointer and text input is only queued here; BeginFrame, hooked to the player's
 * onInput, makes Pointers apply it, while focus, pause and quit reach the player at once. Held
 * mouse buttons and finger numbers are remembered between events, so a release can be matched to
 * its press.
 */
#include "device/DeviceEvents.h"

#include "base/Log.h"
#include "device/KeyMapping.h"
#include "device/Pointers.h"
#include "device/Screen.h"
#include "device/Window.h"
#include "scene/Application.h"
#include "scene/Input.h"
#include "scene/Player.h"

#include <SDL.h>
#include <algorithm>

namespace Engine
{
namespace
{
glm::ivec2 WindowSize()
{
    const Window* window = Window::Current();
    return window && window->isOpen() ? window->size() : glm::ivec2{0, 0};
}

/// From the system's window pixels with the origin at the top left to screen pixels from the bottom left, which
/// differ from window pixels when the game draws at a resolution of its own.
glm::vec2 FromTop(float x, float y)
{
    const glm::ivec2 size = WindowSize();
    // Without a usable window size there is nothing to scale by, and the division below would be
    // by zero, so the position passes through unchanged.
    if (size.x <= 0 || size.y <= 0)
        return {x, y};
    const glm::vec2 window(size);
    const glm::vec2 scale = glm::vec2(Screen::width(), Screen::height()) / window;
    // In an 800x600 window drawn at 400x300, the system's (200, 150) is flipped to (200, 450) and
    // scaled by 0.5 to (100, 225).
    return glm::vec2(x, window.y - y) * scale;
}
} // namespace

DeviceEvents::DeviceEvents(Player& player) : m_Player(player)
{
    // Remembered because SDL counts subsystem starts: the destructor must quit just once for a
    // start that succeeded, and Pump does nothing without one.
    m_Started = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!m_Started)
        Log::Error("input: cannot start the event queue: {}", SDL_GetError());
    // Kept in a member so that the destructor can remove the same handler it added.
    m_FrameStart = Event<>::Handler::Bind(*this, &DeviceEvents::BeginFrame);
    m_Player.onInput.Add(m_FrameStart);
}

DeviceEvents::~DeviceEvents()
{
    // The handler is bound to this object, so it has to leave the player's event before the object
    // is gone.
    m_Player.onInput.Remove(m_FrameStart);
    if (m_Started)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void DeviceEvents::BeginFrame()
{
    Pointers::BeginFrame();
}

void DeviceEvents::Pump()
{
    if (!m_Started)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void DeviceEvents::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key makes SDL repeat its key-down; those repeats are dropped, so one press queues
        // one change.
        if (event.key.repeat == 0)
            Input::QueueKey(KeyFromSystem(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        Pointers::QueueText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Pointers::QueueComposition(event.edit.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        Pointers::QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleTouch(event);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Application::Quit();
        m_Player.NotifyQuit();
        break;
    default:
        break;
    }
}

void DeviceEvents::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_Player.NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_Player.NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window may already be gone when its event is handled. For this event data1 and data2
        // are the new width and height.
        if (Window* window = Window::Current())
            window->NoteResized({event.window.data1, event.window.data2});
        break;
    default:
        break;
    }
}

void DeviceEvents::HandleMouse(const SDL_Event& event)
{
    // Touches already arrive as themselves; the copies the system makes of them as mouse events are dropped.
    if (event.type == SDL_MOUSEMOTION)
    {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        const glm::vec2 position = FromTop(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // Only a held mouse moves as a pointer; with no button down just the mouse position
        // changes.
        if (m_MouseButtons != 0)
            Pointers::QueueMove(Pointers::kMouse, position);
        else
            Pointers::QueueHover(position);
        return;
    }
    // The button number becomes a bit in a 32-bit mask, so it must stay below 32; SDL numbers
    // buttons from 1.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button == 0 || event.button.button > 31)
        return;
    const glm::vec2 position = FromTop(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    const std::uint32_t bit = 1u << event.button.button;
    // The mouse is one pointer, down while any of its buttons is held.
    if (event.type == SDL_MOUSEBUTTONDOWN)
    {
        // Pressing left (1) sets the mask to 2 and queues the down; adding right (3) makes it 10
        // and queues nothing. Letting go of left leaves 8, and the up is queued only when right is
        // released too.
        if (m_MouseButtons == 0)
            Pointers::QueueDown(Pointers::kMouse, position);
        m_MouseButtons |= bit;
    }
    else if ((m_MouseButtons & bit) != 0)
    {
        // Reached only for a button whose press was recorded, so a stray release cannot end a
        // press held by another button.
        m_MouseButtons &= ~bit;
        if (m_MouseButtons == 0)
            Pointers::QueueUp(Pointers::kMouse, position);
    }
}

void DeviceEvents::HandleTouch(const SDL_Event& event)
{
    // SDL gives touches as fractions of the window from the top left. On a 1080x1920 screen (0.25,
    // 0.25) becomes (270, 1440) from the bottom left.
    const glm::vec2 position{event.tfinger.x * static_cast<float>(Screen::width()),
                             (1.0f - event.tfinger.y) * static_cast<float>(Screen::height())};
    // Only a finger going down may get a number; a move or release of an unknown finger yields -1
    // and is dropped.
    const int id = TouchId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0)
        return;
    if (event.type == SDL_FINGERDOWN)
        Pointers::QueueDown(id, position);
    else if (event.type == SDL_FINGERMOTION)
        Pointers::QueueMove(id, position);
    else
    {
        Pointers::QueueUp(id, position);
        // The number is not free yet: Pointers::IsTaken still reports it while the queued up waits
        // to be applied.
        m_Fingers.erase(event.tfinger.fingerId);
    }
}

int DeviceEvents::TouchId(std::int64_t finger, bool allocate)
{
    if (const auto found = m_Fingers.find(finger); found != m_Fingers.end())
        return found->second;
    if (!allocate)
        return -1;
    // A new touch takes the lowest number that no finger holds or is still letting go of, as a phone numbers them.
    int id = 0;
    // With fingers 0 and 1 held, lifting 0 and touching again before the next frame gives 2,
    // because the up of 0 is still queued. Once that up has been applied, the next touch gets 0.
    while (Pointers::IsTaken(id) ||
           std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& held) { return held.second == id; }))
        ++id;
    m_Fingers[finger] = id;
    return id;
}

void DeviceEvents::SetPaused(bool paused)
{
    // Minimising and going to the background can both report the same change; the player is told
    // only when the state really flips.
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    m_Player.NotifyPause(paused);
}

} // namespace Engine

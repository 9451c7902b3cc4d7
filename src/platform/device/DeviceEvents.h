#pragma once

#include "base/Event.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine
{

class Player;

/// Turns the operating system's events into the engine's, for one player: keys into `Input` (the Android back
/// button as Escape), the mouse and touches into `Pointers`, the wheel and typed or composed text too; losing and
/// regaining focus, minimising and restoring, and closing the window into the player's focus, pause and quit
/// notifications (a close also asks the application to quit). Queued input is applied at the start of the next
/// frame. The player must outlive this. Main thread only.
class DeviceEvents
{
public:
    explicit DeviceEvents(Player& player);
    ~DeviceEvents();
    DeviceEvents(const DeviceEvents&) = delete;
    DeviceEvents& operator=(const DeviceEvents&) = delete;

    /// Handles every event waiting in the system's queue.
    void Pump();
    /// Handles one event; also the door for events made by tests.
    void Handle(const SDL_Event& event);

    bool paused() const noexcept { return m_Paused; }

private:
    void BeginFrame();
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void SetPaused(bool paused);
    int TouchId(std::int64_t finger, bool allocate);

    Player& m_Player;
    Event<>::Handler m_FrameStart;
    std::map<std::int64_t, int> m_Fingers;
    std::uint32_t m_MouseButtons = 0;
    bool m_Paused = false;
    bool m_Started = false;
};

} // namespace Engine

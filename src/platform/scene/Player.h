#pragma once

#include "base/Event.h"
#include "base/Services.h"

#include <memory>

namespace Engine
{

class World;

/// One running game: the per-player state of every service and the frame loop over its scenes. A test makes a
/// fresh player for a fresh world; only the newest player is current. Frames run:
/// input (and queued replies from other threads), starts, per-frame steps, routines and tweens, late steps,
/// layout, drawing, end-of-frame routines, destruction. Each phase that a later layer fills is an event here.
class Player
{
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player& Current();

    /// Runs one frame after `realSeconds` of real time (1/60 s headless and in tests).
    void Step(double realSeconds = 1.0 / 60.0);

    /// Pause, focus and quit notifications of the operating system, passed to every usable component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    /// Raises the quit notification once; the player's owner then stops stepping.
    void NotifyQuit();

    Event<> onInput;
    Event<> onTweens;
    Event<> onLayout;
    Event<> onDraw;

    ServiceHost& services() noexcept { return m_Services; }
    World& world() noexcept { return *m_World; }

private:
    ServiceHost m_Services;
    World* m_World;
    Player* m_Previous;
    bool m_QuitNotified = false;
};

} // namespace Engine

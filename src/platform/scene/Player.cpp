/*
 * Runs the frame loop and keeps track of which player is current. A player puts itself in
 * `s_Current` when made and restores the one before it when it ends, so nested players must end in
 * the reverse order of their making. `Step` moves the clock first, then takes the frame through
 * the world and the phase events in a fixed order.
 */
#include "scene/Player.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "scene/Input.h"
#include "scene/SceneManager.h"
#include "scene/Time.h"
#include "scene/World.h"

namespace Engine
{
namespace
{
Player* s_Current = nullptr;

// An exception from a listener is logged with the phase name and goes no further, so the rest of
// the frame still runs.
void RaisePhase(const Event<>& phase, const char* name)
{
    try
    {
        phase.Invoke();
    }
    catch (const std::exception& failure)
    {
        const auto* typed = dynamic_cast<const Failure*>(&failure);
        Log::Exception(std::string(typed ? typed->FullText() : failure.what()) + " (in the " + name + " phase)");
    }
}
} // namespace

Player::Player() : m_World(&m_Services.Get<World>()), m_Previous(s_Current)
{
    s_Current = this;
}

Player::~Player()
{
    // Objects go before the other services, so that components may still reach those while they are freed.
    m_World->Clear();
    s_Current = m_Previous;
}

Player& Player::Current()
{
    if (!s_Current)
        throw InvalidOperationFailure("no player is running");
    return *s_Current;
}

void Player::Step(double realSeconds)
{
    Time::Advance(realSeconds);
    Input::BeginFrame();
    RaisePhase(onInput, "input");
    SceneManager::FinishPendingLoads();
    World& world = *m_World;
    // Built after the clock has advanced, so that routines see this frame's count and times.
    RoutineTick tick{Time::frameCount(), Time::timeAsDouble(), Time::realtimeAsDouble(), false};
    world.SetRoutineTick(tick);
    world.RunStarts();
    world.RunUpdates();
    world.RunRoutines(tick);
    RaisePhase(onTweens, "tween");
    world.RunLateUpdates();
    RaisePhase(onLayout, "layout");
    RaisePhase(onDraw, "draw");
    tick.endOfFrame = true;
    world.RunEndOfFrameRoutines(tick);
    world.FinishFrame();
}

void Player::NotifyPause(bool paused)
{
    m_World->Broadcast(&Component::OnApplicationPause, paused);
}

void Player::NotifyFocus(bool focused)
{
    m_World->Broadcast(&Component::OnApplicationFocus, focused);
}

void Player::NotifyQuit()
{
    if (m_QuitNotified)
        return;
    // Set before the broadcast, so that a component calling back into this method does not raise
    // the notification again.
    m_QuitNotified = true;
    m_World->Broadcast(&Component::OnApplicationQuit);
}

} // namespace Engine

/*
 * Runs the life of a tween: delay, start, repeated passes, completion and kill. Step takes the
 * elapsed seconds through the delay, Begin and Advance; EndPass handles the end of a pass and
 * Finish the last one. Values go out through Write, which eases the fraction and calls Apply, and
 * callbacks go through Raise. Both return false once the tween is dead, and callers must then stop
 * touching it. Capture has to run before the first Apply, which m_Started records.
 */
#include "tween/Tween.h"

#include "tween/TweenManager.h"

#include <algorithm>

namespace Engine
{

Tween::Tween(const Object* target, float duration)
    : m_Target(const_cast<Object*>(target)), m_HasTarget(target != nullptr), m_Duration(std::max(duration, 0.0f))
{
}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds)
{
    m_Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    m_Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(const Object& link)
{
    m_Link = Handle<Object>(const_cast<Object*>(&link));
    m_HasLink = true;
    return *this;
}

Tween& Tween::OnStart(Action action)
{
    m_OnStart = std::move(action);
    return *this;
}

Tween& Tween::OnPlay(Action action)
{
    m_OnPlay = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action)
{
    m_OnUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnStepComplete(Action action)
{
    m_OnStepComplete = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action)
{
    m_OnComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(Action action)
{
    m_OnKill = std::move(action);
    return *this;
}

void Tween::Play()
{
    if (m_Killed || m_Complete || m_Playing)
        return;
    m_Playing = true;
    // Makes Begin raise OnPlay again after a pause or a restart.
    m_PlayRaised = false;
    if (!m_Listed)
    {
        m_Listed = true;
        // shared_from_this needs the tween to be owned by a shared_ptr already, so Play cannot be
        // called on one that is not.
        TweenManager::Enlist(shared_from_this());
    }
}

void Tween::Pause()
{
    m_Playing = false;
}

void Tween::Rewind(bool includeDelay)
{
    if (m_Killed)
        return;
    m_Playing = false;
    m_Complete = false;
    m_Position = 0;
    m_CompletedLoops = 0;
    m_DelayElapsed = includeDelay ? 0 : m_Delay;
    // Before Capture has run there is no start value to go back to, so nothing is written.
    if (m_Started)
        Write(0);
}

void Tween::Restart(bool includeDelay)
{
    Rewind(includeDelay);
    // If the rewind found the target dead, the tween is now killed and Play returns at once.
    Play();
}

void Tween::Complete(bool withCallbacks)
{
    if (m_Killed || m_Complete)
        return;
    if (!TargetAlive())
        return EndSilently();
    if (!m_Started)
    {
        Capture();
        m_Started = true;
    }
    m_DelayElapsed = m_Delay;
    // An endless tween ends with the pass it is in.
    if (m_Loops > 0)
        m_CompletedLoops = m_Loops - 1;
    Finish(withCallbacks);
}

void Tween::Kill(bool complete)
{
    if (m_Killed)
        return;
    if (complete)
        Complete(true);
    // Completing may already have killed it through auto-kill, with OnKill raised there.
    if (m_Killed)
        return;
    // Copied because EndSilently clears the member. The tween is marked dead before the call, so a
    // Kill from inside the callback does nothing.
    const Action onKill = m_OnKill;
    EndSilently();
    if (onKill)
        onKill();
}

bool Tween::Targets(const Object& object) const
{
    return m_HasTarget && m_Target.TryGet() == &object;
}

void Tween::Step(float seconds)
{
    if (!TargetAlive())
        return EndSilently();
    if (m_DelayElapsed < m_Delay)
    {
        m_DelayElapsed += seconds;
        if (m_DelayElapsed < m_Delay)
            return;
        // What is left of this step beyond the delay already counts.
        seconds = m_DelayElapsed - m_Delay;
        m_DelayElapsed = m_Delay;
    }
    if (Begin())
        Advance(seconds);
}

bool Tween::Begin()
{
    if (!m_Started)
    {
        Capture();
        m_Started = true;
        if (!Raise(m_OnStart))
            return false;
    }
    if (!m_PlayRaised)
    {
        m_PlayRaised = true;
        if (!Raise(m_OnPlay))
            return false;
    }
    // OnStart or OnPlay may have paused the tween; its position then stays where it was.
    return m_Playing;
}

void Tween::Advance(float seconds)
{
    m_Position += seconds;
    while (m_Position >= m_Duration)
    {
        // The excess carries into the next pass: at 0.9 of 1 second, a step of 0.3 leaves 0.2. A
        // long step can end several passes, with OnStepComplete raised for each.
        m_Position = m_Duration > 0 ? m_Position - m_Duration : 0;
        if (!EndPass())
            return;
        // A pass of no length ends once a step, so that an endless one cannot hold the frame.
        if (m_Duration <= 0)
            return;
    }
    if (Write(Fraction()))
        Raise(m_OnUpdate);
}

bool Tween::EndPass()
{
    if (m_Loops > 0 && m_CompletedLoops + 1 >= m_Loops)
    {
        Finish(true);
        return false;
    }
    // Read before the counter moves on, since the direction belongs to the pass that is ending.
    const bool forward = Forward(m_CompletedLoops);
    ++m_CompletedLoops;
    return Write(forward ? 1.0f : 0.0f) && Raise(m_OnStepComplete) && m_Playing;
}

void Tween::Finish(bool withCallbacks)
{
    // The state is settled before anything is written or raised, so a callback sees a completed
    // tween and may restart it.
    const bool forward = Forward(m_CompletedLoops);
    m_CompletedLoops = m_Loops > 0 ? m_Loops : m_CompletedLoops + 1;
    m_Position = m_Duration;
    m_Playing = false;
    m_Complete = true;
    if (!Write(forward ? 1.0f : 0.0f))
        return;
    if (withCallbacks && !(Raise(m_OnUpdate) && Raise(m_OnStepComplete) && Raise(m_OnComplete)))
        return;
    // A callback may have rewound or restarted it; then it lives on.
    if (m_AutoKill && m_Complete)
        Kill();
}

bool Tween::Write(float fraction)
{
    if (!TargetAlive())
    {
        EndSilently();
        return false;
    }
    Apply(Evaluate(m_Ease, fraction));
    return true;
}

bool Tween::Raise(const Action& action)
{
    if (action)
    {
        // A copy: the callback may replace itself or kill the tween, which drops the original.
        const Action& call = action;
        call();
    }
    // The callback may have killed the tween or destroyed its target; false tells the caller to
    // stop.
    if (m_Killed)
        return false;
    if (!TargetAlive())
    {
        EndSilently();
        return false;
    }
    return true;
}

void Tween::EndSilently()
{
    m_Killed = true;
    m_Playing = false;
    // Callbacks may hold script closures; a dead tween lets them go at once.
    m_OnStart = m_OnPlay = m_OnUpdate = m_OnStepComplete = m_OnComplete = m_OnKill = nullptr;
}

bool Tween::TargetAlive() const
{
    // The target and the link are each tested only if one was given; the loss of either ends the
    // tween.
    return (!m_HasTarget || m_Target) && (!m_HasLink || m_Link);
}

bool Tween::Forward(int pass) const
{
    // Unless the loop type is Restart, odd passes run backwards: 0 forward, 1 back, 2 forward.
    return m_LoopType == LoopType::Restart || pass % 2 == 0;
}

float Tween::Fraction() const
{
    const float t = m_Duration > 0 ? m_Position / m_Duration : 1.0f;
    // At 0.5 of 2 seconds the fraction is 0.25 on a forward pass and 0.75 on a backward one.
    return Forward(m_CompletedLoops) ? t : 1 - t;
}

} // namespace Engine

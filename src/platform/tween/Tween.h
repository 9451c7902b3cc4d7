#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "tween/Ease.h"

#include <cstdint>
#include <memory>

namespace Engine
{

struct TweenManagerState;

/// How a tween with several loops goes round: back to its start each loop, or forth and back.
enum class LoopType : std::uint8_t
{
    Restart,
    Yoyo,
};

/// One value animated over time: after its delay it moves from a start value, read when it first runs, to an end
/// value along its ease, once or in loops. The tween manager steps it once a frame in the player's tweens phase,
/// on game time unless it is set to unscaled time.
///
/// A tween is shared (`Ref`); the manager holds it while it plays. It may name a target object and a link: when
/// either is destroyed the tween ends silently, without callbacks, before it writes anything more. Every callback
/// may kill or start tweens, this one included, or destroy the target. A finished tween is killed unless auto-kill
/// is off, in which case it can be rewound and played again. A killed tween drops its callbacks and ignores every
/// call. Main thread only.
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    using Action = Callback<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; they take effect from the next step.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// `loops` passes in all; -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// On real time, so that a paused game (time scale 0) still animates it.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetAutoKill(bool autoKill);
    /// A second object whose end also ends the tween (the component that made it, say).
    Tween& SetLink(const Object& link);

    /// Once, when the first pass starts after the delay.
    Tween& OnStart(Action action);
    /// Each time it starts moving after `Play`, once its delay has run out.
    Tween& OnPlay(Action action);
    /// After every step that wrote a value.
    Tween& OnUpdate(Action action);
    /// At the end of every pass, the last one included.
    Tween& OnStepComplete(Action action);
    Tween& OnComplete(Action action);
    Tween& OnKill(Action action);

    /// Goes on from where it stands. Nothing for a finished or killed tween.
    void Play();
    void Pause();
    /// Back to the start value, paused; with `includeDelay` the delay runs again at the next play.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    /// Jumps to the end value and finishes, with or without the step-complete and complete callbacks.
    void Complete(bool withCallbacks = true);
    /// Ends it for good, after completing it first when asked.
    void Kill(bool complete = false);

    bool isPlaying() const noexcept { return m_Playing; }
    bool isComplete() const noexcept { return m_Complete; }
    /// Not killed.
    bool isActive() const noexcept { return !m_Killed; }
    bool isUnscaled() const noexcept { return m_Unscaled; }
    bool autoKill() const noexcept { return m_AutoKill; }
    float delay() const noexcept { return m_Delay; }
    float duration() const noexcept { return m_Duration; }
    Ease ease() const noexcept { return m_Ease; }
    int loops() const noexcept { return m_Loops; }
    /// Seconds into the current pass.
    float elapsed() const noexcept { return m_Position; }
    int completedLoops() const noexcept { return m_CompletedLoops; }
    /// Whether `object` is the target this tween was made for.
    bool Targets(const Object& object) const;

protected:
    /// `target` may be null for a tween of a plain value.
    Tween(const Object* target, float duration);

    /// Reads the start value; called once, before the first value is written.
    virtual void Capture() = 0;
    /// Writes the value at `fraction` of the way from start to end (below 0 or above 1 for overshooting eases).
    virtual void Apply(float fraction) = 0;

private:
    friend struct TweenManagerState;

    /// Moves on by `seconds`; the manager's call.
    void Step(float seconds);
    bool Begin();
    void Advance(float seconds);
    bool EndPass();
    void Finish(bool withCallbacks);
    bool Write(float fraction);
    bool Raise(const Action& action);
    void EndSilently();
    bool TargetAlive() const;
    bool Forward(int pass) const;
    float Fraction() const;

    Handle<Object> m_Target;
    Handle<Object> m_Link;
    bool m_HasTarget = false;
    bool m_HasLink = false;

    float m_Delay = 0;
    float m_Duration = 0;
    Ease m_Ease = kDefaultEase;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_Unscaled = false;
    bool m_AutoKill = true;

    Action m_OnStart, m_OnPlay, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;

    float m_DelayElapsed = 0;
    float m_Position = 0;
    int m_CompletedLoops = 0;
    bool m_Started = false;    // the start value was read
    bool m_PlayRaised = false; // since the last Play
    bool m_Playing = false;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_Listed = false; // in the manager's list
};

} // namespace Engine

/*
 * Owns at most one tween, made on first use from the component's settings and kept in m_Tween.
 * Control runs from Awake or any of the controls through tween() to Create, which asks the derived
 * class for the bare tween, configures it, binds the callbacks and announces it. The tween's
 * callbacks come back through the Raise methods, which pass them on to the public events when the
 * matching flag is set.
 */
#include "tween/TweenComponent.h"

#include "scene/Fields.h"

namespace Engine
{

// Covers a component that goes away without OnDestroy; after OnDestroy the reference is already
// null and this does nothing.
TweenComponent::~TweenComponent()
{
    Kill();
}

Tween& TweenComponent::tween()
{
    // With auto-kill on, a finished tween is no longer active, so using the component again builds
    // a fresh tween from the current settings.
    if (!m_Tween || !m_Tween->isActive())
        Create();
    return *m_Tween;
}

void TweenComponent::Create()
{
    Ref<Tween> tween = MakeTween();
    // Duration is not among these, because MakeTween has already passed it to the tween's
    // constructor.
    tween->SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetUnscaled(ignoreTimeScale).SetAutoKill(autoKill);
    // The tween ends with this component, even when it animates another object.
    tween->SetLink(*this);
    tween->OnStart(Tween::Action::Bind(*this, &TweenComponent::RaiseStart))
        .OnPlay(Tween::Action::Bind(*this, &TweenComponent::RaisePlay))
        .OnUpdate(Tween::Action::Bind(*this, &TweenComponent::RaiseUpdate))
        .OnStepComplete(Tween::Action::Bind(*this, &TweenComponent::RaiseStepComplete))
        .OnComplete(Tween::Action::Bind(*this, &TweenComponent::RaiseComplete));
    // Stored before the event is raised, so that a listener calling tween() gets this tween
    // instead of entering Create again.
    m_Tween = std::move(tween);
    if (hasOnTweenCreated)
        onTweenCreated.Invoke();
}

void TweenComponent::Kill()
{
    if (m_Tween)
        m_Tween->Kill();
    m_Tween = nullptr;
}

void TweenComponent::Awake()
{
    // Made even when autoPlay is off, so onTweenCreated can be raised on waking in either case.
    Tween& made = tween();
    if (autoPlay)
        made.Play();
}

void TweenComponent::OnDestroy()
{
    Kill();
}

// The flag is read when the callback arrives, not when the tween is made, so changing it also
// affects a tween that is already playing. The other Raise methods work the same way.
void TweenComponent::RaiseStart()
{
    if (hasOnStart)
        onStart.Invoke();
}

void TweenComponent::RaisePlay()
{
    if (hasOnPlay)
        onPlay.Invoke();
}

void TweenComponent::RaiseUpdate()
{
    if (hasOnUpdate)
        onUpdate.Invoke();
}

void TweenComponent::RaiseStepComplete()
{
    if (hasOnStepComplete)
        onStepComplete.Invoke();
}

void TweenComponent::RaiseComplete()
{
    if (hasOnComplete)
        onComplete.Invoke();
}

// The flags are stored but the events are not: listeners have to be added in code.
void TweenComponent::Describe(Fields<TweenComponent>& fields)
{
    fields.Add("id", &TweenComponent::id);
    fields.Add("delay", &TweenComponent::delay);
    fields.Add("duration", &TweenComponent::duration);
    fields.Add("ease", &TweenComponent::ease);
    fields.Add("loops", &TweenComponent::loops);
    fields.Add("loopType", &TweenComponent::loopType);
    fields.Add("ignoreTimeScale", &TweenComponent::ignoreTimeScale);
    fields.Add("autoPlay", &TweenComponent::autoPlay);
    fields.Add("autoKill", &TweenComponent::autoKill);
    fields.Add("hasOnStart", &TweenComponent::hasOnStart);
    fields.Add("hasOnPlay", &TweenComponent::hasOnPlay);
    fields.Add("hasOnUpdate", &TweenComponent::hasOnUpdate);
    fields.Add("hasOnStepComplete", &TweenComponent::hasOnStepComplete);
    fields.Add("hasOnComplete", &TweenComponent::hasOnComplete);
    fields.Add("hasOnTweenCreated", &TweenComponent::hasOnTweenCreated);
}

} // namespace Engine

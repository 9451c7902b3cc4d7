#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "scene/Component.h"
#include "tween/Tween.h"

#include <string>

namespace Engine
{

template <class T>
class Fields;

/// What the two animation components share: settings stored with the template, the tween they make from them,
/// and events that the component raises for that tween. An event is raised only while its flag is set, so a
/// group that plays several animations together can choose which of them report.
///
/// The tween is made when the component wakes, or earlier at the first call of `tween()`; it is played then when
/// `autoPlay` is set. It takes the settings as they are then: later changes reach the next tween, made after
/// `Kill`. With `autoKill` off it survives its end and can be rewound and played again. It ends with the
/// component. Main thread only.
class TweenComponent : public Component
{
public:
    /// Names the animation within its object's tree, for groups that collect animations by name.
    std::string id;
    float delay = 0;
    float duration = 1;
    Ease ease = kDefaultEase;
    /// Passes in all; -1 loops without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = true;

    bool hasOnStart = false;
    bool hasOnPlay = false;
    bool hasOnUpdate = false;
    bool hasOnStepComplete = false;
    bool hasOnComplete = false;
    bool hasOnTweenCreated = false;

    Event<> onStart;
    Event<> onPlay;
    Event<> onUpdate;
    Event<> onStepComplete;
    Event<> onComplete;
    Event<> onTweenCreated;

    ~TweenComponent() override;

    /// The tween, made now if need be.
    Tween& tween();
    /// The tween when it has been made, else null.
    const Ref<Tween>& createdTween() const noexcept { return m_Tween; }

    // The tween's controls, making it first when need be.
    void Play() { tween().Play(); }
    void Pause() { tween().Pause(); }
    void Rewind(bool includeDelay = true) { tween().Rewind(includeDelay); }
    void Restart(bool includeDelay = true) { tween().Restart(includeDelay); }
    void Complete(bool withCallbacks = true) { tween().Complete(withCallbacks); }
    /// Ends the tween; the next use makes a new one.
    void Kill();

    /// Stored fields: the settings and flags above.
    static void Describe(Fields<TweenComponent>& fields);

    void Awake() override;
    void OnDestroy() override;

protected:
    /// A new tween for the kind of animation, not yet playing; the component applies its settings.
    virtual Ref<Tween> MakeTween() = 0;

private:
    void Create();
    void RaiseStart();
    void RaisePlay();
    void RaiseUpdate();
    void RaiseStepComplete();
    void RaiseComplete();

    Ref<Tween> m_Tween;
};

} // namespace Engine

/*
 * Animates float properties of scene objects: the static operations find or add the target's
 * tweener, read or write the property and store an action, which Update then advances frame by
 * frame. Finished and stopped actions stay listed as disabled entries until the next start of
 * their type overwrites them. Update writes the new values first and runs callbacks afterwards,
 * because a callback may change the list or destroy the object.
 */
#include "client/ui/tween/Tween.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{
struct TweenState
{
    float timeScale = 1;
};

// Fails for a target that is not alive, whereas Begin returns quietly for one.
Engine::SceneObject& Required(Engine::SceneObject* target)
{
    if (!Engine::Object::IsAlive(target))
        throw Engine::NullReferenceFailure();
    return *target;
}
} // namespace

float Tween::timeScale()
{
    return Engine::Service<TweenState>().timeScale;
}

void Tween::SetTimeScale(float scale)
{
    Engine::Service<TweenState>().timeScale = scale;
}

void Tween::From(Type type, Engine::SceneObject* target, float duration, float from, Ease ease, Handler onFinish,
                 Handler onUpdate)
{
    Begin(Form::From, type, target, duration, from, 0, 0, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::From(Type type, Engine::SceneObject* target, float duration, float from, float delay, Ease ease,
                 Handler onFinish, Handler onUpdate)
{
    Begin(Form::From, type, target, duration, from, 0, delay, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::To(Type type, Engine::SceneObject* target, float duration, float to, Ease ease, Handler onFinish,
               Handler onUpdate)
{
    Begin(Form::To, type, target, duration, 0, to, 0, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::To(Type type, Engine::SceneObject* target, float duration, float to, float delay, Ease ease,
               Handler onFinish, Handler onUpdate)
{
    Begin(Form::To, type, target, duration, 0, to, delay, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::FromTo(Type type, Engine::SceneObject* target, float duration, float from, float to, Ease ease,
                   Handler onFinish, Handler onUpdate)
{
    Begin(Form::FromTo, type, target, duration, from, to, 0, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::FromTo(Type type, Engine::SceneObject* target, float duration, float from, float to, float delay, Ease ease,
                   Handler onFinish, Handler onUpdate)
{
    Begin(Form::FromTo, type, target, duration, from, to, delay, ease, std::move(onFinish), std::move(onUpdate));
}

void Tween::Begin(Form form, Type type, Engine::SceneObject* target, float duration, float from, float to, float delay,
                  Ease ease, Handler onFinish, Handler onUpdate)
{
    if (!Engine::Object::IsAlive(target))
        return;
    Tween& tween = *GetTween(target);
    float start = from, end = to;
    switch (form)
    {
    case Form::To:
        if (duration <= 0)
            return tween.Write(type, to);
        // Starting from the present value lets a new tween take over from a running one without a
        // jump: a scale caught at 1.1 goes on from 1.1.
        start = tween.Read(type);
        break;
    case Form::From:
        if (duration <= 0)
            return;
        // Read before the write below, or the end would equal the start and nothing would move.
        // With the property at 100 and `from` at 20, the end is 100 and the object stands at 20 at
        // once, even while a delay runs.
        end = tween.Read(type);
        tween.Write(type, from);
        break;
    case Form::FromTo:
        if (duration <= 0)
            return tween.Write(type, to);
        tween.Write(type, from);
        break;
    }
    tween.SetAction(type, 0, duration, start, end, delay, ease, std::move(onFinish), std::move(onUpdate));
}

Tween* Tween::GetTween(Engine::SceneObject* target)
{
    Engine::SceneObject& object = Required(target);
    auto* tween = object.GetComponent<Tween>();
    if (!tween)
    {
        tween = &object.AddComponent<Tween>();
        // Runs only for a tweener added just now, because Register refuses a type it already has.
        tween->Init();
    }
    // Update switches an idle tweener off, and a new action would not advance until it is on
    // again.
    if (!tween->enabled())
        tween->SetEnabled(true);
    return tween;
}

void Tween::Finish(Type type, Engine::SceneObject* target)
{
    Tween& tween = *GetTween(target);
    Action* action = tween.FindAction(type);
    if (!action)
        return;
    action->curDuration = action->maxDuration;
    // A stopped or already finished action gets neither the end value nor another callback.
    if (action->disabled)
        return;
    // Written here because CheckActionFinish writes the end value only when there is a finish
    // callback.
    tween.Write(type, action->maxDistance);
    tween.CheckActionFinish(*action);
}

void Tween::Stop(Type type, Engine::SceneObject* target)
{
    if (Action* action = GetTween(target)->FindAction(type))
        action->disabled = true;
}

void Tween::Cancel(Type type, Engine::SceneObject* target)
{
    auto& actions = GetTween(target)->m_Actions;
    const auto found =
        std::find_if(actions.begin(), actions.end(), [type](const auto& entry) { return entry.first == type; });
    // An Update in progress holds its own share of the action, so a callback may erase it from the
    // list here.
    if (found != actions.end())
        actions.erase(found);
}

bool Tween::TweenActive(Type type, Engine::SceneObject* target)
{
    const Action* action = GetTween(target)->FindAction(type);
    return action && !action->disabled;
}

Tween::Action* Tween::FindAction(Type type)
{
    for (auto& [listed, action] : m_Actions)
        if (listed == type)
            return action.get();
    return nullptr;
}

void Tween::SetAction(Type type, float elapsed, float duration, float start, float end, float delay, Ease ease,
                      Handler onFinish, Handler onUpdate)
{
    // Reusing the entry keeps one action per type at most. The assignment below also resets
    // `disabled`, which revives a finished or stopped entry.
    Action* action = FindAction(type);
    if (!action)
        action = m_Actions.emplace_back(type, std::make_shared<Action>()).second.get();
    // A running action of the type is replaced: its callbacks go without running.
    *action = Action{type, elapsed, duration, start, end, ease, false, std::move(onFinish), std::move(onUpdate), delay};
}

void Tween::CheckActionFinish(Action& action)
{
    if (action.curDuration < action.maxDuration)
        return;
    // Set before the callback runs: a tween of the same type started there overwrites this very
    // object and must stay enabled.
    action.disabled = true;
    if (!action.onFinish)
        return;
    // Written again because callbacks that ran since the last write may have moved the property.
    Write(action.type, action.maxDistance);
    // Cleared first, so that the callback may start a new tween of the same type.
    const Handler onFinish = std::move(action.onFinish);
    action.onFinish = nullptr;
    // Comes last, as the callback may overwrite this action or destroy the object.
    onFinish();
}

void Tween::Update()
{
    const float scale = timeScale();
    // Returns before idleness is judged, so a pause does not switch the tweener off.
    if (scale <= 0)
        return;
    const float step = Engine::Time::deltaTime() * scale;
    bool idle = true;
    std::vector<std::shared_ptr<Action>> stepped;
    for (const auto& [type, action] : m_Actions)
    {
        if (action->disabled)
            continue;
        idle = false;
        // A delay of 0.05 with steps of 0.02 goes to 0.03, 0.01 and -0.01; the fourth frame makes
        // the first progress.
        if (action->delay > 0)
        {
            // Progress starts at the next frame; what the step overshoots the delay by is dropped.
            action->delay -= step;
            continue;
        }
        action->curDuration = std::min(action->curDuration + step, action->maxDuration);
        Write(type, GetValue(action->curDuration, action->maxDuration, action->minDistance, action->maxDistance,
                             action->tweenEase));
        stepped.push_back(action);
    }
    // Callbacks may start, stop or cancel actions, or destroy the object; the list above holds the actions.
    for (const auto& action : stepped)
    {
        if (IsDestroyed())
            return;
        if (action->onUpdate)
        {
            // A copy, because the callback may start a tween of this type and so overwrite the
            // stored handler while it runs.
            const Handler onUpdate = action->onUpdate;
            onUpdate();
        }
        // If the update callback restarted this type, curDuration is 0 again and the check finds
        // the new action unfinished.
        if (!IsDestroyed())
            CheckActionFinish(*action);
    }
    // Idle means that no action was stepped and no callback ran, so nothing was started since the
    // loop.
    if (idle)
        SetEnabled(false);
}

float Tween::GetValue(float elapsed, float duration, float start, float end, Ease ease)
{
    // Gives the exact end value, which ElasticOut's formula only comes near at t = 1, and keeps a
    // zero duration away from the division below.
    if (!(elapsed < duration))
        return end;
    if (elapsed == 0)
        return start;
    float t = elapsed / duration;
    switch (ease)
    {
    case Ease::SineIn:
        // Slow at first: at half the time t becomes 1 - 0.707 = 0.293, so a move from 0 to 100
        // stands at 29.3.
        t = 1 - std::cos(t * 1.5707964f);
        break;
    case Ease::CircIn:
        t = 1 - std::sqrt(1 - t * t);
        break;
    case Ease::SineOut:
        t = std::sin(t * 1.5707964f);
        break;
    case Ease::CircOut:
        t = std::sqrt(t * (2 - t));
        break;
    case Ease::BounceOut:
        // Four arcs that meet at 1. The first rises from 0 to 1 at 0.3636; the later ones dip to
        // 0.75, 0.9375 and 0.984375 and come back.
        if (t < 0.36363637f)
            t = 7.5625f * t * t;
        else if (t < 0.72727275f)
            t = 7.5625f * (t - 0.54545456f) * (t - 0.54545456f) + 0.75f;
        else if (t < 0.90909094f)
            t = 7.5625f * (t - 0.8181818f) * (t - 0.8181818f) + 0.9375f;
        else
            t = 7.5625f * (t - 0.95454544f) * (t - 0.95454544f) + 0.984375f;
        break;
    case Ease::ElasticOut:
        // Overshoots the end before it settles: at t = 0.15 the sine is 1 and the result about
        // 1.35.
        t = std::pow(2.0f, -10 * t) * std::sin(((t - 0.075f) * 3.1415927f) / 0.15f) + 1;
        break;
    case Ease::None:
        break;
    }
    return (end - start) * t + start;
}

float Tween::GetShake(float elapsed, float duration, float amplitude, float frequency)
{
    // Amplitude 10, frequency 1 and duration 2 give 0.875 * 10 * 1 = 8.75 at 0.25 seconds.
    if (elapsed < duration && duration > 0)
        return (1 - elapsed / duration) * amplitude * std::sin(frequency * 6.2831855f * elapsed);
    return 0;
}

} // namespace Velk

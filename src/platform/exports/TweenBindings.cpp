/*
 * Registers the common tween component with its settings, events and controls, then the two
 * concrete kinds that inherit them. The controls with an optional flag are bound as pairs of small
 * functions, one without the flag and one with it. Component must be registered beforehand.
 */
#include "exports/EngineBindings.h"
#include "lua/Class.h"
#include "tween/TweenAnimation.h"
#include "tween/TweenPath.h"

namespace Engine::Exports
{
namespace
{
// Scripts pass every parameter, so the defaults of the controls are overloads here.
void Rewind(TweenComponent& animation)
{
    // The flag is left out so that the C++ default decides; changing that default changes the
    // script call as well.
    animation.Rewind();
}
void RewindFrom(TweenComponent& animation, bool includeDelay)
{
    animation.Rewind(includeDelay);
}
void Restart(TweenComponent& animation)
{
    animation.Restart();
}
void RestartFrom(TweenComponent& animation, bool includeDelay)
{
    animation.Restart(includeDelay);
}
void Complete(TweenComponent& animation)
{
    animation.Complete();
}
void CompleteWith(TweenComponent& animation, bool withCallbacks)
{
    animation.Complete(withCallbacks);
}
} // namespace

void BindTweens(Lua::State& state)
{
    // Rewind, Restart and Complete each list two forms, told apart by whether the script passes a
    // boolean.
    Lua::Class<TweenComponent, Component>(state, "Engine.TweenComponent")
        .Property("id", &TweenComponent::id)
        .Property("delay", &TweenComponent::delay)
        .Property("duration", &TweenComponent::duration)
        .Property("loops", &TweenComponent::loops)
        .Property("ignoreTimeScale", &TweenComponent::ignoreTimeScale)
        .Property("autoPlay", &TweenComponent::autoPlay)
        .Property("autoKill", &TweenComponent::autoKill)
        .Property("hasOnPlay", &TweenComponent::hasOnPlay)
        .Property("hasOnComplete", &TweenComponent::hasOnComplete)
        .Event("onPlay", &TweenComponent::onPlay)
        .Event("onComplete", &TweenComponent::onComplete)
        .Method("Play", &TweenComponent::Play)
        .Method("Pause", &TweenComponent::Pause)
        .Method("Rewind", Lua::Extension(&Rewind), Lua::Extension(&RewindFrom))
        .Method("Restart", Lua::Extension(&Restart), Lua::Extension(&RestartFrom))
        .Method("Complete", Lua::Extension(&Complete), Lua::Extension(&CompleteWith))
        .Method("Kill", &TweenComponent::Kill);
    // Adds no members; its controls come from TweenComponent, which therefore has to be registered
    // above.
    Lua::Class<TweenAnimation, TweenComponent, Component>(state, "Engine.TweenAnimation");
    Lua::Class<TweenPath, TweenComponent, Component>(state, "Engine.TweenPath");
}

} // namespace Engine::Exports

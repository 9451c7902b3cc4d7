/*
 * Keeps the list of tweens in play and steps it from the player's tweens phase. A tween enters
 * through Enlist, is stepped by StepAll on scaled or unscaled time, and leaves in DropIdle once it
 * is paused, finished or killed. Callbacks run in the middle of these loops and may start or kill
 * tweens, so during stepping the list may grow but is never shortened, and killing works on a
 * copy.
 */
#include "tween/TweenManager.h"

#include "base/Event.h"
#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "scene/Player.h"
#include "scene/Time.h"
#include "tween/Tween.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
// Prefers the full text of the engine's own Failure type; other exceptions give just their what()
// text.
void LogFailure(const std::exception& failure)
{
    const auto* typed = dynamic_cast<const Failure*>(&failure);
    Log::Exception(std::string(typed ? typed->FullText() : failure.what()) + " (in a tween)");
}
} // namespace

struct TweenManagerState
{
    std::vector<Ref<Tween>> tweens;
    Player* player = nullptr;
    // Kept as a member so that the destructor can remove the same handler that the constructor
    // added. Its initialiser runs before the constructor's body, so it is ready to be added there.
    Event<>::Handler phase = []
    {
        Service<TweenManagerState>().StepAll();
    };

    TweenManagerState()
    {
        try
        {
            player = &Player::Current();
            player->onTweens.Add(phase);
        }
        catch (const InvalidOperationFailure&)
        {
            player = nullptr; // a bare service host has no frames: its tweens stand still
        }
    }
    ~TweenManagerState()
    {
        if (player)
            player->onTweens.Remove(phase);
        // Tweens are shared and may outlive this state; a flag left set would claim a place in a
        // list that is gone.
        for (const Ref<Tween>& tween : tweens)
            tween->m_Listed = false;
    }

    void StepAll()
    {
        const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
        // Tweens added by callbacks land beyond `count` and wait for the next frame.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            const Ref<Tween> tween = tweens[i]; // a copy: callbacks may add tweens and move the list
            // Checked at its turn, since a callback of an earlier tween in this same frame may
            // have paused or killed this one.
            if (tween->isActive() && tween->isPlaying())
                StepOne(*tween, tween->isUnscaled() ? unscaled : scaled);
        }
        // Left until the loop is over: erasing inside it would shift later tweens to lower
        // indexes, and some would miss their step.
        DropIdle();
    }

    static void StepOne(Tween& tween, float seconds)
    {
        try
        {
            tween.Step(seconds);
        }
        catch (const std::exception& failure)
        {
            LogFailure(failure);
            // Ended without callbacks, so the callback that failed is not run again in the next
            // frame.
            tween.EndSilently();
        }
    }

    void DropIdle()
    {
        // The predicate also clears m_Listed, which works because remove_if applies it exactly
        // once to each element. The tweens that stay keep their order, and so the order in which
        // they are stepped.
        const auto idle = std::remove_if(tweens.begin(), tweens.end(),
                                         [](const Ref<Tween>& tween)
                                         {
                                             if (tween->isActive() && tween->isPlaying())
                                                 return false;
                                             tween->m_Listed = false;
                                             return true;
                                         });
        tweens.erase(idle, tweens.end());
    }
};

// Appends without looking for a duplicate, so the caller must not pass a tween that is already
// listed: it would be stepped twice a frame.
void TweenManager::Enlist(Ref<Tween> tween)
{
    Service<TweenManagerState>().tweens.push_back(std::move(tween));
}

int TweenManager::KillTweensOf(const Object& target, bool complete)
{
    // A copy: killing runs callbacks, which may start other tweens.
    const std::vector<Ref<Tween>> listed = Service<TweenManagerState>().tweens;
    int killed = 0;
    // Tests isActive again for each entry, because killing one tween may have killed a later one
    // through its callbacks; that one is not counted. A tween paused since the last step is still
    // listed and is killed too, while one dropped earlier is not found.
    for (const Ref<Tween>& tween : listed)
        if (tween->isActive() && tween->Targets(target))
        {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

std::size_t TweenManager::playingCount()
{
    const auto& tweens = Service<TweenManagerState>().tweens;
    // The list's size would be too high between steps: with five listed and two of them just
    // paused, this gives three.
    return static_cast<std::size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const Ref<Tween>& tween) { return tween->isActive() && tween->isPlaying(); }));
}

} // namespace Engine

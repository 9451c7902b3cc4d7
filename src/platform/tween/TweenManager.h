#pragma once

#include "base/Ref.h"

#include <cstddef>

namespace Engine
{

class Object;
class Tween;

/// Steps the playing tweens of the current player once a frame, in the player's tweens phase (after routines):
/// each on game time, or on real time when it asks for it. Tweens that start during the phase take their first
/// step in the next frame. A failure thrown from a tween's callback is logged and ends that tween; the others go
/// on. The state is the player's; main thread only.
class TweenManager
{
public:
    /// Adds a tween that has begun to play; `Tween::Play` calls this.
    static void Enlist(Ref<Tween> tween);

    /// Kills the playing tweens made for `target` (completing each first when asked); returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);

    /// Tweens listed as playing (paused ones leave the list at the next step).
    static std::size_t playingCount();
};

} // namespace Engine

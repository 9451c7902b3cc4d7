#pragma once

#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"
#include "tween/Tweens.h"

#include <gmock/gmock.h>

namespace Testing
{

/// A running player with one plain value to tween and a log of the callbacks that tweens raise.
class TweenFixture : public PlayerFixture
{
protected:
    float value = 0;
    std::string trace;

    /// A tween of `value` from where it stands to `to`, already playing.
    Engine::Ref<Engine::ValueTween<float>> ValueTo(float to, float duration)
    {
        return Engine::Tweens::Float([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }

    /// Records every callback of `tween` into `trace`, one word each.
    void Trace(Engine::Tween& tween)
    {
        tween.OnStart([this] { trace += "start "; })
            .OnPlay([this] { trace += "play "; })
            .OnStepComplete([this] { trace += "step "; })
            .OnComplete([this] { trace += "complete "; })
            .OnKill([this] { trace += "kill "; });
    }
};

} // namespace Testing

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine
{
template <class T>
class Fields;
class Camera;
class SceneObject;
} // namespace Engine

/// A particle trail under the finger. The effect template (an object with a particle system, inactive) is
/// copied under this object for each press and follows the pressing finger at distance 10 in front of
/// `effectCamera`, which is switched on only while effects live. On release the effects stop emitting, and each
/// goes back to an idle list once its last particle has died; at most three idle copies are kept. One finger
/// at a time is followed: a second finger touching meanwhile is ignored, and when the followed finger lifts the
/// next readings follow a remaining finger without starting an effect until a new touch begins. The mouse
/// counts as a finger. The object survives scene loads. Without a camera or template it does nothing. Main
/// thread only.
class DragEffect : public Engine::Component
{
public:
    enum class TouchPhase : int
    {
        Began = 0,
        Moved = 1,
        Stationary = 2,
        Ended = 3,
        Canceled = 4,
    };

    struct TouchInfo
    {
        glm::vec2 rawPosition{0, 0};
        glm::vec2 position{0, 0};
        glm::vec2 deltaPosition{0, 0};
        TouchPhase phase = TouchPhase::Canceled;

        static void Describe(Engine::Fields<TouchInfo>& fields);
    };

    Engine::Handle<Engine::SceneObject> dragEffect;
    Engine::Handle<Engine::Camera> effectCamera;
    std::vector<Engine::Handle<Engine::SceneObject>> dragEffectBuffer;
    std::vector<Engine::Handle<Engine::SceneObject>> activeDragEffects;
    TouchInfo touch;
    int fingerId = -1;

    static constexpr std::size_t kIdleKept = 3;
    static constexpr float kDistance = 10.0f;

    static void Describe(Engine::Fields<DragEffect>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::LateUpdate; }
    void Awake() override;
    void LateUpdate() override;

private:
    void ReadTouch();
    void StartEffect();
    void FadeEffects();
    void FollowTouch();
    void TrimIdle();
    Engine::SceneObject& TakeIdle();
    glm::vec3 TouchPoint() const;
};

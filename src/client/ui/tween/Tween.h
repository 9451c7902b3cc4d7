#pragma once

#include "base/Callback.h"
#include "scene/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Velk
{

/// The framework's own property tweener: a component, added to an object at its first use, that moves one float
/// property of that object per property type at a time (its position, size, scale, alpha, rotation, ...) with
/// one of seven eases, an optional delay and finish and update callbacks. All tweeners share one time scale, on
/// top of the game's. Scripts use the static operations. A tweener switches itself off in the first frame with
/// nothing to do and on again at the next operation, so idle objects cost nothing. Main thread only.
class Tween final : public Engine::Component
{
public:
    enum class Type
    {
        X = 0,
        Y = 1,
        Z = 2,
        Width = 3,
        Height = 4,
        Scale = 5,
        Alpha = 6,
        AlphaAll = 7,
        GlobalX = 8,
        GlobalY = 9,
        RotationY = 10,
        RotationX = 11,
        RotationZ = 12,
        Text = 13,
    };

    enum class Ease
    {
        None = 0,
        SineIn = 1,
        CircIn = 2,
        SineOut = 3,
        CircOut = 4,
        BounceOut = 5,
        ElasticOut = 6,
    };

    using Handler = Engine::Callback<void()>;
    using GetValueHandler = Engine::Callback<float()>;
    using SetValueHandler = Engine::Callback<void(float)>;
    /// Declared for scripts; nothing raises it.
    using TweenValueEvent = Engine::Callback<void(Engine::SceneObject*, float)>;

    /// One running or finished tween of one property type.
    class Action
    {
    public:
        Type type = Type::Alpha;
        float curDuration = 0; // elapsed seconds
        float maxDuration = 0;
        float minDistance = 0; // start value
        float maxDistance = 0; // end value
        Ease tweenEase = Ease::None;
        bool disabled = false;
        Handler onFinish;
        Handler onUpdate;
        float delay = 0; // seconds still to wait
    };

    /// Shared by every tweener; 1 at the start. At 0 or below all of them stand still.
    static float timeScale();
    static void SetTimeScale(float scale);

    /// Moves the property from `from` to its present value (duration <= 0: nothing happens).
    static void From(Type type, Engine::SceneObject* target, float duration, float from, Ease ease, Handler onFinish,
                     Handler onUpdate);
    static void From(Type type, Engine::SceneObject* target, float duration, float from, float delay, Ease ease,
                     Handler onFinish, Handler onUpdate);
    /// Moves the property from its present value to `to` (duration <= 0: set at once, no callbacks).
    static void To(Type type, Engine::SceneObject* target, float duration, float to, Ease ease, Handler onFinish,
                   Handler onUpdate);
    static void To(Type type, Engine::SceneObject* target, float duration, float to, float delay, Ease ease,
                   Handler onFinish, Handler onUpdate);
    static void FromTo(Type type, Engine::SceneObject* target, float duration, float from, float to, Ease ease,
                       Handler onFinish, Handler onUpdate);
    static void FromTo(Type type, Engine::SceneObject* target, float duration, float from, float to, float delay,
                       Ease ease, Handler onFinish, Handler onUpdate);

    // These need a target: a missing one is a null-reference failure. They add a tweener when there is none.
    /// Jumps to the end and finishes, with the finish callback.
    static void Finish(Type type, Engine::SceneObject* target);
    /// Stops where it stands.
    static void Stop(Type type, Engine::SceneObject* target);
    /// Forgets the action.
    static void Cancel(Type type, Engine::SceneObject* target);
    static bool TweenActive(Type type, Engine::SceneObject* target);
    /// The target's tweener, added and set up when missing, enabled when off.
    static Tween* GetTween(Engine::SceneObject* target);

    /// The eased value `elapsed` seconds into `duration` from `start` to `end`.
    static float GetValue(float elapsed, float duration, float start, float end, Ease ease);
    /// A fading sine wave of `amplitude` at `frequency` per second; 0 once `elapsed` reaches `duration`.
    static float GetShake(float elapsed, float duration, float amplitude, float frequency);

    /// Registers the getter and setter of every property type.
    void Init();
    /// An argument failure for a type registered already.
    void Register(Type type, GetValueHandler getter, SetValueHandler setter);
    /// Starts (or restarts) the action of `type`; a running one is replaced and its callbacks dropped.
    void SetAction(Type type, float elapsed, float duration, float start, float end, float delay, Ease ease,
                   Handler onFinish, Handler onUpdate);
    void CheckActionFinish(Action& action);

    /// The action of a type, or null.
    Action* FindAction(Type type);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

private:
    struct Property
    {
        Type type;
        GetValueHandler get;
        SetValueHandler set;
    };

    enum class Form
    {
        From,
        To,
        FromTo,
    };
    static void Begin(Form form, Type type, Engine::SceneObject* target, float duration, float from, float to,
                      float delay, Ease ease, Handler onFinish, Handler onUpdate);

    const Property& PropertyOf(Type type) const;
    float Read(Type type) const { return PropertyOf(type).get(); }
    void Write(Type type, float value) const { PropertyOf(type).set(value); }
    static Tween* Prepare(Engine::SceneObject* target);

    // Both in the order of first use, as the step walks them.
    std::vector<std::pair<Type, std::shared_ptr<Action>>> m_Actions;
    std::vector<Property> m_Properties;
};

} // namespace Velk

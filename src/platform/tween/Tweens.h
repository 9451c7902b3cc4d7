#pragma once

#include "base/Ref.h"
#include "tween/PathTween.h"
#include "tween/ValueTween.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

/// Makes the common tweens, already playing (set delay, ease and callbacks on the result before the next frame).
/// Each ends silently with its target. The ease is `kDefaultEase` unless set. Main thread only.
class Tweens
{
public:
    /// Scales a transform's local scale to `to`.
    static Ref<ValueTween<glm::vec3>> Scale(Transform& target, glm::vec3 to, float duration);
    /// Scales uniformly: all three axes end at `to`.
    static Ref<ValueTween<glm::vec3>> Scale(Transform& target, float to, float duration);
    static Ref<ValueTween<glm::vec3>> Move(Transform& target, glm::vec3 to, float duration);
    static Ref<ValueTween<glm::vec3>> LocalMove(Transform& target, glm::vec3 to, float duration);
    /// Turns to Euler angles in degrees, each angle tweened on its own (so 0 to 360 is a whole turn).
    static Ref<ValueTween<glm::vec3>> Rotate(Transform& target, glm::vec3 to, float duration);
    static Ref<ValueTween<glm::vec3>> LocalRotate(Transform& target, glm::vec3 to, float duration);
    static Ref<ValueTween<glm::vec2>> AnchorPos(RectTransform& target, glm::vec2 to, float duration);
    static Ref<ValueTween<glm::vec2>> Size(RectTransform& target, glm::vec2 to, float duration);

    /// Fades the alpha of a UI graphic's colour, of a canvas group (the whole subtree) or of a sprite's colour.
    static Ref<ValueTween<float>> Fade(Graphic& target, float to, float duration);
    static Ref<ValueTween<float>> Fade(CanvasGroup& target, float to, float duration);
    static Ref<ValueTween<float>> Fade(SpriteRenderer& target, float to, float duration);
    static Ref<ValueTween<glm::vec4>> Color(Graphic& target, glm::vec4 to, float duration);
    static Ref<ValueTween<glm::vec4>> Color(SpriteRenderer& target, glm::vec4 to, float duration);

    /// A float from the getter's value at the first step to `to`. With an `owner`, its end ends the tween.
    static Ref<ValueTween<float>> Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                                        float duration);
    static Ref<ValueTween<float>> Float(const Object& owner, std::function<float()> getter,
                                        std::function<void(float)> setter, float to, float duration);

    static Ref<PathTween> Path(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                               PathType type = PathType::Linear, bool local = true, bool relative = false);

    /// Starts a tween made by hand and gives it back.
    template <class T>
    static Ref<T> Start(Ref<T> tween)
    {
        tween->Play();
        return tween;
    }
};

} // namespace Engine

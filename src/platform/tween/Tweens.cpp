/*
 * Factory functions that pair a target with the property to animate, pass the new tween to Start
 * and return it. The result keeps its concrete type, so a caller can use ValueTween's own
 * settings, such as SetFrom, as well as those of Tween. TweenAnimation builds its tweens from the
 * same getter and setter pairs but without Start, since there the component decides when to play.
 */
#include "tween/Tweens.h"

#include "scene/RectTransform.h"
#include "scene/Transform.h"
#include "tween/ColorTweens.h"

namespace Engine
{
Ref<ValueTween<glm::vec3>> Tweens::Scale(Transform& target, glm::vec3 to, float duration)
{
    return Start(ValueTween<glm::vec3>::Of(target, &Transform::localScale, &Transform::SetLocalScale, to, duration));
}

// Uniform scale: the number fills all three axes, so 2 becomes (2, 2, 2) and an uneven scale ends
// up even. Start is reached through the other overload, so it must not be called here as well.
Ref<ValueTween<glm::vec3>> Tweens::Scale(Transform& target, float to, float duration)
{
    return Scale(target, glm::vec3(to), duration);
}

Ref<ValueTween<glm::vec3>> Tweens::Move(Transform& target, glm::vec3 to, float duration)
{
    // Getter and setter must belong to the same space. Reading the world position and writing the
    // local one would make an object under a moved parent jump at the first step.
    return Start(ValueTween<glm::vec3>::Of(target, &Transform::position, &Transform::SetPosition, to, duration));
}

Ref<ValueTween<glm::vec3>> Tweens::LocalMove(Transform& target, glm::vec3 to, float duration)
{
    return Start(
        ValueTween<glm::vec3>::Of(target, &Transform::localPosition, &Transform::SetLocalPosition, to, duration));
}

Ref<ValueTween<glm::vec3>> Tweens::Rotate(Transform& target, glm::vec3 to, float duration)
{
    return Start(ValueTween<glm::vec3>::Of(target, &Transform::eulerAngles, &Transform::SetEulerAngles, to, duration));
}

Ref<ValueTween<glm::vec3>> Tweens::LocalRotate(Transform& target, glm::vec3 to, float duration)
{
    return Start(
        ValueTween<glm::vec3>::Of(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, to, duration));
}

Ref<ValueTween<glm::vec2>> Tweens::AnchorPos(RectTransform& target, glm::vec2 to, float duration)
{
    return Start(ValueTween<glm::vec2>::Of(target, &RectTransform::anchoredPosition,
                                           &RectTransform::SetAnchoredPosition, to, duration));
}

Ref<ValueTween<glm::vec2>> Tweens::Size(RectTransform& target, glm::vec2 to, float duration)
{
    return Start(
        ValueTween<glm::vec2>::Of(target, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration));
}

// The overloads take the exact component, so there is no search of the object and no null result
// to check, unlike FadeOf in TweenAnimation.
Ref<ValueTween<float>> Tweens::Fade(Graphic& target, float to, float duration)
{
    return Start(ColorTweens::Fade(target, to, duration));
}

Ref<ValueTween<float>> Tweens::Fade(CanvasGroup& target, float to, float duration)
{
    return Start(ColorTweens::Fade(target, to, duration));
}

Ref<ValueTween<float>> Tweens::Fade(SpriteRenderer& target, float to, float duration)
{
    return Start(ColorTweens::Fade(target, to, duration));
}

// Colour has overloads for graphics and sprites; a canvas group can be faded but not coloured.
Ref<ValueTween<glm::vec4>> Tweens::Color(Graphic& target, glm::vec4 to, float duration)
{
    return Start(ColorTweens::Color(target, to, duration));
}

Ref<ValueTween<glm::vec4>> Tweens::Color(SpriteRenderer& target, glm::vec4 to, float duration)
{
    return Start(ColorTweens::Color(target, to, duration));
}

Ref<ValueTween<float>> Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                                     float duration)
{
    // The null target leaves the tween with no object to watch. Whatever the getter and setter
    // refer to must therefore outlive it, unless the caller sets a link or kills it in time, and
    // KillTweensOf cannot find it. The lambda adapts a setter that takes a float by value to one
    // that takes a const reference.
    return Start(std::make_shared<ValueTween<float>>(
        nullptr, std::move(getter), [setter = std::move(setter)](const float& value) { setter(value); }, to, duration));
}

Ref<ValueTween<float>> Tweens::Float(const Object& owner, std::function<float()> getter,
                                     std::function<void(float)> setter, float to, float duration)
{
    // With the owner as target, the tween ends silently when the owner is destroyed, before the
    // setter could run again, and KillTweensOf finds it by that owner.
    return Start(std::make_shared<ValueTween<float>>(
        &owner, std::move(getter), [setter = std::move(setter)](const float& value) { setter(value); }, to, duration));
}

Ref<PathTween> Tweens::Path(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type,
                            bool local, bool relative)
{
    // The waypoints arrive by value and are moved on, so a caller's list can change afterwards
    // without bending the path.
    return Start(std::make_shared<PathTween>(target, std::move(waypoints), duration, type, local, relative));
}

} // namespace Engine

/*
 * MakeTween turns the stored settings into a tween: the kind selects a getter and setter pair on
 * the target's transform or rect transform, or a colour tween, and the tween comes out of
 * Configure as a plain Tween. TweenComponent::Create calls it and then applies delay, ease, loops
 * and callbacks, so none of those are handled here. A target that cannot take the kind makes the
 * call throw before any tween is returned.
 */
#include "tween/TweenAnimation.h"

#include "base/Failure.h"
#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "tween/ColorTweens.h"

namespace Engine
{
namespace
{
// Checks for the rect transform before the tween is built, so that the failure can name the object
// instead of surfacing later as a null dereference.
RectTransform& RectOf(SceneObject& object)
{
    RectTransform* rect = object.rectTransform();
    if (!rect)
        throw InvalidOperationFailure("tween animation on '" + object.name() + "' needs a rect transform");
    return *rect;
}

// FadeOf and ColorOf can come back null, and Configure dereferences its tween at once. This check
// stands between them and passes a non-null tween through unchanged.
template <class V>
Ref<ValueTween<V>> Shown(Ref<ValueTween<V>> tween, const SceneObject& object)
{
    if (!tween)
        throw InvalidOperationFailure("tween animation on '" + object.name() + "' has nothing to fade or colour");
    return tween;
}

// Drops z for the rect kinds, whose properties have two components: a stored (10, 20, 5) becomes
// (10, 20).
glm::vec2 Flat(glm::vec3 value)
{
    return {value.x, value.y};
}
} // namespace

SceneObject& TweenAnimation::Target() const
{
    // With no target set, the component animates the object it sits on.
    return target ? target.Get() : sceneObject();
}

// V is deduced from both the tween and the start value, so the two must agree: a vec2 tween needs
// its start flattened as well as its end, or the call does not compile.
template <class V>
Ref<Tween> TweenAnimation::Configure(Ref<ValueTween<V>> tween, V from) const
{
    // Without a stored start the tween is left to read the property's current value when it first
    // runs.
    if (useFrom)
        tween->SetFrom(from);
    tween->SetRelative(relative);
    return tween;
}

Ref<Tween> TweenAnimation::MakeTween()
{
    SceneObject& object = Target();
    Transform& transform = object.transform();
    // There is no default case: a value outside the enum leaves the switch and reaches the throw
    // below. The kinds run from 0 to 8, so a stored 9 would end up there.
    switch (animationType)
    {
    case TweenKind::Move:
        return Configure(
            ValueTween<glm::vec3>::Of(transform, &Transform::position, &Transform::SetPosition, toVector, duration),
            fromVector);
    case TweenKind::LocalMove:
        return Configure(ValueTween<glm::vec3>::Of(transform, &Transform::localPosition, &Transform::SetLocalPosition,
                                                   toVector, duration),
                         fromVector);
    case TweenKind::AnchorPos:
        return Configure(ValueTween<glm::vec2>::Of(RectOf(object), &RectTransform::anchoredPosition,
                                                   &RectTransform::SetAnchoredPosition, Flat(toVector), duration),
                         Flat(fromVector));
    case TweenKind::Size:
        return Configure(ValueTween<glm::vec2>::Of(RectOf(object), &RectTransform::sizeDelta,
                                                   &RectTransform::SetSizeDelta, Flat(toVector), duration),
                         Flat(fromVector));
    case TweenKind::Scale:
        return Configure(
            ValueTween<glm::vec3>::Of(transform, &Transform::localScale, &Transform::SetLocalScale, toVector, duration),
            fromVector);
    case TweenKind::Rotate:
        return Configure(ValueTween<glm::vec3>::Of(transform, &Transform::eulerAngles, &Transform::SetEulerAngles,
                                                   toVector, duration),
                         fromVector);
    case TweenKind::LocalRotate:
        return Configure(ValueTween<glm::vec3>::Of(transform, &Transform::localEulerAngles,
                                                   &Transform::SetLocalEulerAngles, toVector, duration),
                         fromVector);
    // Fade and colour pass the object twice, first to look for something to animate and then to
    // name it in the failure.
    case TweenKind::Fade:
        return Configure(Shown(ColorTweens::FadeOf(object, toFloat, duration), object), fromFloat);
    case TweenKind::Color:
        return Configure(Shown(ColorTweens::ColorOf(object, toColor, duration), object), fromColor);
    }
    throw InvalidOperationFailure("tween animation on '" + object.name() + "' has an unknown kind");
}

void TweenAnimation::Describe(Fields<TweenAnimation>& fields)
{
    // The shared settings come in through the base's own description, so a field added there
    // reaches this component without a change here.
    fields.Include(&TweenComponent::Describe);
    fields.Add("animationType", &TweenAnimation::animationType);
    fields.Add("target", &TweenAnimation::target);
    fields.Add("useFrom", &TweenAnimation::useFrom);
    fields.Add("relative", &TweenAnimation::relative);
    fields.Add("fromVector", &TweenAnimation::fromVector);
    fields.Add("toVector", &TweenAnimation::toVector);
    fields.Add("fromFloat", &TweenAnimation::fromFloat);
    fields.Add("toFloat", &TweenAnimation::toFloat);
    fields.Add("fromColor", &TweenAnimation::fromColor);
    fields.Add("toColor", &TweenAnimation::toColor);
}

} // namespace Engine

/*
 * Builds tweens that read and write an alpha or a colour through a getter and a setter, and
 * returns them without playing them. Where the target has matching accessor methods they are
 * passed to ValueTween::Of; otherwise lambdas capture the target's address. FadeOf and ColorOf
 * pick the component to tween and forward to the typed overloads.
 */
#include "tween/ColorTweens.h"

#include "render/SpriteRenderer.h"
#include "scene/SceneObject.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"

namespace Engine
{
namespace
{
float GraphicAlpha(const Graphic& graphic)
{
    return graphic.color().a;
}
void SetGraphicAlpha(Graphic& graphic, float alpha)
{
    // Starts from the current colour on each write, so a change made to red, green or blue while
    // the fade runs is kept.
    glm::vec4 color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}
} // namespace

// The tween checks that its target lives before it reads or writes, so the accessors may hold it plainly.

Ref<ValueTween<float>> ColorTweens::Fade(Graphic& target, float to, float duration)
{
    Graphic* graphic = &target;
    // The graphic is also passed as the tween's target, which is what lets the tween check that it
    // lives before the lambdas use the captured pointer.
    return std::make_shared<ValueTween<float>>(
        graphic, [graphic] { return GraphicAlpha(*graphic); },
        [graphic](const float& alpha) { SetGraphicAlpha(*graphic, alpha); }, to, duration);
}

Ref<ValueTween<float>> ColorTweens::Fade(CanvasGroup& target, float to, float duration)
{
    return ValueTween<float>::Of(target, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, to, duration);
}

Ref<ValueTween<float>> ColorTweens::Fade(SpriteRenderer& target, float to, float duration)
{
    SpriteRenderer* sprite = &target;
    return std::make_shared<ValueTween<float>>(
        sprite, [sprite] { return sprite->color.a; }, [sprite](const float& alpha) { sprite->color.a = alpha; }, to,
        duration);
}

Ref<ValueTween<glm::vec4>> ColorTweens::Color(Graphic& target, glm::vec4 to, float duration)
{
    // All four components are interpolated, alpha included, so a Fade running on the same graphic
    // writes the same alpha.
    return ValueTween<glm::vec4>::Of(target, &Graphic::color, &Graphic::SetColor, to, duration);
}

Ref<ValueTween<glm::vec4>> ColorTweens::Color(SpriteRenderer& target, glm::vec4 to, float duration)
{
    SpriteRenderer* sprite = &target;
    return std::make_shared<ValueTween<glm::vec4>>(
        sprite, [sprite] { return sprite->color; }, [sprite](const glm::vec4& color) { sprite->color = color; }, to,
        duration);
}

Ref<ValueTween<float>> ColorTweens::FadeOf(SceneObject& object, float to, float duration)
{
    // The first match wins and the others stay untouched: on an object with both a graphic and a
    // canvas group, the graphic alone fades, not the subtree.
    if (auto* graphic = object.GetComponent<Graphic>())
        return Fade(*graphic, to, duration);
    if (auto* group = object.GetComponent<CanvasGroup>())
        return Fade(*group, to, duration);
    if (auto* sprite = object.GetComponent<SpriteRenderer>())
        return Fade(*sprite, to, duration);
    return nullptr;
}

Ref<ValueTween<glm::vec4>> ColorTweens::ColorOf(SceneObject& object, glm::vec4 to, float duration)
{
    // A canvas group is not looked for, as it has no Color overload; an object with just a group
    // gives null.
    if (auto* graphic = object.GetComponent<Graphic>())
        return Color(*graphic, to, duration);
    if (auto* sprite = object.GetComponent<SpriteRenderer>())
        return Color(*sprite, to, duration);
    return nullptr;
}

} // namespace Engine

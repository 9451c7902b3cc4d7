#pragma once

#include "base/Ref.h"
#include "tween/ValueTween.h"

#include <glm/vec4.hpp>

namespace Engine
{

class CanvasGroup;
class Graphic;
class SceneObject;
class SpriteRenderer;

/// Tweens of what a thing shows: the alpha or the colour of a UI graphic or a sprite, and the alpha of a canvas
/// group (which fades a whole subtree). Made but not playing, for callers that play them on their own terms;
/// `Tweens` plays them at once. Main thread only.
class ColorTweens
{
public:
    static Ref<ValueTween<float>> Fade(Graphic& target, float to, float duration);
    static Ref<ValueTween<float>> Fade(CanvasGroup& target, float to, float duration);
    static Ref<ValueTween<float>> Fade(SpriteRenderer& target, float to, float duration);
    static Ref<ValueTween<glm::vec4>> Color(Graphic& target, glm::vec4 to, float duration);
    static Ref<ValueTween<glm::vec4>> Color(SpriteRenderer& target, glm::vec4 to, float duration);

    /// Of what `object` shows: its graphic, else its canvas group, else its sprite; null when it has none.
    static Ref<ValueTween<float>> FadeOf(SceneObject& object, float to, float duration);
    /// Of its graphic, else its sprite; null when it has neither.
    static Ref<ValueTween<glm::vec4>> ColorOf(SceneObject& object, glm::vec4 to, float duration);
};

} // namespace Engine

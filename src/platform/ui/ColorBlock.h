#pragma once

#include "scene/Fields.h"

#include <glm/vec4.hpp>

namespace Engine
{

/// The tints a selectable gives its target graphic in each state, times `colorMultiplier`, faded over
/// `fadeDuration` seconds of unscaled time.
struct ColorBlock
{
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    glm::vec4 pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    glm::vec4 selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    glm::vec4 disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void Describe(Fields<ColorBlock>& fields)
    {
        fields.Add("normalColor", &ColorBlock::normalColor);
        fields.Add("highlightedColor", &ColorBlock::highlightedColor);
        fields.Add("pressedColor", &ColorBlock::pressedColor);
        fields.Add("selectedColor", &ColorBlock::selectedColor);
        fields.Add("disabledColor", &ColorBlock::disabledColor);
        fields.Add("colorMultiplier", &ColorBlock::colorMultiplier);
        fields.Add("fadeDuration", &ColorBlock::fadeDuration);
    }
};

} // namespace Engine

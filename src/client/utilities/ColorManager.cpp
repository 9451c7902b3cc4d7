/*
 * Checks and converts a script's number array before touching the interface object.
 */
#include "client/utilities/ColorManager.h"

#include "base/Failure.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Outline.h"

#include <glm/vec4.hpp>

namespace
{
glm::vec4 Colour(const std::vector<float>& color)
{
    // Three numbers fail; with five, the first four are used and the last is ignored.
    if (color.size() < 4)
        throw Engine::ArgumentOutOfRangeFailure("a colour needs four numbers (r, g, b, a), got " +
                                                std::to_string(color.size()));
    return {color[0], color[1], color[2], color[3]};
}
} // namespace

void ColorManager::SetOutLineColor(Engine::SceneObject& object, const std::vector<float>& color)
{
    // Converted first, so an array that is too short throws before an outline is added to the
    // object.
    const glm::vec4 colour = Colour(color);
    auto* outline = object.GetComponent<Engine::Outline>();
    if (!outline)
        outline = &object.AddComponent<Engine::Outline>();
    outline->SetEffectColor(colour);
}

void ColorManager::SetImageColor(Engine::SceneObject& object, const std::vector<float>& color)
{
    const glm::vec4 colour = Colour(color);
    if (auto* image = object.GetComponent<Engine::Image>())
        image->SetColor(colour);
}

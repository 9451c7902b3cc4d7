/*
 * Translates between layer names and numbers by walking one small constant table in either
 * direction; names must match exactly, including case, and a number such as 3, which has no entry,
 * gives an empty view.
 */
#include "scene/Layers.h"

#include <array>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::array<std::pair<std::string_view, int>, 8> kLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", 5},
    {"Model", 8},
    {"UIInvisible", 9},
    {"RenderTexture", 10},
}};
} // namespace

int Layers::NameToLayer(std::string_view name) noexcept
{
    for (const auto& [layerName, layer] : kLayers)
        if (layerName == name)
            return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer) noexcept
{
    for (const auto& [layerName, number] : kLayers)
        if (number == layer)
            return layerName;
    return {};
}

} // namespace Engine

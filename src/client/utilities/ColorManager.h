#pragma once

#include <vector>

namespace Engine
{
class SceneObject;
}

/// Colour setters for interface objects that scripts call with a plain array of four numbers (r, g, b, a, each
/// 0..1). An array with fewer than four numbers is an argument failure. Main thread only.
class ColorManager
{
public:
    /// Rings the object's graphic in that colour, adding an outline effect when it has none.
    static void SetOutLineColor(Engine::SceneObject& object, const std::vector<float>& color);
    /// Tints the object's image; nothing when it has no image.
    static void SetImageColor(Engine::SceneObject& object, const std::vector<float>& color);
};

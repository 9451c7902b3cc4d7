#pragma once

#include "scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine
{

template <class T>
class Fields;

enum class ScaleMode
{
    ConstantPixelSize,
    ScaleWithScreenSize,
    ConstantPhysicalSize,
};

enum class ScreenMatchMode
{
    /// Between fitting the width (0) and the height (1), by `matchWidthOrHeight`, on a logarithmic scale.
    MatchWidthOrHeight,
    /// Grows the canvas so that the reference resolution fits inside.
    Expand,
    /// Shrinks the canvas so that it fits inside the reference resolution.
    Shrink,
};

/// Sets the scale factor of the root canvas on its object, so that a UI laid out for `referenceResolution`
/// fills other screens. Run by the canvas before each canvas update. Main thread only.
class CanvasScaler final : public Component
{
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    /// Dots per inch the layout assumes, for the physical size mode.
    float defaultSpriteDPI = 96.0f;
    float fallbackScreenDPI = 96.0f;

    /// The scale factor for the current screen.
    float ComputeScaleFactor() const;
    /// Gives the canvas its scale factor.
    void Handle();

    static void Describe(Fields<CanvasScaler>& fields);
};

} // namespace Engine

/*
 * Works out one scale factor from the screen and the chosen mode and hands it to the canvas on the
 * same object. The canvas calls this at the start of its placement, before it divides its pixel
 * size by the factor.
 */
#include "ui/CanvasScaler.h"

#include "device/Screen.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void CanvasScaler::Describe(Fields<CanvasScaler>& fields)
{
    fields.Add("uiScaleMode", &CanvasScaler::uiScaleMode);
    fields.Add("scaleFactor", &CanvasScaler::scaleFactor);
    fields.Add("referenceResolution", &CanvasScaler::referenceResolution);
    fields.Add("screenMatchMode", &CanvasScaler::screenMatchMode);
    fields.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    fields.Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    fields.Add("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
    fields.Add("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
}

float CanvasScaler::ComputeScaleFactor() const
{
    const Canvas* canvas = sceneObject().GetComponent<Canvas>();
    const glm::vec2 screen = canvas ? canvas->pixelSize() : glm::vec2(Screen::width(), Screen::height());
    switch (uiScaleMode)
    {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
    {
        // A screen that reports no density uses the fallback; 192 dots per inch against 96 gives a
        // factor of 2.
        const float dpi = Screen::dpi() > 0 ? Screen::dpi() : fallbackScreenDPI;
        return defaultSpriteDPI > 0 ? dpi / defaultSpriteDPI : 1.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // Written as negated comparisons so that NaN is refused along with zero and less; the ratios
    // and logarithms below need positive sizes.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !(screen.x > 0 && screen.y > 0))
        return 1.0f;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode)
    {
    case ScreenMatchMode::Expand:
        // For 1600x600 against 800x600 the ratios are 2 and 1: the smaller gives a canvas of
        // 1600x600, the larger, under `Shrink`, 800x300.
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms makes doubling and halving cancel: ratios of 2 and 0.5 at a match of
    // 0.5 give 1, where a plain average would give 1.25.
    return std::pow(2.0f, std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}

void CanvasScaler::Handle()
{
    if (auto* canvas = sceneObject().GetComponent<Canvas>())
    {
        canvas->SetScaleFactor(ComputeScaleFactor());
        canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    }
}

} // namespace Engine

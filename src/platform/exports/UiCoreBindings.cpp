/*
 * Makes canvases, graphics, images, masks and the layout helpers available to Lua. UiBindList runs
 * BindUiCore first, so Graphic and the other base types here exist before the later UI
 * registrations. Most entries bind engine members directly; a few small functions adapt the world
 * camera, the screen point test and the two layout rebuild calls. Canvas extends Renderer and the
 * component classes extend Component, neither of which is registered here.
 */
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasScaler.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/Mask.h"
#include "ui/RawImage.h"
#include "ui/RectTransformUtility.h"

namespace Engine::Exports
{
namespace
{
// The canvas field is not a raw pointer, so TryGet extracts one for the property to return.
Camera* WorldCamera(const Canvas& canvas)
{
    return canvas.worldCamera.TryGet();
}

// Assigns whatever pointer the script supplied, without a test, so a null camera reaches the field
// as null.
void SetWorldCamera(Canvas& canvas, Camera* camera)
{
    canvas.worldCamera = camera;
}

// Pins the script call to these three parameters. The camera is a pointer and is passed on
// untested, so a null one reaches RectTransformUtility.
bool ContainsScreenPoint(const RectTransform& rect, glm::vec2 point, const Camera* camera)
{
    return RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera);
}

// Queues nothing itself: it forwards to LayoutRebuilder with a signature of exactly one rect, and
// RebuildNow does the same for the immediate variant.
void MarkForRebuild(RectTransform& rect)
{
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void RebuildNow(RectTransform& rect)
{
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
} // namespace

// Within this function the order matters for Graphic, which must come before Image and RawImage.
// Enums may stand before or after the class whose name they extend, as both orders occur in the UI
// bindings.
void BindUiCore(Lua::State& state)
{
    Lua::Enum<RenderMode>(state, "Engine.RenderMode",
                          {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    // ForceUpdateCanvases belongs to CanvasUpdateRegistry but is published under Engine.Canvas. A
    // change of scaleFactor goes through SetScaleFactor, while renderMode and planeDistance are
    // bound by a single member pointer.
    Lua::Class<Canvas, Renderer>(state, "Engine.Canvas")
        .Property("renderMode", &Canvas::renderMode)
        .Property("worldCamera", &WorldCamera, &SetWorldCamera)
        .Property("planeDistance", &Canvas::planeDistance)
        .Property("overrideSorting", &Canvas::overrideSorting)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Property("isRootCanvas", &Canvas::isRootCanvas)
        .Property("rootCanvas", &Canvas::rootCanvas)
        .Method("ForceUpdateCanvases", &CanvasUpdateRegistry::ForceUpdateCanvases);
    // Each of the four settings is written through a setter of CanvasGroup, so an assignment from
    // a script runs the same code as a C++ caller of that setter.
    Lua::Class<CanvasGroup, Component>(state, "Engine.CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
    Lua::Enum<ScaleMode>(state, "Engine.UI.CanvasScaler.ScaleMode",
                         {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    // Its scaleFactor is a member of CanvasScaler, separate from the Canvas property of the same
    // name. All four settings here bind without a setter function.
    Lua::Class<CanvasScaler, Component>(state, "Engine.UI.CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Property("scaleFactor", &CanvasScaler::scaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

    // Base of Image and RawImage, so colour, material, raycast and dirty-marking members are
    // declared once here and not repeated for them.
    Lua::Class<Graphic, Component>(state, "Engine.UI.Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Property("rectTransform", &Graphic::rectTransform)
        .Property("canvas", &Graphic::canvas)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha);
    // The type property below is bound to Image::type and Image::SetType directly, with no integer
    // adapter or bound to keep in step. The numbers must still equal the C++ values.
    Lua::Enum<Image::Type>(state, "Engine.UI.Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    Lua::Enum<Image::FillMethod>(
        state, "Engine.UI.Image.FillMethod",
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // The sprite and overrideSprite properties have separate getters and setters, so a script can
    // set one without assigning the other. The preferred sizes have no setter function.
    Lua::Class<Image, Graphic>(state, "Engine.UI.Image")
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("overrideSprite", &Image::overrideSprite, &Image::SetOverrideSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("preferredWidth", &Image::preferredWidth)
        .Property("preferredHeight", &Image::preferredHeight);
    // Takes a texture and a uvRect in place of Image's sprite and fill settings; what the two
    // classes share comes from Graphic.
    Lua::Class<RawImage, Graphic>(state, "Engine.UI.RawImage")
        .Property("texture", &RawImage::texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
    // Extends Component, not Graphic, so a mask has no colour or material of its own for scripts.
    Lua::Class<Mask, Component>(state, "Engine.UI.Mask")
        .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
    // Adds no members, but registering it gives scripts the type by name together with what
    // Component provides.
    Lua::Class<RectMask2D, Component>(state, "Engine.UI.RectMask2D");

    // Has no base class. Lua::Overload selects one C++ signature by its parameter list, and
    // Lua::Out marks the last reference as an output: a vec2 for the local point, a vec3 for the
    // world point.
    Lua::Class<RectTransformUtility>(state, "Engine.RectTransformUtility")
        .Method("RectangleContainsScreenPoint", &ContainsScreenPoint)
        .Method("ScreenPointToLocalPointInRectangle",
                Lua::Overload<const RectTransform&, glm::vec2, const Camera*, Lua::Out<glm::vec2&>>(
                    &RectTransformUtility::ScreenPointToLocalPointInRectangle))
        .Method("ScreenPointToWorldPointInRectangle",
                Lua::Overload<const RectTransform&, glm::vec2, const Camera*, Lua::Out<glm::vec3&>>(
                    &RectTransformUtility::ScreenPointToWorldPointInRectangle));
    // Both entries are plain functions taking the rect as their argument, not wrapped in
    // Lua::Extension, so no LayoutRebuilder object is involved.
    Lua::Class<LayoutRebuilder>(state, "Engine.UI.LayoutRebuilder")
        .Method("MarkLayoutForRebuild", &MarkForRebuild)
        .Method("ForceRebuildLayoutImmediate", &RebuildNow);
}

} // namespace Engine::Exports

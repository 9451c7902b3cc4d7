/*
 * Answers whether a mask is in effect and whether a screen point may reach what lies below it, by
 * testing the point against the object's rectangle.
 */
#include "ui/Mask.h"

#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "ui/Graphic.h"
#include "ui/RectTransformUtility.h"

namespace Engine
{

void Mask::Describe(Fields<Mask>& fields)
{
    fields.Add("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
}

bool Mask::MaskEnabled() const
{
    const Graphic* graphic = sceneObject().GetComponent<Graphic>();
    // The graphic is looked up anew at each call, so disabling it also turns the mask off.
    return isActiveAndEnabled() && graphic && graphic->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const
{
    // A mask that does not clip must not block the pointer either, so it lets the point through.
    if (!MaskEnabled())
        return true;
    const RectTransform* rect = sceneObject().rectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const
{
    const RectTransform* rect = sceneObject().rectTransform();
    return !isActiveAndEnabled() || !rect ||
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

} // namespace Engine

/*
 * Cuts a rectangular hole into a dimming image by writing its edges into the image's material.
 * `SetGuideRect` installs a new material, turns the target's world corners into screen points and
 * passes them to `SetRect`, which can also be called directly.
 */
#include "client/ui/widgets/UINewbiesGuide.h"

#include "base/Failure.h"
#include "client/ui/widgets/GuideCanvas.h"
#include "client/ui/widgets/UIButton.h"
#include "render/Material.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace
{
// Fails with the object's name in the message, so the callers can use the image without a null
// check.
Engine::Image& ImageOf(const Engine::Component& owner, Engine::Image* image)
{
    if (!image)
        throw Engine::NullReferenceFailure("UINewbiesGuide: " + owner.sceneObject().name() +
                                           " has no button image to cut the hole in");
    return *image;
}
} // namespace

void UINewbiesGuide::SetGuideRect(Engine::RectTransform& rect)
{
    const UIButton* button = sceneObject().GetComponent<UIButton>();
    Engine::Image& dimmer = ImageOf(*this, button ? button->image() : nullptr);
    dimmer.SetMaterial(Engine::Material::WithShader("Shader/UIGUIDEMask"));
    const Velk::GuideCanvas top;
    mCanvas = top.canvas();
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Two opposite corners are enough to give all four edges.
    const glm::vec2 lower = top.ToScreen(corners[0]), upper = top.ToScreen(corners[2]);
    SetRect(lower.x, lower.y, upper.x, upper.y);
}

void UINewbiesGuide::SetRect(float lef, float top, float right, float bottom)
{
    Engine::Image& image = ImageOf(*this, sceneObject().GetComponent<Engine::Image>());
    material = image.customMaterial();
    if (!material)
    {
        // A hole set before any cut-out material: the image gets one, so the hole is never silently lost.
        material = Engine::Material::WithShader("Shader/UIGUIDEMask");
        image.SetMaterial(material);
    }
    // Despite the names, `top` carries the lower edge and `bottom` the upper one, as
    // `SetGuideRect` passes them.
    material->SetVector("_MaskCull", {lef, top, right, bottom});
    material->SetFloat("_bNeedSet", 1);
}

/*
 * Switches a subtree between its normal look and a grey one. A change of the flag runs `Apply`,
 * whose walk in `Visit` sends images to the material helpers and texts to `GreyText` or
 * `RestoreText`. The two maps, keyed by the graphic's instance ID, carry the old look from the
 * greying walk to the restoring one, so greying must fill them before a restore can use them.
 */
#include "client/ui/widgets/UIGray.h"

#include "base/Services.h"
#include "client/ui/widgets/UIGradient.h"
#include "render/Material.h"
#include "scene/SceneObject.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/RawImage.h"
#include "ui/Shadow.h"
#include "ui/Text.h"

namespace
{
// Reached through `Engine::Service`; the material stays null until `defaultGrayMaterial` is first
// called.
struct GrayState
{
    Engine::Ref<Engine::Material> material;
};

/// The shadow on the object that is not an outline.
Engine::Shadow* PlainShadow(const Engine::SceneObject& object)
{
    // A search for shadows also yields outlines, so the cast sorts them out. The first other
    // shadow wins; null when there is none.
    for (Engine::Shadow* shadow : object.GetComponents<Engine::Shadow>())
        if (!dynamic_cast<Engine::Outline*>(shadow))
            return shadow;
    return nullptr;
}

void GreyGraphic(Engine::Graphic& graphic, std::map<std::int64_t, Engine::Ref<Engine::Material>>& records,
                 const Engine::Ref<Engine::Material>& gray)
{
    // Two materials are not recorded. The grey one would make a later restore keep the graphic
    // grey, and the default one needs no record, because `RestoreGraphic` sets a null material
    // when it finds none.
    const Engine::Ref<Engine::Material>& own = graphic.customMaterial();
    if (own && own != gray && own != Engine::Graphic::defaultGraphicMaterial())
        records[graphic.GetInstanceID()] = own;
    graphic.SetMaterial(gray);
}

void RestoreGraphic(Engine::Graphic& graphic, const std::map<std::int64_t, Engine::Ref<Engine::Material>>& records)
{
    const auto found = records.find(graphic.GetInstanceID());
    graphic.SetMaterial(found == records.end() ? nullptr : found->second);
}
} // namespace

void UIGray::SetGray(Engine::SceneObject* parent, bool isGray)
{
    if (!parent)
        return;
    auto* gray = parent->GetComponent<UIGray>();
    if (!gray)
        gray = &parent->AddComponent<UIGray>();
    gray->SetIsGray(isGray);
}

Engine::Ref<Engine::Material> UIGray::defaultGrayMaterial()
{
    auto& state = Engine::Service<GrayState>();
    if (!state.material)
        state.material = Engine::Material::WithShader("UI/Gray");
    return state.material;
}

void UIGray::SetIsGray(bool value)
{
    if (value == _isGray)
        return;
    _isGray = value;
    Apply(value);
}

void UIGray::Apply(bool gray)
{
    if (gray)
    {
        // Records of an earlier greying go first, so that a restore writes back only what this
        // walk has seen.
        DicMaterial.clear();
        DicColor.clear();
    }
    Visit(sceneObject(), gray);
}

void UIGray::Visit(Engine::SceneObject& object, bool gray)
{
    // The object the walk starts from is exempt, since its own flag is already set by now and
    // would end the greying at once. A grey `UIGray` further down ends the walk for its whole
    // branch, children included.
    if (&object != &sceneObject())
        if (const UIGray* own = object.GetComponent<UIGray>(); own && own->isGray())
            return;
    const Engine::Ref<Engine::Material> material = defaultGrayMaterial();
    for (Engine::Graphic* graphic : object.GetComponents<Engine::Graphic>())
    {
        // A graphic that is neither an image, a raw image nor a text is left as it is.
        if (dynamic_cast<Engine::Image*>(graphic) || dynamic_cast<Engine::RawImage*>(graphic))
        {
            if (gray)
                GreyGraphic(*graphic, DicMaterial, material);
            else
                RestoreGraphic(*graphic, DicMaterial);
        }
        else if (auto* text = dynamic_cast<Engine::Text*>(graphic))
        {
            if (gray)
                GreyText(*text);
            else
                RestoreText(*text);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Visit(object.child(i), gray);
}

void UIGray::GreyText(Engine::Text& text)
{
    const Engine::SceneObject& object = text.sceneObject();
    auto* gradient = object.GetComponent<Velk::UIGradient>();
    auto* outline = object.GetComponent<Engine::Outline>();
    Engine::Shadow* shadow = PlainShadow(object);
    ColorText record;
    record.color = text.color();
    // Colours are recorded only for effects that exist. The empty ones later tell `RestoreText` to
    // leave alone an effect that was added while the text was grey.
    if (outline)
    {
        record.outLinecolor = outline->effectColor();
        record.outlineOn = outline->enabled();
    }
    if (shadow)
    {
        record.shadowColor = shadow->effectColor();
        record.shadowOn = shadow->enabled();
    }
    if (gradient)
    {
        record.topColor = gradient->topColor;
        record.bottomColor = gradient->bottomColor;
        record.gradientOn = gradient->enabled();
    }
    // Stored before the changes below, which overwrite the text and outline colours and the on or
    // off of the effects.
    DicColor[text.GetInstanceID()] = record;
    text.SetColor({1, 1, 1, 1});
    if (gradient)
        gradient->SetEnabled(false);
    if (shadow)
        shadow->SetEnabled(false);
    if (outline)
    {
        // Switched on even if it was off, because white text relies on the black edge; `outlineOn`
        // remembers the earlier state.
        outline->SetEnabled(true);
        outline->SetEffectColor({0, 0, 0, 1});
    }
}

void UIGray::RestoreText(Engine::Text& text)
{
    const auto found = DicColor.find(text.GetInstanceID());
    // A text the greying walk did not reach has no record and keeps its present look.
    if (found == DicColor.end())
        return;
    const ColorText& record = found->second;
    const Engine::SceneObject& object = text.sceneObject();
    // Each effect goes back to the on or off it had, so restoring never switches on what was off.
    if (auto* gradient = object.GetComponent<Velk::UIGradient>(); gradient && record.topColor)
    {
        // Testing `topColor` is enough for both reads, as `GreyText` fills the two gradient
        // colours together.
        gradient->topColor = *record.topColor;
        gradient->bottomColor = *record.bottomColor;
        gradient->SetEnabled(record.gradientOn);
        // Writing the two colour fields does not rebuild the mesh, so the rebuild is asked for
        // here.
        gradient->Refresh();
    }
    if (auto* outline = object.GetComponent<Engine::Outline>(); outline && record.outLinecolor)
    {
        outline->SetEffectColor(*record.outLinecolor);
        outline->SetEnabled(record.outlineOn);
    }
    if (Engine::Shadow* shadow = PlainShadow(object); shadow && record.shadowColor)
    {
        shadow->SetEffectColor(*record.shadowColor);
        shadow->SetEnabled(record.shadowOn);
    }
    if (record.color)
        text.SetColor(*record.color);
}

void UIGray::Describe(Engine::Fields<UIGray>& fields)
{
    fields.Add("_isGray", &UIGray::_isGray);
}

/*
 * Copies values both ways between interface components and the plain fields of a look. Assigning a
 * component goes through Assign, which stores the handle and then has the snapshot read the
 * component. Applying a look runs CopyDataToCom, which writes the fields back and does nothing
 * when no component is there. The Describe functions name the fields for storage and bind to the
 * members directly, not to the setters, so filling a field through them does not start a capture.
 */
#include "client/ui/widgets/UIStateSnapshots.h"

#include "client/ui/widgets/UIGradient.h"
#include "render/Font.h"
#include "render/Sprite.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/Shadow.h"
#include "ui/Text.h"

namespace UIStates
{
namespace
{
// Assigning the component that is already held returns early, so values edited or loaded since the
// last capture survive. Assigning null in place of a held component empties the handle but keeps
// the values captured last.
template <class Snapshot, class T>
void Assign(Snapshot& snapshot, Engine::Handle<T>& held, T* value)
{
    if (held.TryGet() == value)
        return;
    // Stored before the capture, because CopyComToData reads through this same handle.
    held = value;
    if (value)
        snapshot.CopyComToData();
}
} // namespace

void StateRectTransform::SetRectTransform(Engine::RectTransform* value)
{
    Assign(*this, component, value);
}

void StateRectTransform::CopyDataToCom() const
{
    Engine::RectTransform* rect = component.TryGet();
    if (!rect)
        return;
    // The flag belongs to the whole object, so when several snapshots target components on one
    // object, the one applied last decides whether it is active.
    rect->sceneObject().SetActive(enable);
    // Only x and y are written; the z of `postion` has no effect on the component.
    rect->SetAnchoredPosition({postion.x, postion.y});
    rect->SetSizeDelta(widthAndHieght);
    rect->SetAnchorMin(AnchorsMin);
    rect->SetAnchorMax(AnchorsMax);
    rect->SetPivot(Pivot);
    rect->SetLocalEulerAngles(rotation);
    rect->SetLocalScale(scale);
}

// Needs a held component; Assign calls it only after storing one that is not null. `enable` is
// left as it was, so capturing from an inactive object does not make the look hide it.
void StateRectTransform::CopyComToData()
{
    const Engine::RectTransform& rect = *component;
    // The anchored position has two axes, so z becomes 0 and a capture discards any z that was
    // there.
    postion = {rect.anchoredPosition(), 0};
    widthAndHieght = rect.sizeDelta();
    AnchorsMin = rect.anchorMin();
    AnchorsMax = rect.anchorMax();
    Pivot = rect.pivot();
    rotation = rect.localEulerAngles();
    scale = rect.localScale();
}

void StateRectTransform::Describe(Engine::Fields<StateRectTransform>& fields)
{
    fields.Add("enable", &StateRectTransform::enable);
    // The key differs from the member name: each snapshot type stores `component` under a key of
    // its own.
    fields.Add("rectTransform", &StateRectTransform::component);
    fields.Add("postion", &StateRectTransform::postion);
    fields.Add("widthAndHieght", &StateRectTransform::widthAndHieght);
    fields.Add("AnchorsMin", &StateRectTransform::AnchorsMin);
    fields.Add("AnchorsMax", &StateRectTransform::AnchorsMax);
    fields.Add("Pivot", &StateRectTransform::Pivot);
    fields.Add("rotation", &StateRectTransform::rotation);
    fields.Add("scale", &StateRectTransform::scale);
}

void StateImage::SetImage(Engine::Image* value)
{
    Assign(*this, component, value);
}

void StateImage::CopyDataToCom() const
{
    Engine::Image* target = component.TryGet();
    if (!target)
        return;
    target->sceneObject().SetActive(enable);
    target->SetSprite(sprite);
    target->SetColor(color);
}

// Has the same precondition as the other captures, a held component, and likewise leaves `enable`
// alone.
void StateImage::CopyComToData()
{
    sprite = component->sprite();
    color = component->color();
}

void StateImage::Describe(Engine::Fields<StateImage>& fields)
{
    fields.Add("enable", &StateImage::enable);
    fields.Add("image", &StateImage::component);
    fields.Add("sprite", &StateImage::sprite);
    fields.Add("color", &StateImage::color);
}

void StateText::SetText(Engine::Text* value)
{
    Assign(*this, component, value);
}

void StateText::CopyDataToCom() const
{
    Engine::Text* target = component.TryGet();
    if (!target)
        return;
    target->sceneObject().SetActive(enable);
    target->SetFont(font);
    // The wording is part of the look: applying it puts back the captured content even if the text
    // has changed since.
    target->SetText(content);
    target->SetFontSize(fontSize);
    target->SetColor(color);
}

void StateText::CopyComToData()
{
    font = component->font();
    content = component->text();
    fontSize = component->fontSize();
    color = component->color();
}

void StateText::Describe(Engine::Fields<StateText>& fields)
{
    fields.Add("enable", &StateText::enable);
    fields.Add("text", &StateText::component);
    fields.Add("font", &StateText::font);
    fields.Add("content", &StateText::content);
    fields.Add("fontSize", &StateText::fontSize);
    fields.Add("color", &StateText::color);
}

void StateShadow::SetShadow(Engine::Shadow* value)
{
    Assign(*this, component, value);
}

// Also applies outlines, because StateOutline inherits this function together with the handle and
// both values.
void StateShadow::CopyDataToCom() const
{
    Engine::Shadow* target = component.TryGet();
    if (!target)
        return;
    target->sceneObject().SetActive(enable);
    target->SetEffectColor(effectColor);
    target->SetEffectDistance(effectDistance);
}

void StateShadow::CopyComToData()
{
    effectColor = component->effectColor();
    effectDistance = component->effectDistance();
}

void StateShadow::Describe(Engine::Fields<StateShadow>& fields)
{
    fields.Add("enable", &StateShadow::enable);
    fields.Add("shadow", &StateShadow::component);
    fields.Add("effectColor", &StateShadow::effectColor);
    fields.Add("effectDistance", &StateShadow::effectDistance);
}

// An outline uses the fields inherited from StateShadow and differs only in the key of its
// component, "outLine" instead of "shadow".
void StateOutline::Describe(Engine::Fields<StateOutline>& fields)
{
    fields.Add("enable", &StateOutline::enable);
    fields.Add("outLine", &StateOutline::component);
    fields.Add("effectColor", &StateOutline::effectColor);
    fields.Add("effectDistance", &StateOutline::effectDistance);
}

void StateGradient::SetGradient(Velk::UIGradient* value)
{
    Assign(*this, component, value);
}

void StateGradient::CopyDataToCom() const
{
    Velk::UIGradient* target = component.TryGet();
    if (!target)
        return;
    // Both colours are plain members of the gradient, so setting them rebuilds nothing; they are
    // written before Refresh so that one rebuild picks up the pair.
    target->topColor = topColor;
    target->bottomColor = bottomColor;
    // Only the mesh is rebuilt: an object that a snapshot of this state hid stays hidden.
    target->Refresh();
}

void StateGradient::CopyComToData()
{
    topColor = component->topColor;
    bottomColor = component->bottomColor;
}

void StateGradient::Describe(Engine::Fields<StateGradient>& fields)
{
    // Stored like every snapshot's, though a gradient leaves its object's active flag alone.
    fields.Add("enable", &StateGradient::enable);
    fields.Add("gradient", &StateGradient::component);
    fields.Add("topColor", &StateGradient::topColor);
    fields.Add("bottomColor", &StateGradient::bottomColor);
}
// Null both when no component was assigned and when the assigned one is gone, so callers must test
// the result.
Engine::RectTransform* StateRectTransform::rectTransform() const
{
    return component.TryGet();
}

Engine::Image* StateImage::image() const
{
    return component.TryGet();
}

Engine::Text* StateText::text() const
{
    return component.TryGet();
}

Engine::Shadow* StateShadow::shadow() const
{
    return component.TryGet();
}

Velk::UIGradient* StateGradient::gradient() const
{
    return component.TryGet();
}

} // namespace UIStates

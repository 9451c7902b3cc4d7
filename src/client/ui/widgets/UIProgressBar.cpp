/*
 * Shows a value as the width of a child rect: `Awake` measures the full width and finds the
 * children, then the two-argument `SetValue` scales a value to that width and the one-argument one
 * applies it.
 */
#include "client/ui/widgets/UIProgressBar.h"

#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Velk
{
namespace
{
// Looks at direct children only and takes the first of that name.
Engine::RectTransform* Child(const Engine::SceneObject& object, const char* name)
{
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (object.child(i).name() == name)
            return object.child(i).rectTransform();
    return nullptr;
}
} // namespace

void UIProgressBar::Awake()
{
    rectTransform = sceneObject().rectTransform();
    if (!rectTransform)
        return;
    const glm::vec2 size = rectTransform->rect().size();
    max = size.x;
    barGo = Child(sceneObject(), "bar");
    redGo = Child(sceneObject(), "red");
    greenGo = Child(sceneObject(), "green");
    for (Engine::RectTransform* side : {redGo.TryGet(), greenGo.TryGet()})
        if (side)
        {
            side->sceneObject().SetActive(false);
            side->SetSizeDelta(size);
        }
    if (barGo)
        barGo->SetSizeDelta({0, size.y});
}

void UIProgressBar::SetValue(float value, float maxValue)
{
    // With `max` 200, 30 of 120 gives a width of 50, while 150 of 120 would give 250 and is held
    // at 200.
    const float share = maxValue > 0 ? std::min(value / maxValue * max, max) : 0.0f;
    // Stored here too, because the call below returns without storing when the bar cannot be
    // drawn.
    curValue = share;
    SetValue(share);
}

void UIProgressBar::SetValue(float value)
{
    if (!sceneObject().activeInHierarchy() || !redGo || !barGo || !rectTransform)
        return;
    barGo->SetSizeDelta({value, rectTransform->rect().size().y});
    curValue = value;
}

void UIProgressBar::Describe(Engine::Fields<UIProgressBar>& fields)
{
    fields.Add("max", &UIProgressBar::max);
    fields.Add("curValue", &UIProgressBar::curValue);
    fields.Add("isDir", &UIProgressBar::isDir);
}
} // namespace Velk

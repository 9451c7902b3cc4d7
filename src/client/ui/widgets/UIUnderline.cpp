/*
 * Draws an underline as a separate child image and moves it when the text or its rectangle
 * changes. Update compares the content with the last one seen, while a size change goes straight
 * to CreateUnderline. Both the text and the image are looked up on first use and then kept in
 * handles.
 */
#include "client/ui/widgets/UIUnderline.h"

#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Velk
{

Engine::Text* UIUnderline::UiText()
{
    if (!_uiText)
        _uiText = sceneObject().GetComponent<Engine::Text>();
    return _uiText.TryGet();
}

Engine::Image& UIUnderline::UnderlineImage()
{
    // Tries the stored handle, then an existing child, and only then makes a new one, so repeated
    // calls do not pile up bars.
    if (!_uiUnderLineImage)
    {
        Engine::Transform* child = transform().Find("underline");
        Engine::Image* image = child ? child->sceneObject().GetComponent<Engine::Image>() : nullptr;
        if (!image)
        {
            auto& made = Engine::SceneObject::Create("underline", &transform());
            made.UseRectTransform();
            made.SetLayer(sceneObject().layer());
            image = &made.AddComponent<Engine::Image>();
        }
        _uiUnderLineImage = image;
    }
    Engine::Image& image = *_uiUnderLineImage;
    // Set on every call, so a changed `color` shows the next time the bar is placed.
    image.SetColor(color);
    return image;
}

void UIUnderline::CreateUnderline()
{
    Engine::Text* text = UiText();
    const Engine::RectTransform* own = sceneObject().rectTransform();
    if (!text || !own)
        return;
    Engine::RectTransform* bar = UnderlineImage().sceneObject().rectTransform();
    // With a font size of 30 the bar sits at y = -15.
    bar->SetAnchoredPosition({0, -static_cast<float>(text->fontSize()) * 0.5f});
    bar->SetSizeDelta({own->rect().width, 2});
}

void UIUnderline::Update()
{
    Engine::Text* text = UiText();
    if (!text || text->text() == lastContent)
        return;
    lastContent = text->text();
    CreateUnderline();
}

void UIUnderline::OnRectTransformDimensionsChange()
{
    CreateUnderline();
}

void UIUnderline::Describe(Engine::Fields<UIUnderline>& fields)
{
    fields.Add("color", &UIUnderline::color);
    fields.Add("_uiText", &UIUnderline::_uiText);
    fields.Add("_uiUnderLineImage", &UIUnderline::_uiUnderLineImage);
}

} // namespace Velk

#pragma once

#include "UiEventsFixture.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <string>

namespace Testing
{

/// The event system fixture with builders for a drop-down and an input field, and typing as the device layer
/// delivers it: `Type("你好"); Compose("shi"); Key(Engine::KeyCode::Return);`, each taking a frame.
class InputControlsFixture : public UiEventsFixture
{
protected:
    static constexpr std::uint32_t kGrey = 0x808080FF, kBlue = 0x0000FFFF, kGreen = 0x00FF00FF;

    /// A rectangle across the top of its parent, `height` units high.
    static Engine::RectTransform& TopStrip(const std::string& name, Engine::SceneObject& parent, float height)
    {
        auto& object = Engine::SceneObject::Create(name, &parent.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, height});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }

    /// A drop-down on 10..90 by 60..80 whose list opens below it: a blue panel taller than three items, holding
    /// a content strip at its top with one green item of 20 units and its label.
    Engine::Dropdown& MakeDropdown(const std::string& name = "Dropdown")
    {
        Engine::Image& face = AddImage(name, kGrey, {10, 60}, {90, 80});
        Engine::SceneObject& object = face.sceneObject();
        auto& caption = TopStrip("Label", object, 20).sceneObject().AddComponent<Engine::Text>();

        Engine::Image& panel = AddImage("Template", kBlue, {0, -100}, {80, 0}, &object);
        Engine::RectTransform& content = TopStrip("Content", panel.sceneObject(), 20);
        Engine::RectTransform& item = TopStrip("Item", content.sceneObject(), 20);
        item.sceneObject().AddComponent<Engine::Image>().SetColor(Color(kGreen));
        auto& toggle = item.sceneObject().AddComponent<Engine::Toggle>();
        toggle.toggleTransition = Engine::Toggle::ToggleTransition::None;
        auto& label = TopStrip("Item Label", item.sceneObject(), 20).sceneObject().AddComponent<Engine::Text>();

        auto& made = object.AddComponent<Engine::Dropdown>();
        made.SetTemplate(&panel.rectTransform());
        made.SetCaptionText(&caption);
        made.SetItemText(&label);
        return made;
    }

    /// An input field on 10..90 by 40..60 with a black text of size 14 and a placeholder filling it.
    Engine::InputField& MakeField(const std::string& name = "Field")
    {
        Engine::Image& face = AddImage(name, 0xFFFFFFFFu, {10, 40}, {90, 60});
        Engine::SceneObject& object = face.sceneObject();
        auto& text = TopStrip("Text", object, 20).sceneObject().AddComponent<Engine::Text>();
        text.SetColor({0, 0, 0, 1});
        auto& hint = TopStrip("Placeholder", object, 20).sceneObject().AddComponent<Engine::Text>();
        hint.SetText("Name...");
        auto& field = object.AddComponent<Engine::InputField>();
        field.SetTextComponent(&text);
        field.SetPlaceholder(&hint);
        return field;
    }

    void Type(const std::string& text)
    {
        Engine::Pointers::QueueText(text);
        Frame();
    }
    /// The input method's text in composition; an empty text ends it.
    void Compose(const std::string& text)
    {
        Engine::Pointers::QueueComposition(text);
        Frame();
    }
    void Key(Engine::KeyCode key, Engine::KeyCode held = Engine::KeyCode::None)
    {
        if (held != Engine::KeyCode::None)
            input.KeyDown(held);
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
        if (held != Engine::KeyCode::None)
            input.KeyUp(held);
        Frame();
    }
};

} // namespace Testing

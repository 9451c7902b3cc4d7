#pragma once

#include "WidgetFixture.h"
#include "client/ui/widgets/UIRichText.h"
#include "render/Font.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/LayoutElement.h"
#include "ui/Text.h"

#include <string>
#include <vector>

namespace Testing
{
/// A rich-text widget at the top left of the 100x100 canvas, made from a template with two editor styles,
/// "default" (white text, size 10) and "gold", and two styles in the package's style folder: the text "link" and
/// the 12x6 picture "coin". `Rows` reads back what was drawn.
class RichTextFixture : public WidgetFixture
{
protected:
    static constexpr int kFontSize = 10;

    Velk::UIRichText& widget;

    RichTextFixture() : widget(MakeWidget(*this)) {}

    /// Each drawn row as its pieces: a run as "Template:text", a picture or spacer by its name ("coin", "space",
    /// "tab", "/br") with its preferred width when it has one ("space 8").
    std::vector<std::vector<std::string>> Rows() const
    {
        std::vector<std::vector<std::string>> rows;
        const Engine::SceneObject& self = widget.sceneObject();
        for (std::size_t i = 0; i < self.childCount(); ++i)
        {
            const Engine::SceneObject& row = self.child(i);
            if (row.name() != "horizon" || !row.activeSelf())
                continue;
            rows.emplace_back();
            for (std::size_t j = 0; j < row.childCount(); ++j)
                rows.back().push_back(Describe(row.child(j)));
        }
        return rows;
    }

    /// The object of the first run whose text is `text`, or null.
    Engine::Text* RunWithText(const std::string& text) const
    {
        for (Engine::Text* run : widget.sceneObject().GetComponentsInChildren<Engine::Text>())
            if (run->text() == text && run->sceneObject().parent() != &widget.sceneObject())
                return run;
        return nullptr;
    }

    /// The advance of a character in the templates' font and size.
    static float Advance(char32_t c)
    {
        Engine::CharacterInfo info;
        Engine::Font::Default()->GetCharacterInfo(c, info, kFontSize);
        return info.advance;
    }

private:
    static std::string Describe(const Engine::SceneObject& piece)
    {
        if (const auto* text = piece.GetComponent<Engine::Text>())
            return piece.name() + ":" + text->text();
        std::string name = piece.name();
        if (const auto* layout = piece.GetComponent<Engine::LayoutElement>(); layout && layout->preferredWidth() >= 0)
            name += " " + std::to_string(static_cast<int>(layout->preferredWidth()));
        return name;
    }

    static Velk::UIRichText& MakeWidget(RichTextFixture& fixture)
    {
        fixture.WriteResource("UI/RichText/link.prefab", R"({ "name": "link", "components": [
            { "RectTransform": {} }, { "Text": { "fontSize": 10, "color": [0.3, 0.6, 1, 1] } } ] })");
        fixture.WriteResource("UI/RichText/coin.prefab", R"({ "name": "coin", "components": [
            { "RectTransform": { "sizeDelta": [12, 6] } }, { "Image": { "color": [1, 0.8, 0, 1] } } ] })");
        // A text template outside the style folder: no tag may reach it.
        fixture.WriteResource("UI/Secret.prefab", R"({ "name": "Secret", "components": [
            { "RectTransform": {} }, { "Text": { "fontSize": 10 } } ] })");
        const auto stored = Engine::Template::Read(R"({ "name": "Chat", "components": [
            { "RectTransform": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1] } },
            { "VerticalLayoutGroup": {} }, { "ContentSizeFitter": {} },
            { "Velk.UIRichText": { "styles": [
                { "styleName": "default", "uiObject": { "object": "Default", "component": "RectTransform" } },
                { "styleName": "gold", "uiObject": { "object": "Gold", "component": "RectTransform" } } ] } } ],
          "children": [
            { "name": "Default", "components": [ { "RectTransform": {} }, { "Text": { "fontSize": 10 } } ] },
            { "name": "Gold", "components": [ { "RectTransform": {} },
                                              { "Text": { "fontSize": 10, "color": [1, 0.8, 0, 1] } } ] } ] })",
                                                   "UI/Chat.prefab");
        Engine::SceneObject& copy = Engine::Instantiate(*stored, &fixture.canvasObject.transform());
        return *copy.GetComponent<Velk::UIRichText>();
    }
};
} // namespace Testing

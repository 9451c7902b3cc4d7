/*
 * Draws one row of rich text elements as scene objects below the widget. DrawRow makes a
 * horizontal layout row and walks the elements in order: neighbouring text elements with the same
 * style and click share one copy of a text template, while pictures and spacers get an object
 * each. Styles come from dicStyles, so that table must be filled before a row is drawn. Characters
 * collect in a RunText and reach the copy only when its run ends.
 */
#include "base/Utf8Text.h"
#include "client/ui/locale/Locale.h"
#include "client/ui/widgets/UIRichText.h"
#include "client/ui/widgets/VelkEventListener.h"
#include "render/Font.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Graphic.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/Text.h"

namespace Velk
{
namespace
{
/// Gathers the UTF-16 units of one run as UTF-8; a surrogate without its partner draws U+FFFD.
class RunText
{
public:
    // A high half is held back until the next unit shows whether it has a partner. For example,
    // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    void Add(char16_t unit)
    {
        // Zero is the param of a tag without a value, such as "[name]"; it adds no character,
        // though the element still starts or continues a run.
        if (unit == 0)
            return;
        if (unit >= 0xDC00 && unit <= 0xDFFF && m_High)
        {
            Engine::Utf8Text::Append(m_Text, 0x10000 + ((static_cast<char32_t>(m_High) - 0xD800) << 10) +
                                                 (static_cast<char32_t>(unit) - 0xDC00));
            m_High = 0;
            return;
        }
        // This unit does not complete a pair, so a half still held is alone; it is written first
        // to keep the characters in order.
        FlushHigh();
        if (unit >= 0xD800 && unit <= 0xDBFF)
            m_High = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            Engine::Utf8Text::Append(m_Text, Engine::Utf8Text::kReplacement);
        else
            Engine::Utf8Text::Append(m_Text, unit);
    }

    std::string Take()
    {
        // No partner can follow at the end of a run, so a held half is written now and cannot join
        // the next run.
        FlushHigh();
        return std::exchange(m_Text, {});
    }

private:
    void FlushHigh()
    {
        if (m_High)
            Engine::Utf8Text::Append(m_Text, Engine::Utf8Text::kReplacement);
        m_High = 0;
    }

    std::string m_Text;
    // Zero means that no half is held; it can't be mistaken for one, since high halves start at
    // 0xD800.
    char16_t m_High = 0;
};

Engine::SceneObject& AddRow(Engine::SceneObject& parent, Engine::TextAnchor alignment)
{
    auto& row = Engine::SceneObject::Create("horizon", &parent.transform());
    row.UseRectTransform();
    auto& group = row.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetChildAlignment(alignment);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    return row;
}

// Reuses the element that a copied template brought along, so its size is set there and no second
// one competes with it.
Engine::LayoutElement& LayoutOf(Engine::SceneObject& object)
{
    if (auto* found = object.GetComponent<Engine::LayoutElement>())
        return *found;
    return object.AddComponent<Engine::LayoutElement>();
}
} // namespace

// With a picture style "icon", the row "ab[icon]c" becomes three children: a text "ab", the
// picture and a text "c". A row without elements still leaves an empty layout row.
void UIRichText::DrawRow(const LineValue& row)
{
    Engine::SceneObject& object = AddRow(sceneObject(), _pivot);
    // Characters are gathered and set once a run ends, so a long run costs its length, not its length squared.
    Engine::Handle<Engine::Text> run;
    RunText runText;
    Click runClick;
    bool inRun = false;
    const auto endRun = [&]
    {
        // The text is reached through a handle because the copy may be gone by now, or StartRun
        // may have returned null.
        if (Engine::Text* text = run.TryGet())
            text->SetText(runText.Take());
        // Drops what was gathered when there was no text to take it; otherwise it would show up at
        // the start of the next run.
        runText.Take();
        run = nullptr;
        inRun = false;
    };
    // Points into row.values, so the row must stay unchanged while the loop runs.
    const std::string* previous = nullptr;
    for (const Value& value : row.values)
    {
        // What wakes in a copy may have asked for a new refresh or ended the widget; this row is then done.
        if (m_RefreshAgain || IsDestroyed())
            break;
        // An element without a style is skipped without ending the run, so text of the same style
        // and click on both sides of it still joins.
        const auto found = dicStyles.find(value.styleName);
        if (found == dicStyles.end())
            continue;
        const Style& style = found->second;
        if (style.type == Type::Text)
        {
            // Elements with different clicks never share a run, so each run answers for one action.
            if (!inRun || !previous || *previous != value.styleName || !(runClick == value.styleClick))
            {
                endRun();
                run = StartRun(style, object);
                runClick = value.styleClick;
                // Set even if StartRun gave null, so the remaining characters of this run don't
                // each try to start it again.
                inRun = true;
                if (Engine::Text* text = run.TryGet())
                    AttachClick(runClick, text->sceneObject());
            }
            runText.Add(value.param);
        }
        else
        {
            // Text after a picture or spacer needs a new object to the right of it, so the open
            // run can't go on.
            endRun();
            if (style.type == Type::SceneObject)
                DrawPicture(style, value, object);
            else
                DrawSpacer(style, object);
        }
        previous = &value.styleName;
    }
    // The last run has no following element to end it, and a break out of the loop also leaves its
    // text unset until here.
    endRun();
}

Engine::Text* UIRichText::StartRun(const Style& style, Engine::SceneObject& row)
{
    const Engine::RectTransform* source = style.uiObject.TryGet();
    if (!source)
        return nullptr;
    Engine::SceneObject& copy = Engine::Instantiate(source->sceneObject(), &row.transform());
    auto* text = copy.GetComponent<Engine::Text>();
    if (text)
    {
        if (_customMaterial)
            text->SetMaterial(_customMaterial);
        // Clears the template's own text, which would otherwise show until the run ends.
        text->SetText({});
        if (const Engine::Ref<Engine::Font>& font = text->font(); font && !_language.empty())
            if (auto chat = Locale::GetChatMultiUIFont(font->name(), _language); chat && chat->name() != font->name())
                text->SetFont(std::move(chat));
    }
    // BuildStyleTable switches listed templates off, and a copy has to be switched on to show.
    copy.SetActive(true);
    return text;
}

void UIRichText::DrawPicture(const Style& style, const Value& value, Engine::SceneObject& row)
{
    const Engine::RectTransform* source = style.uiObject.TryGet();
    if (!source)
        return;
    // The row's layout group controls the size of its children, so the template's size is handed
    // over as the preferred size.
    const glm::vec2 size = source->rect().size();
    Engine::SceneObject& copy = Engine::Instantiate(source->sceneObject(), &row.transform());
    Engine::LayoutElement& layout = LayoutOf(copy);
    layout.SetPreferredWidth(size.x);
    layout.SetPreferredHeight(size.y);
    copy.SetActive(true);
    AttachClick(value.styleClick, copy);
}

// A break gets no width of its own, only the height of the default font, which keeps an empty line
// as tall as a line of text.
void UIRichText::DrawSpacer(const Style& style, Engine::SceneObject& row)
{
    const char* name = style.type == Type::SPACE ? SPACE : style.type == Type::Tab ? Tab : BR;
    auto& spacer = Engine::SceneObject::Create(name, &row.transform());
    spacer.UseRectTransform();
    auto& layout = spacer.AddComponent<Engine::LayoutElement>();
    if (style.type == Type::SPACE)
        layout.SetPreferredWidth(8);
    else if (style.type == Type::Tab)
        layout.SetPreferredWidth(32);
    if (const float height = DefaultFontSize(); height >= 0)
        layout.SetPreferredHeight(height);
}

// Gives -1 if the default style, its template or the template's text is absent; DrawSpacer then
// leaves the height unset.
float UIRichText::DefaultFontSize() const
{
    const auto found = dicStyles.find(DEFAULT);
    if (found == dicStyles.end())
        return -1;
    const Engine::RectTransform* object = found->second.uiObject.TryGet();
    const auto* text = object ? object->sceneObject().GetComponent<Engine::Text>() : nullptr;
    return text ? static_cast<float>(text->fontSize()) : -1;
}

void UIRichText::AttachClick(const Click& click, Engine::SceneObject& object)
{
    if (!click)
        return;
    if (auto* graphic = object.GetComponent<Engine::Graphic>())
        graphic->SetRaycastTarget(true);
    // The listener keeps its own copy of the click, because DrawRow reuses runClick for later
    // runs.
    VelkEventListener::Get(object).onClick.Set(
        [click](Engine::SceneObject* clicked)
        {
            if (Engine::Object::IsAlive(clicked))
                click();
        });
}

} // namespace Velk

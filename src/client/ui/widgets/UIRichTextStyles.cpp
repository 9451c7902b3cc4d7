/*
 * Keeps the table from tag names to styles that measuring and drawing look up. BuildStyleTable
 * starts it afresh from the widget's list, the built-in spacers and funcationInitStyles;
 * EnsureStyle then adds templates loaded by name when they are first asked for. Names that fail to
 * load are remembered until the next rebuild.
 */
#include "base/Log.h"
#include "client/assets/Assets.h"
#include "client/ui/widgets/UIRichText.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"

#include <string_view>

namespace Velk
{

void UIRichText::BuildStyleTable()
{
    dicStyles.clear();
    // Clearing this gives names that failed before another try.
    m_Missing.clear();
    // Widths are kept by style name, and the same name may now stand for another template or font.
    m_Widths.clear();
    for (const Style& style : styles)
    {
        if (HoldsThisWidget(style))
        {
            Engine::Log::Warning("UIRichText '{}': the style '{}' would draw copies of the widget inside itself; "
                                 "it is left out",
                                 sceneObject().name(), style.styleName);
            continue;
        }
        // Of two listed styles with one name, the later wins. The entry is a copy, so the text
        // read below does not change the widget's own list.
        Style& entry = dicStyles[style.styleName] = style;
        if (Engine::RectTransform* object = entry.uiObject.TryGet())
        {
            // Hides the template itself; the copies drawn from it are switched on one by one.
            object->sceneObject().SetActive(false);
            if (const auto* text = object->sceneObject().GetComponent<Engine::Text>())
                entry.text = text->text();
        }
    }
    for (const auto& [name, type] : {std::pair{SPACE, Type::SPACE}, {Tab, Type::Tab}, {BR, Type::BR}})
    {
        Style& builtIn = dicStyles[name] = Style{};
        builtIn.styleName = name;
        builtIn.type = type;
    }
    // Runs last, so these replace listed and built-in styles of the same name.
    for (const auto& [name, style] : funcationInitStyles)
        dicStyles[name] = style;
}

// The result points into dicStyles and must not be kept across BuildStyleTable, which clears the
// table.
const UIRichText::Style* UIRichText::EnsureStyle(const std::string& name)
{
    if (const auto found = dicStyles.find(name); found != dicStyles.end())
        return &found->second;
    // Chat lines may repeat an unknown tag; the store is asked once a refresh.
    if (m_Missing.contains(name))
        return nullptr;
    Style style;
    if (!LoadStyle(name, style))
    {
        m_Missing.insert(name);
        return nullptr;
    }
    return &(dicStyles[name] = std::move(style));
}

// Writes to `style` only once the template has loaded, so a failure leaves it untouched.
bool UIRichText::LoadStyle(const std::string& name, Style& style)
{
    if (!StaysInFolder(name))
        return false;
    auto loaded = Assets::LoadAsset<Engine::RectTransform>(kTemplateFolder + name);
    if (!loaded)
        return false;
    style.styleName = name;
    style.uiObject = loaded.get();
    const auto* text = loaded->sceneObject().GetComponent<Engine::Text>();
    style.type = text ? Type::Text : Type::SceneObject;
    style.text = text ? text->text() : std::string();
    // Moved last, since the lines above still read through it; the entry then holds the reference
    // along with the style.
    style.loaded = std::move(loaded);
    return true;
}

// "icons/star" passes; "icons//star", "icons/" and an empty name fail on an empty segment, and
// "star.png" fails on its dot. The character set is given with its length because it contains a
// NUL, which would otherwise cut it short.
bool UIRichText::StaysInFolder(const std::string& name)
{
    // Tag names come from other players' chat: a name must be a plain relative path below the style folder, so
    // that no tag reaches another asset ("../Secret", "/etc", a resources folder that the store would cut to).
    if (name.find_first_of(std::string_view("\\\0:", 3)) != std::string::npos)
        return false;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = name.find('/', start);
        // In the last segment `end` is npos; the count is then huge and substr stops at the end of
        // the name.
        const std::string_view segment = std::string_view(name).substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || segment == "Resources" ||
            segment == "Resources_Bundles")
            return false;
        // A dot in the last part would be read as the file's extension, naming a file of some other kind.
        if (end == std::string::npos)
            return segment.find('.') == std::string_view::npos;
        start = end + 1;
    }
}

// Walks from the widget up to the root, so it finds a template that is the widget or one of its
// ancestors. Without a template the walk never starts.
bool UIRichText::HoldsThisWidget(const Style& style) const
{
    const Engine::RectTransform* object = style.uiObject.TryGet();
    for (const Engine::SceneObject* up = &sceneObject(); object && up; up = up->parent())
        if (up == &object->sceneObject())
            return true;
    return false;
}

// A name without an action gives an empty click, for which AttachClick does nothing.
UIRichText::Click UIRichText::ClickOf(const std::string& name) const
{
    const auto found = dicStyleClick.find(name);
    return found == dicStyleClick.end() ? Click() : found->second;
}

void UIRichText::Style::Describe(Engine::Fields<Style>& fields)
{
    fields.Add("styleName", &Style::styleName);
    fields.Add("uiObject", &Style::uiObject);
    fields.Add("type", &Style::type);
    fields.Add("text", &Style::text);
    fields.Add("space", &Style::space);
}

} // namespace Velk

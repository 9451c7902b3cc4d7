/*
 * Shows a label in the current language's font and wording, and tells its own last output from
 * outside edits by comparing the label with what it last showed.
 */
#include "client/ui/locale/LocalizeText.h"

#include "client/ui/locale/Locale.h"
#include "render/Font.h"

namespace Velk
{

void LocalizeText::Describe(Engine::Fields<LocalizeText>& fields)
{
    fields.Include(&LocalizeOf<Engine::Text>::Describe);
}

void LocalizeText::OnLocalized(const std::string& key)
{
    Engine::Text& text = *target();
    ChooseFont(text);
    ChooseText(text, key);
}

void LocalizeText::ChooseFont(Engine::Text& text)
{
    const Engine::Ref<Engine::Font>& current = text.font();
    if (!current)
        return;
    if (current != m_ShownFont)
        m_SourceFontName = current->name();
    replacement = Locale::GetMultiUIFont(m_SourceFontName);
    if (replacement && replacement->name() != current->name())
    {
        text.SetFont(replacement);
        m_ShownFont = replacement;
    }
    else
        m_ShownFont = current;
}

void LocalizeText::ChooseText(Engine::Text& text, const std::string& key)
{
    // With an empty key and "Play" shown as "Jouer", the next call finds "Jouer", keeps "Play" as
    // the source and translates that again.
    if (!m_HasShownText || text.text() != m_ShownText)
        m_SourceText = text.text();
    m_ShownText = Locale::GetText(key.empty() ? m_SourceText : key);
    m_HasShownText = true;
    text.SetText(m_ShownText);
}

} // namespace Velk

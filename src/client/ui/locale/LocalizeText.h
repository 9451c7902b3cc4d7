#pragma once

#include "base/Ref.h"
#include "client/ui/locale/IResettable.h"
#include "client/ui/locale/Localize.h"
#include "ui/Text.h"

namespace Engine
{
class Font;
}

namespace Velk
{

/// Re-texts and re-fonts a label on every change of language. The text is the translation of `m_Key`, or of the
/// label's own text when the key is empty; the font is the current language's file of the label's font name.
/// Both sources are the label's own, as they stood before this component changed them, so switching languages
/// again and again always starts from the source text and the base font. A text or font that someone else set
/// since becomes the new source.
class LocalizeText : public LocalizeOf<Engine::Text>, public IResettable
{
public:
    /// The font the last change chose for the label, or null.
    Engine::Ref<Engine::Font> replacement;

    void Reset() override {}

    static void Describe(Engine::Fields<LocalizeText>& fields);

protected:
    void OnLocalized(const std::string& key) override;

private:
    void ChooseFont(Engine::Text& text);
    void ChooseText(Engine::Text& text, const std::string& key);

    std::string m_SourceText;
    std::string m_ShownText;
    bool m_HasShownText = false;
    std::string m_SourceFontName;
    Engine::Ref<Engine::Font> m_ShownFont;
};

} // namespace Velk

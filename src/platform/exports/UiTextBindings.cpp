/*
 * Exposes fonts and UI text to Lua scripts, together with the enums that their style, alignment
 * and overflow settings use. Scripts pass a character as a UTF-8 string, and FirstCharacter turns
 * it into the code point that Font works with. Line and visible character counts are read from the
 * cached generator of a Text component. BindUiText ties these helpers and the C++ members to their
 * script names.
 */
#include "base/Utf8Text.h"
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "render/Font.h"
#include "ui/Text.h"

namespace Engine::Exports
{
namespace
{
/// Scripts name a character by a string; its first code point is the one asked about.
char32_t FirstCharacter(const std::string& character)
{
    // Anything after the first code point is ignored, so "AB" asks about U+0041 just as "A" does.
    // A string that decodes to nothing gives 0.
    const auto decoded = Utf8Text::Decode(character);
    return decoded.chars.empty() ? 0 : decoded.chars.front().codePoint;
}

bool HasCharacter(Font& font, const std::string& character)
{
    // An empty string is answered here, so that the 0 from FirstCharacter is not looked up as if
    // it were a character.
    return !character.empty() && font.HasCharacter(FirstCharacter(character));
}

void RequestCharacters(Font& font, const std::string& text, int size, FontStyle style)
{
    font.RequestCharactersInTexture(text, size, style);
}

/// The advance of a character at a size; 0 when neither the font nor a fallback has it.
float CharacterAdvance(Font& font, const std::string& character, int size, FontStyle style)
{
    CharacterInfo info;
    // `info` is read only when the lookup succeeds.
    return font.GetCharacterInfo(FirstCharacter(character), info, size, style) ? info.advance : 0.0f;
}

Ref<Font> DefaultFont()
{
    return Font::Default();
}

// Counts the lines the cached generator holds; this function itself asks for no new layout.
int LineCount(Text& text)
{
    return static_cast<int>(text.cachedTextGenerator().lines().size());
}

int CharacterCountVisible(Text& text)
{
    return text.cachedTextGenerator().characterCountVisible();
}
} // namespace

void BindUiText(Lua::State& state)
{
    // BoldAndItalic is 3, the sum of Bold (1) and Italic (2). As with the enums below, the numbers
    // must match the C++ enumerators.
    Lua::Enum<FontStyle>(state, "Engine.FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    // Each value is row * 3 + column, counted from the upper left: MiddleRight is 1 * 3 + 2 = 5.
    Lua::Enum<TextAnchor>(state, "Engine.TextAnchor",
                          {{"UpperLeft", 0},
                           {"UpperCenter", 1},
                           {"UpperRight", 2},
                           {"MiddleLeft", 3},
                           {"MiddleCenter", 4},
                           {"MiddleRight", 5},
                           {"LowerLeft", 6},
                           {"LowerCenter", 7},
                           {"LowerRight", 8}});
    Lua::Enum<HorizontalWrapMode>(state, "Engine.HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    Lua::Enum<VerticalWrapMode>(state, "Engine.VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});

    // The character functions are free functions with the font as first parameter, and
    // Lua::Extension binds them as methods of it. DefaultFont takes no font at all, so "default"
    // gives the same answer whichever font is asked.
    Lua::Class<Font, Object>(state, "Engine.Font")
        .Property("fontSize", &Font::fontSize)
        .Property("lineHeight", &Font::lineHeight)
        .Property("default", &DefaultFont)
        .Method("HasCharacter", Lua::Extension(&HasCharacter))
        .Method("RequestCharactersInTexture", Lua::Extension(&RequestCharacters))
        .Method("GetCharacterAdvance", Lua::Extension(&CharacterAdvance));

    Lua::Class<Text, Graphic>(state, "Engine.UI.Text")
        .Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::font, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("alignByGeometry", &Text::alignByGeometry, &Text::SetAlignByGeometry)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("preferredHeight", &Text::preferredHeight)
        .Property("pixelsPerUnit", &Text::pixelsPerUnit)
        .Property("lineCount", &LineCount)
        .Property("characterCountVisible", &CharacterCountVisible);
}

} // namespace Engine::Exports

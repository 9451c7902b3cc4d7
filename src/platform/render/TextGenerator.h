#pragma once

#include "render/Font.h"
#include "render/TextGenerationSettings.h"
#include "render/TextShaper.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// One glyph to draw: a rect in the layout's local space (y up) and its part of the font's texture.
struct TextQuad
{
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{0, 0};
    glm::vec4 color{1, 1, 1, 1};
};

/// A laid-out line: the index of its first character, its height with line spacing, and its top edge.
struct UILineInfo
{
    int startCharIdx = 0;
    float height = 0;
    float topY = 0;
};

/// Where the caret stands before a character (on its line's top edge) and how far the character moves it, with
/// the character's place in the UTF-8 text and in UTF-16 code units (for a caret that counts code units).
struct UICharInfo
{
    glm::vec2 cursorPos{0, 0};
    float charWidth = 0;
    int byteIndex = 0;
    int utf16Index = 0;
};

/// Lays text out in a rect, on the CPU: wraps at spaces and between Chinese, Japanese and Korean characters, breaks
/// a word longer than the line between characters, aligns lines, drops lines past the bottom when asked, finds the
/// best-fitting size, and puts the glyphs into the font's atlas. A text without a font uses the default font.
/// Invalid UTF-8 lays out with U+FFFD for each bad byte (`invalidBytes` tells the caller, who knows whose text it
/// is). Repeating a layout with the same text and settings does no work. Main thread only.
class TextGenerator
{
public:
    /// False when there is no font to draw with; the results are then empty.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);
    /// The widest line with no wrapping, and the height wrapped at the settings' width; best fit is ignored.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<TextQuad>& quads() const noexcept { return m_Quads; }
    const std::vector<UILineInfo>& lines() const noexcept { return m_LineInfos; }
    /// One entry per character of the text, tags included, and one more for the caret after the last.
    const std::vector<UICharInfo>& characters() const noexcept { return m_CharInfos; }
    /// Characters on the lines that were kept.
    int characterCountVisible() const noexcept { return m_VisibleChars; }
    int fontSizeUsedForBestFit() const noexcept { return m_SizeUsed; }
    /// The font that the last layout drew with.
    const Ref<Font>& font() const noexcept { return m_Font; }
    int invalidBytes() const noexcept { return m_InvalidBytes; }
    int firstInvalidByte() const noexcept { return m_FirstInvalidByte; }
    /// Makes the next `Populate` lay out again.
    void Invalidate() { m_Valid = false; }

private:
    struct Line
    {
        int first = 0;
        int end = 0;
        float width = 0;
        float ascent = 0;
        float height = 0;
    };

    bool Prepare(std::string_view text, const TextGenerationSettings& settings);
    std::vector<Line> BreakLines(int size, float width, float lineSpacing);
    int FindBestFit(const TextGenerationSettings& settings);
    void RequestGlyphs(const std::vector<Line>& lines, int size);
    void Emit(const std::vector<Line>& lines, std::size_t visible, int size, const TextGenerationSettings& settings);
    float AlignOffset(std::size_t firstQuad, float lineWidth, const TextGenerationSettings& settings) const;
    void Clear();

    TextShaper m_Shaper;
    Ref<Font> m_Font;
    std::string m_ShapedText;
    bool m_ShapedRich = false;
    FontStyle m_ShapedStyle = FontStyle::Normal;
    glm::vec4 m_ShapedColor{};
    bool m_Shaped = false;

    std::vector<Font::AtlasGlyph> m_GlyphSlots;
    std::vector<TextQuad> m_Quads;
    std::vector<UILineInfo> m_LineInfos;
    std::vector<UICharInfo> m_CharInfos;
    int m_VisibleChars = 0;
    int m_SizeUsed = 0;
    int m_InvalidBytes = 0;
    int m_FirstInvalidByte = -1;

    bool m_Valid = false;
    TextGenerationSettings m_Settings;
    unsigned m_AtlasVersion = 0;
    unsigned m_AtlasGeneration = 0;
};

} // namespace Engine

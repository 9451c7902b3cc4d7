#pragma once

#include "base/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

class Font;

/// The largest size glyphs are drawn at, in pixels per em; larger sizes, asked for by a setting or a size tag,
/// draw at this one, so that no glyph outgrows the atlas.
constexpr int kLargestFontSize = 512;

/// Numbered as stored files and scripts know them.
enum class FontStyle
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

constexpr bool IsBold(FontStyle style) noexcept
{
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
constexpr bool IsItalic(FontStyle style) noexcept
{
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}
constexpr FontStyle StyleOf(bool bold, bool italic) noexcept
{
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

/// Where text sits in its rect: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// Whether lines wrap at the rect's width or run past it.
enum class HorizontalWrapMode
{
    Wrap = 0,
    Overflow = 1,
};

/// Whether lines that do not fit the rect's height are dropped or drawn past it.
enum class VerticalWrapMode
{
    Truncate = 0,
    Overflow = 1,
};

/// Everything a layout depends on besides the text. A null font is the default font.
struct TextGenerationSettings
{
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    glm::vec4 color{1, 1, 1, 1};
    /// The rect to lay out in, in local units: its size and where its bottom left corner is.
    glm::vec2 generationExtents{0, 0};
    glm::vec2 rectMin{0, 0};

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace Engine

/*
 * Splits shaped text into lines and finds the largest font size whose lines fit a box. BreakLines
 * reads the items m_Shaper already holds, so the text must be shaped first; one pass fixes the
 * item range of each line, a second measures width, ascent and height. FindBestFit runs BreakLines
 * again for each size it tries without shaping again, since advances are kept in ems.
 */
#include "render/TextGenerator.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Engine
{
namespace
{
bool IsSpace(char32_t c)
{
    // U+2007 is left out and U+00A0 lies outside the ranges, so neither counts as a space to break
    // at.
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

/// Scripts written without spaces between words, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Punctuation that closes and so never starts a line, and punctuation that opens and never ends one.
bool NeverStartsLine(char32_t c)
{
    return std::u32string_view(U"，。、！？：；）」』】》〉〕｝,.!?:;)]}%").find(c) != std::u32string_view::npos;
}
bool NeverEndsLine(char32_t c)
{
    return std::u32string_view(U"（「『【《〈〔｛([{").find(c) != std::u32string_view::npos;
}

bool BreakBetween(char32_t before, char32_t after)
{
    // Testing `after` first puts the break behind a whole run of spaces: in "a  b" only the place
    // before "b" qualifies, so the spaces stay on the upper line.
    if (IsSpace(after))
        return false;
    if (IsSpace(before))
        return true;
    return (BreaksAnywhere(before) || BreaksAnywhere(after)) && !NeverStartsLine(after) && !NeverEndsLine(before);
}
} // namespace

std::vector<TextGenerator::Line> TextGenerator::BreakLines(int size, float width, float lineSpacing)
{
    const auto& items = m_Shaper.items();
    const int count = static_cast<int>(items.size());
    Font& font = *m_Font;
    std::vector<Line> lines;
    int start = 0;
    do
    {
        Line line;
        line.first = start;
        float pen = 0;
        int breakAt = -1;
        int previous = -1;
        int at = start;
        for (; at < count; ++at)
        {
            const TextShaper::Item& item = items[static_cast<std::size_t>(at)];
            if (item.lineBreak)
            {
                // The break character belongs to the line it ends; the next line starts behind it.
                ++at;
                break;
            }
            if (item.styled.hidden || !item.clusterStart)
                continue;
            const char32_t c = item.styled.codePoint;
            if (previous >= 0 && BreakBetween(items[static_cast<std::size_t>(previous)].styled.codePoint, c))
                breakAt = at;
            const float advance = m_Shaper.AdvanceOf(item, font, size);
            // A space may hang past the edge; anything else that does not fit starts the next line, from the last
            // place where a line may break or, in a word longer than the line, right here.
            if (previous >= 0 && !IsSpace(c) && pen + advance > width + 0.01f)
            {
                // With width 30 and advances of 10, "ab cd" overflows at "c" with breakAt 3, so
                // the line takes items 0 to 2. Because `previous >= 0` is required above, a line
                // takes at least one character, and the outer loop moves on even at width 0.
                at = breakAt > start ? breakAt : at;
                break;
            }
            pen += advance;
            previous = at;
        }
        line.end = at;
        lines.push_back(line);
        start = at;
    } while (start < count);
    // The loop stops at `count`, so the empty line after a final break, as in "a\n", has to be
    // added here.
    if (count > 0 && items.back().lineBreak)
        lines.push_back({count, count});

    for (Line& line : lines)
    {
        int tallest = 0;
        float pen = 0;
        for (int i = line.first; i < line.end; ++i)
        {
            const TextShaper::Item& item = items[static_cast<std::size_t>(i)];
            if (item.styled.hidden || item.lineBreak)
                continue;
            tallest = std::max(tallest, TextShaper::SizeOf(item, size));
            pen += m_Shaper.AdvanceOf(item, font, size);
            // Trailing spaces move the pen but not the width: "ab " with advances of 10 measures
            // 20.
            if (!IsSpace(item.styled.codePoint))
                line.width = pen;
        }
        // A line with nothing visible still takes the height of the base size.
        if (tallest == 0)
            tallest = size;
        line.ascent = font.Ascender(tallest);
        line.height = font.LineHeight(tallest) * lineSpacing;
    }
    return lines;
}

int TextGenerator::FindBestFit(const TextGenerationSettings& settings)
{
    const glm::vec2 extents = settings.generationExtents;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    auto fits = [&](int size)
    {
        const auto lines =
            BreakLines(size, wrap ? extents.x : std::numeric_limits<float>::infinity(), settings.lineSpacing);
        float height = 0;
        float widest = 0;
        for (const Line& line : lines)
        {
            height += line.height;
            widest = std::max(widest, line.width);
        }
        // Width is checked even when wrapping, because a character wider than the box still gets a
        // line of its own.
        return height <= extents.y + 0.01f && widest <= extents.x + 0.01f;
    };
    int low = std::max(1, settings.resizeTextMinSize);
    int high = std::max(low, settings.resizeTextMaxSize);
    if (!fits(low))
        return low;
    while (low < high)
    {
        // Rounding up is what ends the search: with low 10 and high 11, rounding down would try 10
        // forever. If sizes 10 to 40 are allowed and 23 is the largest that fits, it tries 25, 17,
        // 21, 23, 24 and returns 23.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace Engine

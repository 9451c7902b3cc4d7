/*
 * Turns text and settings into glyph quads, line infos and caret positions. Populate runs the
 * steps in order: Prepare shapes the text, BreakLines splits it at the chosen size, RequestGlyphs
 * puts the glyphs of the kept lines into the atlas, and Emit places everything. Two caches save
 * work: the shaped text, which the measuring methods share, and the finished layout, which holds
 * only while the font's atlas is unchanged.
 */
#include "render/TextGenerator.h"

#include "base/Utf8Text.h"
#include "render/FontFace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
int ClampSize(int size)
{
    return std::clamp(size, 0, kLargestFontSize);
}

/// Where a line or block starts along an axis: 0 at the start, 1/2 in the middle, 1 at the end of the free room.
float Share(int column)
{
    return static_cast<float>(column) * 0.5f;
}
} // namespace

void TextGenerator::Clear()
{
    // Only layout results go; the shaped text stays, so that Prepare can still reuse it.
    m_Quads.clear();
    m_LineInfos.clear();
    m_CharInfos.clear();
    m_GlyphSlots.clear();
    m_VisibleChars = 0;
    m_SizeUsed = 0;
}

// Leaves m_Shaper holding this text, shaped anew only when something it was shaped from differs.
// Style and color count as well, because RichText::Apply receives them and Emit later reads each
// quad's color from the shaped items. Without a font the earlier shaping is left untouched.
bool TextGenerator::Prepare(std::string_view text, const TextGenerationSettings& settings)
{
    Ref<Font> font = settings.font ? settings.font : Font::Default();
    if (!font)
        return false;
    // Shaping depends on the text, the font and the markup only, so layouts at other sizes or widths reuse it.
    if (m_Shaped && font == m_Font && text == m_ShapedText && settings.richText == m_ShapedRich &&
        settings.fontStyle == m_ShapedStyle && settings.color == m_ShapedColor)
        return true;
    m_Font = std::move(font);
    const DecodedText decoded = Utf8Text::Decode(text);
    m_InvalidBytes = decoded.invalidBytes;
    m_FirstInvalidByte = decoded.firstInvalidByte;
    m_Shaper.Shape(*m_Font, RichText::Apply(decoded, settings.richText, settings.fontStyle, settings.color));
    m_ShapedText.assign(text);
    m_ShapedRich = settings.richText;
    m_ShapedStyle = settings.fontStyle;
    m_ShapedColor = settings.color;
    m_Shaped = true;
    return true;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings)
{
    // Quads hold texture coordinates, so a change of the atlas makes them stale even for equal
    // text and settings. Measuring another text replaces m_ShapedText, and then this text is laid
    // out again too.
    if (m_Valid && m_Font && text == m_ShapedText && settings == m_Settings &&
        m_Font->atlas().layoutVersion() == m_AtlasVersion && m_Font->atlasGeneration() == m_AtlasGeneration)
        return true;
    // Cleared before Prepare can fail, so a missing font leaves empty results and not those of the
    // last text.
    m_Valid = false;
    Clear();
    if (!Prepare(text, settings))
        return false;

    const int size = ClampSize(settings.resizeTextForBestFit ? FindBestFit(settings) : settings.fontSize);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // An infinite width means that no line is ever too long to fit.
    const auto lines = BreakLines(size, wrap ? settings.generationExtents.x : std::numeric_limits<float>::infinity(),
                                  settings.lineSpacing);
    std::size_t visible = lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate)
    {
        // Counts whole lines from the top: with a height of 30 and lines of 14, the sums 14 and 28
        // fit and 42 does not, so two stay. The 0.01 forgives rounding when the lines fill the
        // rect exactly. The count is 0 when even the first line is too tall.
        float height = 0;
        for (visible = 0; visible < lines.size(); ++visible)
            if ((height += lines[visible].height) > settings.generationExtents.y + 0.01f)
                break;
    }
    // Dropped lines request no glyphs and so take no atlas room. Emit still gets all lines, since
    // their characters need caret entries.
    const std::vector<Line> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(visible));
    RequestGlyphs(kept, size);
    Emit(lines, visible, size, settings);

    m_SizeUsed = size;
    m_Settings = settings;
    // Read after RequestGlyphs, which can itself change the atlas; earlier values would make the
    // new layout look stale at once.
    m_AtlasVersion = m_Font->atlas().layoutVersion();
    m_AtlasGeneration = m_Font->atlasGeneration();
    m_Valid = true;
    // Last, with this layout complete: a handler may lay out other texts of the font, or this one again.
    Ref<Font> font = m_Font;
    // The local reference keeps the font alive during the call, even if a handler lays out with
    // another font here and replaces m_Font.
    font->NotifyTextureRebuilt();
    return true;
}

void TextGenerator::RequestGlyphs(const std::vector<Line>& lines, int size)
{
    const auto& items = m_Shaper.items();
    const auto& glyphs = m_Shaper.glyphs();
    // Lines hold item indices, so the end of the last kept line bounds the items whose glyphs are
    // needed.
    const int end = lines.empty() ? 0 : lines.back().end;
    // Starting the atlas over forgets the glyphs taken so far; one more pass takes them again into the fresh one.
    for (int pass = 0; pass < 2; ++pass)
    {
        const unsigned generation = m_Font->atlasGeneration();
        // Slots match the shaper's glyphs index for index, which Emit relies on; glyphs that are
        // not requested keep an empty entry.
        m_GlyphSlots.assign(glyphs.size(), {});
        for (std::size_t i = 0; i < glyphs.size(); ++i)
        {
            const TextShaper::Item& item = items[static_cast<std::size_t>(glyphs[i].item)];
            if (glyphs[i].item < end && glyphs[i].glyph != 0)
                m_GlyphSlots[i] = m_Font->Glyph(item.face, glyphs[i].glyph, TextShaper::SizeOf(item, size), item.style);
        }
        // An unchanged generation means that all slots of this pass belong to the same atlas.
        if (generation == m_Font->atlasGeneration())
            return;
    }
}

// Needs the slots from RequestGlyphs for the same shaping and size. Each line is laid out from pen
// 0 and then shifted sideways as a whole, because its alignment may depend on the quads it
// produced.
void TextGenerator::Emit(const std::vector<Line>& lines, std::size_t visible, int size,
                         const TextGenerationSettings& settings)
{
    const auto& items = m_Shaper.items();
    const auto& glyphs = m_Shaper.glyphs();
    const glm::vec2 extents = settings.generationExtents;
    const int anchor = static_cast<int>(settings.textAnchor);

    float blockHeight = 0;
    for (std::size_t i = 0; i < visible; ++i)
        blockHeight += lines[i].height;
    // The anchor's row is its number divided by 3, its column the remainder. With y up, a rect
    // from 0 to 100 and a block of 40, MiddleCenter (4) gives row 1 and a top of 100 - 60 * 0.5 =
    // 70. A block taller than the rect makes the free room negative and sticks out by the same
    // shares.
    float lineTop = settings.rectMin.y + extents.y - (extents.y - blockHeight) * Share(anchor / 3);

    std::vector<float> pens(items.size() + 1, 0);
    // Runs on across lines, as glyphs are ordered by item. Dropped lines must step through theirs
    // too, or the index would fall out of step.
    std::size_t glyph = 0;
    int utf16 = 0;
    m_CharInfos.reserve(items.size() + 1);
    for (std::size_t l = 0; l < lines.size(); ++l)
    {
        const Line& line = lines[l];
        const bool shown = l < visible;
        // Whole local units, as for the lines' starts below.
        const float top = std::round(lineTop);
        const float baseline = top - std::round(line.ascent);
        const std::size_t firstQuad = m_Quads.size();
        float pen = 0;
        for (int i = line.first; i < line.end; ++i)
        {
            const TextShaper::Item& item = items[static_cast<std::size_t>(i)];
            pens[static_cast<std::size_t>(i)] = pen;
            const int itemSize = TextShaper::SizeOf(item, size);
            const float bold = m_Font->faces()[static_cast<std::size_t>(item.face)]->BoldExtra(item.style, itemSize);
            // An item can have several glyphs, so they advance a pen of their own. Glyphs without
            // an advance leave it in place, so the next one starts at the same point.
            float clusterPen = pen;
            for (; glyph < glyphs.size() && glyphs[glyph].item == i; ++glyph)
            {
                const TextShaper::Glyph& g = glyphs[glyph];
                const Font::AtlasGlyph& slot = m_GlyphSlots[glyph];
                if (shown && slot.slot.width > 0)
                {
                    TextQuad quad;
                    // The slot's top is measured up from the baseline while min is the bottom
                    // edge: top 10 and height 12 put it 2 below the baseline.
                    quad.min = {std::round(clusterPen + g.offsetX * static_cast<float>(itemSize)) +
                                    static_cast<float>(slot.left),
                                baseline + std::round(g.offsetY * static_cast<float>(itemSize)) +
                                    static_cast<float>(slot.top - slot.slot.height)};
                    quad.max = quad.min + glm::vec2(slot.slot.width, slot.slot.height);
                    m_Font->SlotUv(slot.slot, quad.uvMin, quad.uvMax);
                    quad.color = item.styled.color;
                    m_Quads.push_back(quad);
                }
                if (g.advance > 0)
                    clusterPen += g.advance * static_cast<float>(itemSize) + bold;
            }
            // Hidden characters, such as tags, and line breaks keep a caret position but take no
            // width.
            if (!item.styled.hidden && !item.lineBreak)
                pen += m_Shaper.AdvanceOf(item, *m_Font, size);
        }
        // Whole local units, so that glyphs of a rect whose pivot sits on a pixel land on pixels too.
        const float x = std::round(settings.rectMin.x + AlignOffset(firstQuad, line.width, settings));
        for (std::size_t q = firstQuad; q < m_Quads.size(); ++q)
        {
            m_Quads[q].min.x += x;
            m_Quads[q].max.x += x;
        }
        for (int i = line.first; i < line.end; ++i)
        {
            const TextShaper::Item& item = items[static_cast<std::size_t>(i)];
            // The same width rule as for the pen above, so a caret position plus its width reaches
            // the next one on the line.
            const float width = item.styled.hidden || item.lineBreak ? 0 : m_Shaper.AdvanceOf(item, *m_Font, size);
            m_CharInfos.push_back({{x + pens[static_cast<std::size_t>(i)], top}, width, item.styled.byteIndex, utf16});
            // Characters beyond U+FFFF take two UTF-16 units, so this count can run ahead of the
            // character index.
            utf16 += Utf8Text::Utf16Units(item.styled.codePoint);
        }
        if (shown)
            m_VisibleChars = line.end;
        m_LineInfos.push_back({line.first, line.height, top});
        // The extra entry puts the caret behind the last character, at the end of the text in
        // bytes and code units.
        if (l + 1 == lines.size())
        {
            const int bytes = static_cast<int>(m_ShapedText.size());
            m_CharInfos.push_back({{x + pen, top}, 0, bytes, utf16});
        }
        lineTop -= line.height;
    }
    // Infos of dropped lines are cut off again, but the first stays even when no line fits; the
    // minimum keeps the resize from adding entries.
    m_LineInfos.resize(std::min(m_LineInfos.size(), std::max<std::size_t>(visible, 1)));
}

float TextGenerator::AlignOffset(std::size_t firstQuad, float lineWidth, const TextGenerationSettings& settings) const
{
    const float share = Share(static_cast<int>(settings.textAnchor) % 3);
    float start = 0;
    float width = lineWidth;
    // Aligns by the drawn glyphs instead of the pen width. Quads from firstQuad on are this line's
    // alone, as Emit calls this before starting the next; a line without quads falls back to its
    // pen width. For ink from 2 to 42 centered in 100, the offset is (100 - 40) * 0.5 - 2 = 28,
    // which puts the ink at 30 to 70.
    if (settings.alignByGeometry && firstQuad < m_Quads.size())
    {
        float left = m_Quads[firstQuad].min.x;
        float right = m_Quads[firstQuad].max.x;
        for (std::size_t q = firstQuad; q < m_Quads.size(); ++q)
        {
            left = std::min(left, m_Quads[q].min.x);
            right = std::max(right, m_Quads[q].max.x);
        }
        start = left;
        width = right - left;
    }
    return (settings.generationExtents.x - width) * share - start;
}

// Shapes through the same cache as Populate, so measuring a text and then laying it out shapes it
// once. The result is 0 when there is no font.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings)
{
    if (!Prepare(text, settings))
        return 0;
    float widest = 0;
    for (const Line& line :
         BreakLines(ClampSize(settings.fontSize), std::numeric_limits<float>::infinity(), settings.lineSpacing))
        widest = std::max(widest, line.width);
    return widest;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings)
{
    if (!Prepare(text, settings))
        return 0;
    // Wraps by the same rule as Populate but adds up every line, including those that Truncate
    // would drop.
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    float height = 0;
    for (const Line& line :
         BreakLines(ClampSize(settings.fontSize),
                    wrap ? settings.generationExtents.x : std::numeric_limits<float>::infinity(), settings.lineSpacing))
        height += line.height;
    return height;
}

} // namespace Engine

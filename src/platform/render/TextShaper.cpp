/*
 * Turns styled characters into positioned glyphs in three steps: one item per character, then a
 * face for each visible item, then shaping of each run that shares face, style and size. Item
 * indices equal character indices throughout, and glyphs point back to their items through them.
 * The faces must be picked before the runs are shaped, because a change of face ends a run.
 */
#include "render/TextShaper.h"

#include "render/FontFace.h"

#include <utf8proc.h>

namespace Engine
{
namespace
{
bool IsMark(char32_t c)
{
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    // The joiner U+200D and the variation selectors count as marks too, so they stay in the face
    // of the character before them and do not split its run.
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME ||
           c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool IsLineBreak(char32_t c)
{
    return c == '\n' || c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
} // namespace

void TextShaper::Shape(Font& font, const std::vector<StyledChar>& chars)
{
    m_Items.clear();
    m_Glyphs.clear();
    m_Items.reserve(chars.size());
    for (const StyledChar& c : chars)
    {
        Item item;
        item.lineBreak = !c.hidden && IsLineBreak(c.codePoint);
        item.style = StyleOf(c.bold, c.italic);
        item.styled = c;
        m_Items.push_back(item);
    }
    PickFaces(font);
    ShapeRuns(font);
}

void TextShaper::PickFaces(Font& font)
{
    const Item* base = nullptr;
    for (Item& item : m_Items)
    {
        // Skipped items leave `base` as it is, so a mark that follows a tag still finds its base
        // character.
        if (item.styled.hidden || item.lineBreak)
            continue;
        const char32_t c = item.styled.codePoint;
        const auto& faces = font.faces();
        if (base && IsMark(c) && faces[static_cast<std::size_t>(base->face)]->Has(c))
            item.face = base->face;
        else
        {
            item.face = font.FaceFor(c);
            base = &item;
        }
    }
}

void TextShaper::ShapeRuns(Font& font)
{
    std::vector<char32_t> run;
    std::vector<FontFace::ShapedGlyph> shaped;
    std::size_t at = 0;
    while (at < m_Items.size())
    {
        const Item& first = m_Items[at];
        // Control characters such as a tab are never shaped: they get no glyphs and keep an
        // advance of 0.
        if (first.styled.hidden || first.lineBreak || IsControl(first.styled.codePoint))
        {
            ++at;
            continue;
        }
        // A run: visible characters of one face, style and size in a row; tags and breaks end it.
        std::size_t end = at;
        run.clear();
        while (end < m_Items.size())
        {
            const Item& next = m_Items[end];
            if (next.styled.hidden || next.lineBreak || IsControl(next.styled.codePoint) || next.face != first.face ||
                next.style != first.style || next.styled.size != first.styled.size)
                break;
            run.push_back(next.styled.codePoint);
            ++end;
        }
        shaped.clear();
        // Passing `at` makes the clusters come back as indices into m_Items rather than into the
        // run.
        font.faces()[static_cast<std::size_t>(first.face)]->Shape(run, static_cast<int>(at), shaped);
        for (std::size_t i = at; i < end; ++i)
            m_Items[i].clusterStart = false;
        for (const FontFace::ShapedGlyph& g : shaped)
        {
            Item& owner = m_Items[static_cast<std::size_t>(g.cluster)];
            // Only items that own a glyph become cluster starts again. If a face joins "f" and "i"
            // into one glyph, "f" holds the whole advance while "i" keeps 0 and cannot begin a
            // line.
            owner.clusterStart = true;
            owner.advance += g.advance;
            if (g.advance > 0)
                ++owner.advancingGlyphs;
            m_Glyphs.push_back({g.cluster, g.glyph, g.advance, g.offsetX, g.offsetY});
        }
        at = end;
    }
}

float TextShaper::AdvanceOf(const Item& item, Font& font, int size) const
{
    const int pixels = SizeOf(item, size);
    const FontFace& face = *font.faces()[static_cast<std::size_t>(item.face)];
    // An advance of 1.2 em from two advancing glyphs at 20 pixels gives 24 pixels plus twice the
    // bold extra.
    return item.advance * static_cast<float>(pixels) +
           static_cast<float>(item.advancingGlyphs) * face.BoldExtra(item.style, pixels);
}

} // namespace Engine

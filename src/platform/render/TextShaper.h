#pragma once

#include "render/Font.h"
#include "render/RichText.h"

#include <algorithm>
#include <vector>

namespace Engine
{

/// A text turned into glyphs: each character picks the first face of the font's chain that has it (a combining
/// mark stays with the face of its base, so that marks are placed by the face that shaped the base), and each run
/// of one face and style is shaped as a whole. Positions are in ems, so the result serves every size. Main thread.
class TextShaper
{
public:
    struct Item
    {
        StyledChar styled;
        int face = 0;
        FontStyle style = FontStyle::Normal;
        /// The first character of a cluster: a place where the pen stands and a line may break.
        bool clusterStart = true;
        bool lineBreak = false;
        float advance = 0;
        /// Glyphs of the cluster that move the pen, each widened by synthesised bold.
        int advancingGlyphs = 0;
    };
    struct Glyph
    {
        int item = 0;
        unsigned glyph = 0;
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };

    void Shape(Font& font, const std::vector<StyledChar>& chars);

    const std::vector<Item>& items() const noexcept { return m_Items; }
    const std::vector<Glyph>& glyphs() const noexcept { return m_Glyphs; }

    /// An item's advance in pixels at the base size `size` (a size tag overrides it).
    float AdvanceOf(const Item& item, Font& font, int size) const;
    static int SizeOf(const Item& item, int size)
    {
        return item.styled.size > 0 ? std::min(item.styled.size, kLargestFontSize) : size;
    }

private:
    void PickFaces(Font& font);
    void ShapeRuns(Font& font);

    std::vector<Item> m_Items;
    std::vector<Glyph> m_Glyphs;
};

} // namespace Engine

/*
 * Packs glyph bitmaps into one growing RGBA picture on the CPU and makes a texture of it on
 * request. `Place` looks for room on the shelves, grows the picture until the glyph fits or the
 * limit is reached, then writes the coverage into the alpha bytes. Growing keeps each glyph at its
 * pixel position but drops the texture and raises the layout version, so users must compare that
 * version before they reuse texture coordinates.
 */
#include "render/GlyphAtlas.h"

#include "render/Texture.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Blank pixels between glyphs, so that bilinear sampling of one never picks up its neighbour.
constexpr int kPadding = 1;
} // namespace

GlyphAtlas::GlyphAtlas(std::string name, int startSize, int maxSize)
    : m_Name(std::move(name)), m_StartSize(startSize), m_MaxSize(std::max(startSize, maxSize))
{
    Resize(m_StartSize, m_StartSize);
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Place(int width, int height, const std::uint8_t* coverage, Slot& slot)
{
    slot = {};
    // A blank glyph succeeds with an all-zero slot, and `coverage` is not read.
    if (width <= 0 || height <= 0)
        return true;
    // Each `Grow` doubles one side, so the loop ends either with room or with both sides at the
    // limit. A failed `FindRoom` changes nothing.
    while (!FindRoom(width, height, slot))
        if (!Grow())
            return false;
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* row = &m_Pixels[(static_cast<std::size_t>(slot.y + y) * static_cast<std::size_t>(m_Width) +
                                       static_cast<std::size_t>(slot.x)) *
                                      4];
        for (int x = 0; x < width; ++x)
            row[x * 4 + 3] = coverage[static_cast<std::ptrdiff_t>(y) * width + x];
    }
    m_PixelsChanged = true;
    return true;
}

bool GlyphAtlas::FindRoom(int width, int height, Slot& slot)
{
    // The padding is reserved on the shelf but left out of the slot. A glyph of 10 x 20 needs 11 x
    // 21 and accepts shelves from 21 to 33 high (21 * 3 / 2 + 2), so small glyphs do not use up
    // tall shelves.
    const int paddedWidth = width + kPadding;
    const int paddedHeight = height + kPadding;
    // The lowest shelf that takes the glyph without wasting much height; else a new shelf below the last.
    for (Shelf& shelf : m_Shelves)
        if (shelf.height >= paddedHeight && shelf.height <= paddedHeight * 3 / 2 + 2 &&
            shelf.used + paddedWidth <= m_Width)
        {
            slot = {shelf.used, shelf.y, width, height};
            shelf.used += paddedWidth;
            return true;
        }
    // Shelves lie directly under each other in the order they were added, so the last one's lower
    // edge is where free space begins.
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (top + paddedHeight > m_Height || paddedWidth > m_Width)
        return false;
    m_Shelves.push_back({top, paddedHeight, paddedWidth});
    slot = {0, top, width, height};
    return true;
}

bool GlyphAtlas::Grow()
{
    // From 256 x 256 the sizes run 256 x 512, 512 x 512, 512 x 1024 and so on.
    if (m_Width >= m_MaxSize && m_Height >= m_MaxSize)
        return false;
    // Taller first: shelves run the full width, so a taller atlas keeps every shelf where it is.
    if (m_Height <= m_Width && m_Height < m_MaxSize)
        Resize(m_Width, m_Height * 2);
    else
        Resize(m_Width * 2, m_Height);
    return true;
}

void GlyphAtlas::Resize(int width, int height)
{
    // Blank pixels are white with alpha 0, not black, so that filtering at a glyph's edge changes
    // its alpha and never darkens its colour.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 0;
    // Copied row by row, because a new width moves the start of each row in memory.
    for (int y = 0; y < std::min(height, m_Height); ++y)
        std::copy_n(m_Pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Width * 4, m_Width * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
    m_Pixels = std::move(pixels);
    m_Width = width;
    m_Height = height;
    m_Texture = nullptr;
    m_PixelsChanged = true;
    // Pixel positions survive, but texture coordinates do not: x = 128 is 0.5 in a width of 256
    // and 0.25 in a width of 512.
    ++m_LayoutVersion;
}

void GlyphAtlas::Clear()
{
    m_Shelves.clear();
    // With the old size at zero, `Resize` copies no rows; otherwise it would read from the vector
    // emptied below.
    m_Width = m_Height = 0;
    m_Pixels.clear();
    Resize(m_StartSize, m_StartSize);
}

std::uint8_t GlyphAtlas::CoverageAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    return m_Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) *
                        4 +
                    3];
}

Ref<Texture> GlyphAtlas::texture()
{
    // A missing texture is built at the present size; `SetPixels` serves only the case where the
    // size is unchanged since the texture was made.
    if (!m_Texture)
        m_Texture = std::make_shared<Texture>(m_Name, m_Width, m_Height, m_Pixels);
    else if (m_PixelsChanged)
        m_Texture->SetPixels(m_Pixels);
    m_PixelsChanged = false;
    return m_Texture;
}

} // namespace Engine

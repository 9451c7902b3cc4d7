#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

class Texture;

/// The picture that a font's glyphs are drawn from: white pixels whose alpha is the glyph's coverage, so that text
/// draws with the plain UI shader and batches like any image. Glyphs are packed on shelves from the top; a full
/// atlas doubles in size, up to a limit where placing fails and the owner starts over. Pixels live on the CPU; the
/// texture is made or refreshed when asked for, so that laying out text never waits for a GPU. Main thread only.
class GlyphAtlas
{
public:
    explicit GlyphAtlas(std::string name, int startSize = 256, int maxSize = 4096);
    ~GlyphAtlas();

    /// A placed glyph, in pixels from the top left.
    struct Slot
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Copies a coverage bitmap (rows from the top, `width` bytes each) in; false when it cannot fit even at the
    /// largest size. A zero-sized bitmap takes no room.
    bool Place(int width, int height, const std::uint8_t* coverage, Slot& slot);
    /// Forgets every glyph and shrinks back to the starting size.
    void Clear();

    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    /// Counts the changes of size and clears: coordinates turned into texture space before a change are stale.
    unsigned layoutVersion() const noexcept { return m_LayoutVersion; }
    /// The coverage at a pixel, for tests and tools.
    std::uint8_t CoverageAt(int x, int y) const;

    /// The texture of the current pixels, made anew after a change of size, refreshed after new glyphs.
    Ref<Texture> texture();

private:
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    bool FindRoom(int width, int height, Slot& slot);
    bool Grow();
    void Resize(int width, int height);

    std::string m_Name;
    int m_StartSize;
    int m_MaxSize;
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
    std::vector<Shelf> m_Shelves;
    Ref<Texture> m_Texture;
    bool m_PixelsChanged = true;
    unsigned m_LayoutVersion = 0;
};

} // namespace Engine

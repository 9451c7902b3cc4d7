#pragma once

#include "base/Ref.h"
#include "render/TextGenerationSettings.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// One typeface of a font file: glyph look-up and outlines through FreeType, shaping through HarfBuzz. It keeps
/// the file's bytes, which both libraries read in place. Sizes are pixels per em; shaped positions come in ems so
/// that one shaping serves every size. Styles that the face lacks are made from its outlines: bold by thickening,
/// italic by slanting. Main thread only (the face's current size is shared state).
class FontFace
{
public:
    /// Reads face `faceIndex` of a TrueType, OpenType or collection file; a file that is no readable scalable font
    /// is a format failure that names `fileName`.
    static Ref<FontFace> Load(std::string bytes, const std::string& fileName, int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& familyName() const noexcept { return m_Family; }
    const std::string& fileName() const noexcept { return m_FileName; }

    /// The face's glyph for a code point; 0 when the face has none.
    unsigned GlyphIndex(char32_t codePoint) const;
    bool Has(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// Vertical metrics in ems: ascender above the baseline (positive), descender below it (positive), and the
    /// distance from one baseline to the next.
    float ascender() const noexcept { return m_Ascender; }
    float descender() const noexcept { return m_Descender; }
    float lineGap() const noexcept { return m_Ascender + m_Descender + m_Gap; }

    /// The horizontal advance of a glyph in ems, before any synthesised bold.
    float Advance(unsigned glyph) const;
    /// The extra advance that synthesised bold adds at a size, in pixels; 0 when the face is bold itself.
    float BoldExtra(FontStyle style, int pixelSize) const;

    struct ShapedGlyph
    {
        unsigned glyph = 0;
        /// Index of the first code point of the cluster, counted from the start of the whole text.
        int cluster = 0;
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };
    /// Shapes one run of code points left to right and appends its glyphs; `firstIndex` is the run's position in
    /// the whole text, so that clusters count from there.
    void Shape(std::span<const char32_t> run, int firstIndex, std::vector<ShapedGlyph>& out) const;

    /// A glyph's coverage at a size and style: `width` x `height` bytes, rows from the top, placed `left` right of
    /// the pen and `top` above the baseline. Empty for blank glyphs and glyphs that cannot be read.
    struct Bitmap
    {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    Bitmap Rasterize(unsigned glyph, int pixelSize, FontStyle style) const;

private:
    struct Native;
    FontFace() = default;

    std::string m_Bytes;
    std::string m_FileName;
    std::string m_Family;
    Native* m_Native = nullptr;
    float m_Ascender = 0.8f;
    float m_Descender = 0.2f;
    float m_Gap = 0;
    bool m_Bold = false;
    bool m_Italic = false;
};

} // namespace Engine

/*
 * Reads one font file through two libraries: FreeType for character lookup, metrics and pictures,
 * HarfBuzz for advances and shaping. Both are opened on the same bytes and face index, so a glyph
 * index from one is valid in the other. Metrics and shaped positions are fractions of the em,
 * which callers multiply by a pixel size, while `Rasterize` works in whole pixels. The const
 * methods still change shared native state (the shaping buffer, the current size and the glyph
 * slot), so calls on one face must not overlap.
 */
#include "render/FontFace.h"

#include "base/Failure.h"
#include "scene/Asset.h"

#include <algorithm>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Engine
{

struct FontFace::Native
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    int currentSize = 0;

    ~Native()
    {
        // The HarfBuzz destroy functions accept null, so a partly filled `Native` can be torn
        // down. The FreeType face goes before the library that owns it.
        hb_buffer_destroy(buffer);
        hb_font_destroy(hbFont);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace
{
// Slant of synthesised italics: x moves by this much of y.
constexpr float kItalicSlant = 0.2f;
// Synthesised bold thickens outlines by this part of the em, as printers' fake bold does.
constexpr float kBoldPart = 1.0f / 24.0f;
} // namespace

Ref<FontFace> FontFace::Load(std::string bytes, const std::string& fileName, int faceIndex)
{
    Ref<FontFace> face(new FontFace());
    // Neither library copies the font data, so the bytes are moved to their final place first and
    // must not change while the face lives.
    face->m_Bytes = std::move(bytes);
    face->m_FileName = fileName;
    // Handed to the face before anything can fail, so that each throw below frees what was opened
    // up to then.
    face->m_Native = new Native();
    Native& native = *face->m_Native;
    if (FT_Init_FreeType(&native.library) != 0)
        throw FormatFailure(fileName + ": the font engine cannot start");
    const FT_Error error = FT_New_Memory_Face(native.library, reinterpret_cast<const FT_Byte*>(face->m_Bytes.data()),
                                              static_cast<FT_Long>(face->m_Bytes.size()), faceIndex, &native.face);
    if (error != 0)
        throw FormatFailure(fmt::format("{}: not a readable font file (FreeType error {})", fileName, error));
    const FT_Face ft = native.face;
    // Bitmap-only fonts have no outlines to scale, and a zero em would break the divisions below.
    if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0 || ft->num_glyphs <= 0)
        throw FormatFailure(fileName + ": the font has no scalable glyphs");

    const auto em = static_cast<float>(ft->units_per_EM);
    face->m_Family = ft->family_name ? ft->family_name : Asset::NameOf(fileName);
    face->m_Ascender = static_cast<float>(ft->ascender) / em;
    // FreeType gives the descender as negative below the baseline; it is stored as a positive
    // depth. With an em of 1000, an ascender of 900, a descender of -200 and a height of 1150
    // become 0.9, 0.2 and a gap of 0.05.
    face->m_Descender = static_cast<float>(-ft->descender) / em;
    face->m_Gap = std::max(0.0f, static_cast<float>(ft->height) / em - face->m_Ascender - face->m_Descender);
    face->m_Bold = (ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    face->m_Italic = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;

    native.blob = hb_blob_create(face->m_Bytes.data(), static_cast<unsigned>(face->m_Bytes.size()),
                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    native.hbFace = hb_face_create(native.blob, static_cast<unsigned>(faceIndex));
    native.hbFont = hb_font_create(native.hbFace);
    // One HarfBuzz unit equals one font unit, which is why `Advance` and `Shape` divide by the em.
    hb_font_set_scale(native.hbFont, static_cast<int>(ft->units_per_EM), static_cast<int>(ft->units_per_EM));
    native.buffer = hb_buffer_create();
    return face;
}

FontFace::~FontFace()
{
    // Runs before the members are destroyed, so `m_Bytes` outlives the library objects that point
    // into it.
    delete m_Native;
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const
{
    // Gives 0 when the face has no glyph for the character.
    return FT_Get_Char_Index(m_Native->face, codePoint);
}

float FontFace::Advance(unsigned glyph) const
{
    return static_cast<float>(hb_font_get_glyph_h_advance(m_Native->hbFont, glyph)) /
           static_cast<float>(m_Native->face->units_per_EM);
}

float FontFace::BoldExtra(FontStyle style, int pixelSize) const
{
    // A face that is already bold gets nothing extra. Otherwise this matches the thickening in
    // `Rasterize`: 2 pixels at size 48.
    return IsBold(style) && !m_Bold ? static_cast<float>(pixelSize) * kBoldPart : 0.0f;
}

void FontFace::Shape(std::span<const char32_t> run, int firstIndex, std::vector<ShapedGlyph>& out) const
{
    hb_buffer_t* buffer = m_Native->buffer;
    // Also forgets the script and language of the previous run, which would otherwise stick to
    // this one.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()),
                             0, static_cast<int>(run.size()));
    // Only left-to-right scripts are laid out; the script and language come from the text itself.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, so the direction has to be set before this call.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Native->hbFont, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const auto em = static_cast<float>(m_Native->face->units_per_EM);
    // After shaping, `codepoint` holds a glyph index and `cluster` a position in the run: cluster
    // 3 of a run starting at 10 belongs to character 13. The glyphs are added behind what `out`
    // already holds, and their number may differ from that of the characters.
    for (unsigned i = 0; i < count; ++i)
        out.push_back({infos[i].codepoint, firstIndex + static_cast<int>(infos[i].cluster),
                       static_cast<float>(positions[i].x_advance) / em, static_cast<float>(positions[i].x_offset) / em,
                       static_cast<float>(positions[i].y_offset) / em});
}

FontFace::Bitmap FontFace::Rasterize(unsigned glyph, int pixelSize, FontStyle style) const
{
    Bitmap bitmap;
    FT_Face ft = m_Native->face;
    if (pixelSize <= 0)
        return bitmap;
    if (m_Native->currentSize != pixelSize)
    {
        if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            return bitmap;
        // Remembered only after success, so a size that was refused is tried again next time.
        m_Native->currentSize = pixelSize;
    }
    // Unhinted outlines keep the drawn glyphs in step with the shaped advances, which are unhinted too.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return bitmap;
    FT_Outline& outline = ft->glyph->outline;
    if (IsItalic(style) && !m_Italic)
    {
        // The matrix is in 16.16 fixed point, where 0x10000 is 1. A point 100 units above the
        // baseline moves 20 to the right, and points on the baseline stay put.
        FT_Matrix slant{0x10000, static_cast<FT_Fixed>(kItalicSlant * 0x10000), 0, 0x10000};
        FT_Outline_Transform(&outline, &slant);
    }
    if (IsBold(style) && !m_Bold)
    {
        // Outline units are 1/64 pixel: size 24 gives 24 / 24 * 64 = 64, one pixel.
        const auto strength = static_cast<FT_Pos>(static_cast<float>(pixelSize) * kBoldPart * 64.0f);
        FT_Outline_Embolden(&outline, strength);
    }
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return bitmap;
    // This bitmap belongs to the face's glyph slot and is overwritten by the next glyph, so its
    // pixels are copied out.
    const FT_Bitmap& source = ft->glyph->bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = ft->glyph->bitmap_left;
    bitmap.top = ft->glyph->bitmap_top;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    // Source rows lie `pitch` bytes apart, which may exceed the width, while `coverage` is packed
    // tightly. With width 10 and pitch 12, row 2 is read at byte 24 and written at 20. A blank
    // glyph such as a space has no rows and leaves `coverage` empty.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch, bitmap.width,
                    bitmap.coverage.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width);
    return bitmap;
}

} // namespace Engine

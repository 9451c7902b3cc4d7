/*
 * Turns characters into placed glyphs in one atlas, borrowing faces from the fallback fonts where
 * its own lacks a character. A lookup goes from character to face index, to glyph index, to an
 * atlas entry, with the face choice and the entry both cached. When the atlas has no room, it is
 * emptied and every entry forgotten, so entries and texture coordinates hold only for a while.
 * Such changes are merely noted while glyphs are taken, and announced once the caller has
 * finished.
 */
#include "render/Font.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "base/Utf8Text.h"
#include "render/FontFace.h"
#include "render/FontFallback.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace Engine
{

// The base takes the `name` parameter by move before the atlas is built, so everything after it
// reads `this->name()`.
Font::Font(std::string name, Ref<FontFace> face) : Asset(std::move(name)), m_Atlas(this->name() + " glyphs")
{
    if (!face)
        throw ArgumentFailure("Font '" + this->name() + "': no face");
    // From here on the list is never empty: index 0 is the font's own face, which `face()` and
    // `FaceFor` rely on.
    m_Faces.push_back(std::move(face));
}

Font::~Font() = default;

Ref<Font> Font::FromBytes(std::string bytes, const std::string& fileName)
{
    return std::make_shared<Font>(Asset::NameOf(fileName), FontFace::Load(std::move(bytes), fileName));
}

Ref<Font> Font::CreateFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        Log::Error("{}: cannot open the font file", path);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try
    {
        // Calling `str()` on the moved stream hands over its buffer instead of copying the whole
        // file again.
        return FromBytes(std::move(bytes).str(), path);
    }
    catch (const Failure& failure)
    {
        Log::Error(failure.FullText());
        return nullptr;
    }
}

Ref<Font> Font::Default()
{
    return FontFallback::DefaultFont();
}

float Font::LineHeight(int size) const
{
    return face().lineGap() * static_cast<float>(size);
}

float Font::Ascender(int size) const
{
    return face().ascender() * static_cast<float>(size);
}

float Font::Descender(int size) const
{
    return face().descender() * static_cast<float>(size);
}

const std::vector<Ref<FontFace>>& Font::faces()
{
    // Added at first need, not at load, so that a font read before any player still finds the player's fallbacks.
    if (!m_FallbacksAdded && ServiceHost::Exists())
    {
        m_FallbacksAdded = true;
        // Faces are compared by identity, so a font whose own face is also a fallback does not
        // list it twice.
        for (const Ref<FontFace>& fallback : FontFallback::Faces())
            if (fallback != m_Faces.front())
                m_Faces.push_back(fallback);
    }
    return m_Faces;
}

int Font::FaceFor(char32_t character)
{
    const auto known = m_FaceOfChar.find(character);
    if (known != m_FaceOfChar.end())
        return known->second;
    const auto& chain = faces();
    int found = 0;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->Has(character))
        {
            found = static_cast<int>(i);
            break;
        }
    // A character that no face has is cached as 0 too, so 0 alone does not prove that the own face
    // has it. `HasCharacter` asks the face again, and `TakeCharacter` checks the glyph index.
    m_FaceOfChar.emplace(character, found);
    return found;
}

bool Font::HasCharacter(char32_t character)
{
    return faces()[static_cast<std::size_t>(FaceFor(character))]->Has(character);
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style)
{
    for (const DecodedChar& c : Utf8Text::Decode(text).chars)
    {
        CharacterInfo ignored;
        TakeCharacter(c.codePoint, ignored, size, style);
    }
    NotifyTextureRebuilt();
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style)
{
    const bool found = TakeCharacter(character, info, size, style);
    NotifyTextureRebuilt();
    return found;
}

bool Font::TakeCharacter(char32_t character, CharacterInfo& info, int size, FontStyle style)
{
    if (size <= 0 || size > kLargestFontSize)
        return false;
    const int faceIndex = FaceFor(character);
    const FontFace& chosen = *faces()[static_cast<std::size_t>(faceIndex)];
    const unsigned glyph = chosen.GlyphIndex(character);
    // Glyph index 0 is the font's "missing" glyph. Returning here leaves `info` untouched and puts
    // nothing into the atlas.
    if (glyph == 0)
        return false;
    const AtlasGlyph& placed = Glyph(faceIndex, glyph, size, style);
    info.index = character;
    info.size = size;
    info.style = style;
    // The advance is a fraction of the em, scaled to pixels: 0.5 at size 24 gives 12, plus 1 when
    // bold has to be synthesised.
    info.advance = chosen.Advance(glyph) * static_cast<float>(size) + chosen.BoldExtra(style, size);
    info.minX = placed.left;
    info.maxX = placed.left + placed.slot.width;
    info.maxY = placed.top;
    // Negative for parts below the baseline: a top of 12 and a height of 15 give -3.
    info.minY = placed.top - placed.slot.height;
    SlotUv(placed.slot, info.uvBottomLeft, info.uvTopRight);
    return true;
}

std::size_t Font::GlyphKeyHash::operator()(const GlyphKey& key) const noexcept
{
    // Collisions are harmless, since the map still compares whole keys.
    std::size_t hash = std::hash<unsigned>{}(key.glyph);
    hash = hash * 31 + static_cast<std::size_t>(key.face);
    hash = hash * 31 + static_cast<std::size_t>(key.size);
    return hash * 31 + static_cast<std::size_t>(key.style);
}

const Font::AtlasGlyph& Font::Glyph(int face, unsigned glyph, int size, FontStyle style)
{
    const GlyphKey key{face, glyph, size, style};
    const auto known = m_Glyphs.find(key);
    if (known != m_Glyphs.end())
        return known->second;

    const FontFace::Bitmap bitmap = faces()[static_cast<std::size_t>(face)]->Rasterize(glyph, size, style);
    AtlasGlyph placed{{}, bitmap.left, bitmap.top};
    const unsigned versionBefore = m_Atlas.layoutVersion();
    if (!m_Atlas.Place(bitmap.width, bitmap.height, bitmap.coverage.data(), placed.slot))
    {
        // Emptying the atlas destroys every `AtlasGlyph` handed out so far, so a reference from an
        // earlier call must not be kept across this one.
        StartOver();
        // A glyph larger than the whole atlas draws as nothing.
        if (!m_Atlas.Place(bitmap.width, bitmap.height, bitmap.coverage.data(), placed.slot))
            placed.slot = {};
    }
    // Or-ed in, so that a later glyph that changes nothing does not cancel an announcement still
    // pending.
    m_RebuiltUnannounced |= m_Atlas.layoutVersion() != versionBefore;
    return m_Glyphs.emplace(key, placed).first->second;
}

void Font::StartOver()
{
    m_Glyphs.clear();
    m_Atlas.Clear();
    // The face choices in `m_FaceOfChar` stay, as they do not depend on the atlas.
    ++m_Generation;
}

void Font::NotifyTextureRebuilt()
{
    // The flag is cleared before the handlers run. A handler may lay out text and come back here,
    // and with the flag still set it would raise the event again without end.
    if (!std::exchange(m_RebuiltUnannounced, false))
        return;
    onTextureRebuilt.Invoke();
}

void Font::SlotUv(const GlyphAtlas::Slot& slot, glm::vec2& bottomLeft, glm::vec2& topRight) const
{
    // The atlas has rows from the top; texture space has v growing upward.
    const auto width = static_cast<float>(m_Atlas.width());
    const auto height = static_cast<float>(m_Atlas.height());
    // In a 256x256 atlas, a slot at x 64, y 32, 16 wide and 32 high spans (0.25, 0.75) to (0.3125,
    // 0.875).
    bottomLeft = {static_cast<float>(slot.x) / width, 1.0f - static_cast<float>(slot.y + slot.height) / height};
    topRight = {static_cast<float>(slot.x + slot.width) / width, 1.0f - static_cast<float>(slot.y) / height};
}

} // namespace Engine

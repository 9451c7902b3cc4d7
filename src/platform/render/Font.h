#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "render/GlyphAtlas.h"
#include "render/TextGenerationSettings.h"
#include "scene/Asset.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{

class FontFace;
class Texture;

/// Where one character of a font sits in the font's texture and how far it moves the pen, at a size and style.
/// Rect values are pixels from the pen on the baseline, y up.
struct CharacterInfo
{
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    glm::vec2 uvBottomLeft{0, 0};
    glm::vec2 uvTopRight{0, 0};
};

/// A typeface to draw text with, loaded from a ".ttf", ".otf" or ".ttc" file (the first face of a collection).
/// A character that its own face lacks is taken from the default fonts, in their order, so a font for Latin text
/// still draws Chinese, Korean or Thai. Every glyph drawn with the font, its own or borrowed, goes to the font's
/// one atlas, so a text is one texture. Glyph pictures and metrics are kept per face, glyph, size and style.
/// Main thread only.
class Font : public Asset
{
public:
    Font(std::string name, Ref<FontFace> face);
    ~Font() override;

    /// A font from a file's bytes; a file that is no font is a format failure naming `fileName`.
    static Ref<Font> FromBytes(std::string bytes, const std::string& fileName);
    /// A font from a file on disk; a missing or broken file gives null and one error naming it.
    static Ref<Font> CreateFromFile(const std::string& path);
    /// The default font of the current player with its fallback chain; null, after one error listing the files
    /// looked for, when none of the default font files exists.
    static Ref<Font> Default();

    const FontFace& face() const noexcept { return *m_Faces.front(); }
    /// The nominal size of the font and the distance between baselines at it, in pixels.
    int fontSize() const noexcept { return kNominalSize; }
    float lineHeight() const { return LineHeight(kNominalSize); }
    float LineHeight(int size) const;
    float Ascender(int size) const;
    float Descender(int size) const;

    /// Whether the font, with its fallbacks, has a glyph for the character.
    bool HasCharacter(char32_t character);
    /// Puts the glyphs of a UTF-8 text into the atlas ahead of drawing.
    void RequestCharactersInTexture(std::string_view text, int size, FontStyle style = FontStyle::Normal);
    /// The character's placement, putting its glyph into the atlas first when needed; false when neither the
    /// font nor any fallback has it, or the size is not in 1..kLargestFontSize.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style = FontStyle::Normal);

    /// The faces tried for a character: the font's own first, then the default fonts'.
    const std::vector<Ref<FontFace>>& faces();
    /// The index in `faces()` of the first face with the character; 0 (the own face) when none has it.
    int FaceFor(char32_t character);

    /// A glyph put into the atlas: its slot, and its offset from the pen (left, and top above the baseline).
    struct AtlasGlyph
    {
        GlyphAtlas::Slot slot;
        int left = 0;
        int top = 0;
    };
    /// The glyph's entry, rasterising it first when needed. May grow the atlas or start it over (see
    /// `atlasGeneration`); either is announced by `NotifyTextureRebuilt`, not from in here.
    const AtlasGlyph& Glyph(int face, unsigned glyph, int size, FontStyle style);
    /// Raises `onTextureRebuilt` once if the atlas grew or started over since the last call. Called by whoever
    /// took glyphs, once done with them, so that handlers never run in the middle of a layout.
    void NotifyTextureRebuilt();
    /// Counts the times the atlas started over, forgetting every glyph: entries taken before are gone.
    unsigned atlasGeneration() const noexcept { return m_Generation; }
    /// Texture coordinates of a slot in the atlas as it is now; they change when the atlas grows.
    void SlotUv(const GlyphAtlas::Slot& slot, glm::vec2& bottomLeft, glm::vec2& topRight) const;

    GlyphAtlas& atlas() noexcept { return m_Atlas; }
    /// The atlas texture, made or refreshed on the call.
    Ref<Texture> texture() { return m_Atlas.texture(); }

    /// Raised after the atlas grew or started over: meshes made from it earlier have stale texture coordinates.
    /// A handler may lay text out again with this font.
    Event<> onTextureRebuilt;

private:
    static constexpr int kNominalSize = 16;

    struct GlyphKey
    {
        int face;
        unsigned glyph;
        int size;
        FontStyle style;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash
    {
        std::size_t operator()(const GlyphKey& key) const noexcept;
    };

    void StartOver();
    bool TakeCharacter(char32_t character, CharacterInfo& info, int size, FontStyle style);

    std::vector<Ref<FontFace>> m_Faces;
    bool m_FallbacksAdded = false;
    std::unordered_map<char32_t, int> m_FaceOfChar;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> m_Glyphs;
    GlyphAtlas m_Atlas;
    unsigned m_Generation = 0;
    bool m_RebuiltUnannounced = false;
};

} // namespace Engine

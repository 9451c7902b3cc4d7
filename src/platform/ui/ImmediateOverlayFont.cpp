#include "render/FontFallback.h"
#include "render/Texture.h"
#include "ui/ImmediateOverlayState.h"

#include <filesystem>
#include <imgui.h>

namespace Engine
{
namespace
{
static_assert(sizeof(ImWchar) == sizeof(std::uint16_t));

// The size of the built-in font, which the system's fonts match.
constexpr float kFontPixels = 13.0f;

/// The next character of UTF-8 `text` from `at`, moving `at` past it; a broken sequence is one byte of U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i)
    {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

Ref<Texture> MakeFontTexture(ImGuiIO& io)
{
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    std::vector<std::uint8_t> copy(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    auto texture = std::make_shared<Texture>("Overlay font", width, height, std::move(copy));
    io.Fonts->SetTexID(texture.get());
    io.Fonts->ClearTexData();
    return texture;
}
} // namespace

void ImmediateOverlayState::NoteText(std::string_view text)
{
    const ImFont* current = ImGui::GetFont();
    for (std::size_t at = 0; at < text.size();)
    {
        const char32_t code = NextCharacter(text, at);
        // Characters past the first plane do not fit the font's 16-bit table; they show as the fallback.
        if (code < 0x80 || code > 0xFFFF)
            continue;
        const auto glyph = static_cast<std::uint16_t>(code);
        if (!addedGlyphs.contains(glyph) && !current->FindGlyphNoFallback(glyph))
            missingGlyphs.insert(glyph);
    }
}

void ImmediateOverlayState::BuildFont()
{
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.Fonts->AddFontDefault();
    addedGlyphs.insert(missingGlyphs.begin(), missingGlyphs.end());
    missingGlyphs.clear();
    if (!addedGlyphs.empty())
    {
        ImFontGlyphRangesBuilder builder;
        for (const std::uint16_t glyph : addedGlyphs)
            builder.AddChar(glyph);
        ImVector<ImWchar> ranges;
        builder.BuildRanges(&ranges);
        glyphRanges.assign(ranges.begin(), ranges.end());
        ImFontConfig merged;
        merged.MergeMode = true;
        // The first font that has a character gives it; those after fill only what the ones before lack.
        for (const std::string& path : FontFallback::Paths())
            if (std::error_code error; std::filesystem::is_regular_file(path, error))
                io.Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels, &merged, glyphRanges.data());
    }
    font = MakeFontTexture(io);
}

} // namespace Engine

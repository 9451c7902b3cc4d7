/*
 * Checks fonts and the glyph atlas against the real default font files: glyph measures, script
 * coverage, borrowing from fallback fonts, atlas growth, and loading whole, cut or scrambled
 * files. Each test gets its own temporary folder laid out like a resource package. Tests write
 * font bytes there, name the error they expect to the log watch, and only then load the file.
 * Fonts that do load are passed to the inherited text generator, so that layout and rasterising
 * run on them as well.
 */
#include "TextFixture.h"
#include "content/Resources.h"
#include "render/FontFace.h"
#include "render/FontFallback.h"
#include "render/GlyphAtlas.h"
#include "render/RenderTypes.h"
#include "render/Texture.h"

#include <filesystem>
#include <fstream>

namespace
{
using Engine::CharacterInfo;
using Engine::Font;
using Engine::FontStyle;
using Engine::Utf8Text;

class FontTest : public Testing::TextFixture
{
protected:
    // The test's name is part of the folder name, so tests with different names never share files.
    // The running test is already known while the fixture is being constructed, which makes this
    // initialiser possible.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("velk-font-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    FontTest() { std::filesystem::create_directories(folder / "resources" / "Fonts"); }
    // This body runs before the base fixture's members are destroyed, so the service host is still
    // alive when the files go.
    ~FontTest() override { std::filesystem::remove_all(folder); }

    // Puts a file where a resource path such as "Fonts/Good" finds it and returns its full path.
    // An existing file of that name is replaced, which the test that writes "cut.ttf" several
    // times relies on.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const auto path = folder / "resources" / "Fonts" / name;
        // Binary mode keeps newline bytes in the font data as they are. The stream is a temporary,
        // so the file is flushed and closed before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    /// Where a table of a TrueType file starts, and its length.
    static std::pair<std::size_t, std::size_t> FindTable(const std::string& font, const std::string& tag)
    {
        // TrueType numbers are big-endian: bytes 00 00 01 2C read as 300. The cast to unsigned
        // char stops bytes from 0x80 up being sign-extended and spoiling the higher bits.
        auto read32 = [&](std::size_t at)
        {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i)
                value = (value << 8) | static_cast<unsigned char>(font[at + i]);
            return static_cast<std::size_t>(value);
        };
        // The table count is a 16-bit number at byte 4. The directory's records start at byte 12
        // and take 16 bytes each, with the tag first, the offset 8 bytes in and the length 12
        // bytes in. The third record thus starts at byte 44, with its offset at 52 and its length
        // at 56.
        const std::size_t tables = (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
        for (std::size_t i = 0; i < tables; ++i)
            if (font.compare(12 + 16 * i, 4, tag) == 0)
                return {read32(12 + 16 * i + 8), read32(12 + 16 * i + 12)};
        // A length of zero tells the caller that the tag was not found.
        return {0, 0};
    }

    static std::string ReadDefaultFontBytes()
    {
        // The fallback list must not be empty here. A file that cannot be opened gives an empty
        // string, not an error.
        std::ifstream file(Engine::FontFallback::Paths().front(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(FontTest, AdvancesComeFromTheFaceThatHasTheCharacterScaledBySize)
{
    // Expected advances are the font's own units scaled by size: 'a' at size 20 is 20 * 1255 /
    // 2048, about 12.26. Bold at size 24 adds 24 / 24, exactly one unit.
    struct Case
    {
        char32_t character;
        int size;
        FontStyle style;
        float advance;
    };
    // Latin from the Latin font (2048 units an em), Chinese and Korean from the full-width one, Thai from its own;
    // synthesised bold widens each glyph by a 24th of the size.
    const std::vector<Case> cases{
        {'a', 20, FontStyle::Normal, 20 * 1255 / 2048.0f},
        {'a', 40, FontStyle::Normal, 40 * 1255 / 2048.0f},
        {'m', 20, FontStyle::Normal, 20 * 1995 / 2048.0f},
        {' ', 20, FontStyle::Normal, 20 * 651 / 2048.0f},
        {'a', 24, FontStyle::Bold, 24 * 1255 / 2048.0f + 1},
        {'a', 20, FontStyle::Italic, 20 * 1255 / 2048.0f},
        {U'中', 20, FontStyle::Normal, 20},
        {U'한', 16, FontStyle::Normal, 16},
        {U'ก', 20, FontStyle::Normal, 20 * 1240 / 2048.0f},
    };
    auto font = Font::Default();
    ASSERT_TRUE(font);
    for (const Case& c : cases)
    {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(c.character, info, c.size, c.style))
            << std::hex << static_cast<unsigned>(c.character);
        EXPECT_NEAR(info.advance, c.advance, 1e-3f)
            << std::hex << static_cast<unsigned>(c.character) << " at " << std::dec << c.size;
        EXPECT_EQ(info.size, c.size);
        // A space has an advance but no ink, so it has no box to check.
        if (c.character != ' ')
        {
            EXPECT_GT(info.maxX, info.minX) << std::hex << static_cast<unsigned>(c.character);
            EXPECT_GT(info.maxY, info.minY) << std::hex << static_cast<unsigned>(c.character);
            EXPECT_LT(info.uvBottomLeft.y, info.uvTopRight.y) << "texture space grows upward";
        }
    }
}

TEST_F(FontTest, TheDefaultFontsDrawEveryCharacterOfEachScript)
{
    const std::vector<std::pair<const char*, std::string>> samples{
        {"Chinese", "我们今天去北京，学习汉语。"},
        {"Korean", "안녕하세요 한국어 문장입니다"},
        {"Thai", "สวัสดีครับ ภาษาไทย น้ำ"},
        {"Vietnamese", "Tiếng Việt có dấu: ả ã ạ ằ ẳ ẵ ặ ỗ ữ ự đ Đ"},
        {"Latin", "The quick brown fox, 0123456789!"},
    };
    auto font = Font::Default();
    ASSERT_TRUE(font);
    for (const auto& [script, text] : samples)
    {
        int drawable = 0;
        for (const auto& ch : Utf8Text::Decode(text).chars)
        {
            EXPECT_TRUE(font->HasCharacter(ch.codePoint))
                << script << " U+" << std::hex << static_cast<unsigned>(ch.codePoint);
            // Counts the characters that must leave a glyph; the comparison adds 0 for a space and
            // 1 for anything else.
            drawable += ch.codePoint != ' ';
        }
        // The rectangle is wide enough for each sample to stay on one line, so truncation cannot
        // lower the glyph count.
        ASSERT_TRUE(generator.Populate(text, In(2000, 100)));
        // One glyph at least for each character; a Thai vowel may take two.
        EXPECT_GE(static_cast<int>(generator.quads().size()), drawable) << script;
    }
}

TEST_F(FontTest, AFontThatLacksACharacterBorrowsItAndKeepsOneAtlas)
{
    auto latin = Font::FromBytes(ReadDefaultFontBytes(), "Fonts/Latin.ttf");
    // The name is the path without its folder and extension.
    EXPECT_EQ(latin->name(), "Latin");
    // The face answers for its own file alone, while HasCharacter also looks in the fallback
    // fonts.
    EXPECT_FALSE(latin->face().Has(U'中'));
    EXPECT_TRUE(latin->HasCharacter(U'中'));
    auto settings = In(500, 100);
    settings.font = latin;
    ASSERT_TRUE(generator.Populate("A中ก", settings));
    EXPECT_EQ(generator.quads().size(), 3u);
    // The generator reports the font it was given, even though one of the glyphs came from
    // another.
    EXPECT_EQ(generator.font(), latin);
    EXPECT_FALSE(latin->HasCharacter(0x10FFFD)) << "a private-use character no default font has";
    CharacterInfo info;
    EXPECT_FALSE(latin->GetCharacterInfo(0x10FFFD, info, 20));
}

TEST_F(FontTest, AtlasHoldsWhiteCoverageAndGrowsWithoutMovingGlyphs)
{
    auto font = Font::Default();
    int rebuilt = 0;
    font->onTextureRebuilt.Add([&] { ++rebuilt; });
    CharacterInfo first;
    ASSERT_TRUE(font->GetCharacterInfo('W', first, 40));
    const auto slotTexture = font->texture();
    const int startHeight = font->atlas().height();
    // Enough large ideographs to outgrow the first size.
    std::string many;
    // As em squares, 300 characters at size 40 cover 300 * 40 * 40 = 480,000 texels.
    for (char32_t c = 0x4E00; c < 0x4E00 + 300; ++c)
        Utf8Text::Append(many, c);
    font->RequestCharactersInTexture(many, 40);
    EXPECT_GT(font->atlas().height(), startHeight);
    EXPECT_GT(rebuilt, 0);
    CharacterInfo again;
    ASSERT_TRUE(font->GetCharacterInfo('W', again, 40));
    // Only the horizontal coordinate can be compared. The atlas grows in height, so the same row
    // of texels gets a different vertical coordinate.
    EXPECT_EQ(again.uvBottomLeft.x, first.uvBottomLeft.x) << "growth keeps columns";
    EXPECT_NE(font->texture(), slotTexture) << "a larger atlas is a new texture";

    const auto texture = font->texture();
    EXPECT_EQ(texture->width(), font->atlas().width());
    // Somewhere inside the W's slot there is full coverage, drawn as opaque white.
    bool opaqueWhite = false;
    const int left = static_cast<int>(again.uvBottomLeft.x * static_cast<float>(texture->width()));
    const int right = static_cast<int>(again.uvTopRight.x * static_cast<float>(texture->width()));
    // Texture coordinates grow upward while pixel rows count down from the top, hence the flip: in
    // a texture 256 high, a coordinate of 0.75 is row 64. The glyph's top right corner therefore
    // gives the first row to scan.
    const int top = static_cast<int>((1 - again.uvTopRight.y) * static_cast<float>(texture->height()));
    const int bottom = static_cast<int>((1 - again.uvBottomLeft.y) * static_cast<float>(texture->height()));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            opaqueWhite |= texture->GetPixel(x, y) == 0xFFFFFFFF;
    EXPECT_TRUE(opaqueWhite);
    EXPECT_EQ(texture->GetPixel(texture->width() - 1, texture->height() - 1), 0xFFFFFF00u) << "blank is clear white";
}

TEST_F(FontTest, AFullAtlasAtItsLargestStartsOver)
{
    // The atlas starts 16 wide and may grow to 32. Without padding nine 10x10 glyphs would fit
    // into 32x32, so a count of four shows that the padding is applied.
    Engine::GlyphAtlas atlas("small", 16, 32);
    const std::vector<std::uint8_t> coverage(std::size_t{10} * 10, 200);
    Engine::GlyphAtlas::Slot slot;
    int placed = 0;
    // The limit of 100 ends the loop even if Place never refuses.
    while (placed < 100 && atlas.Place(10, 10, coverage.data(), slot))
        ++placed;
    EXPECT_EQ(placed, 4) << "two shelves of two, padded, in 32x32";
    EXPECT_EQ(atlas.width(), 32);
    // The last Place call was refused, so this also requires the slot to still point at covered
    // texels.
    EXPECT_EQ(atlas.CoverageAt(slot.x, slot.y), 200);
    // Clearing drops the coverage and also returns the atlas to its starting size, so slots handed
    // out earlier no longer hold their glyphs.
    atlas.Clear();
    EXPECT_EQ(atlas.width(), 16);
    EXPECT_EQ(atlas.CoverageAt(0, 0), 0);
    EXPECT_TRUE(atlas.Place(10, 10, coverage.data(), slot));
    EXPECT_FALSE(atlas.Place(40, 1, coverage.data(), slot)) << "wider than the largest atlas";
}

TEST_F(FontTest, BrokenFontFilesGiveAnErrorNamingTheFileAndNoFont)
{
    const std::string real = ReadDefaultFontBytes();
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.ttf", ""},
        {"words.ttf", "this is not a font at all"},
        {"header.ttf", real.substr(0, 12)},
        {"garbled.otf", std::string(4096, '\x7f')},
    };
    for (const auto& [name, bytes] : files)
    {
        const std::string path = Write(name, bytes);
        // The expectation has to come before the load, because the log watch fails the test on
        // errors it was not told about.
        log.Expect(path);
        EXPECT_FALSE(Font::CreateFromFile(path)) << name;
    }
    log.Expect("missing.ttf");
    EXPECT_FALSE(Font::CreateFromFile((folder / "missing.ttf").string()));
}

TEST_F(FontTest, ResourcesLoadFontsAndReportBrokenOnes)
{
    // The base fixture does not register the render types, so this test does it before loading a
    // font by resource path.
    Engine::RegisterRenderTypes();
    Engine::Resources::SetPackageRoot(folder);
    Write("Good.ttf", ReadDefaultFontBytes());
    Write("Broken.ttf", "not a font");
    auto good = Engine::Resources::Load<Font>("Fonts/Good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name(), "Good");
    EXPECT_TRUE(good->HasCharacter('g'));
    log.Expect("Broken.ttf");
    EXPECT_FALSE(Engine::Resources::Load<Font>("Fonts/Broken"));

    // A text whose font failed to load draws with the default one.
    auto settings = In(200, 50);
    // No log expectation is set here, so asking for a font that does not exist must not log an
    // error.
    settings.font = Engine::Resources::Load<Font>("Fonts/Nowhere");
    ASSERT_TRUE(generator.Populate("ok", settings));
    EXPECT_EQ(generator.font(), Font::Default());
    EXPECT_EQ(generator.quads().size(), 2u);
}

TEST_F(FontTest, DamagedFontsGiveAnErrorOrDrawWithoutCrashing)
{
    const std::string real = ReadDefaultFontBytes();
    // The cuts keep the start of the file, so the table directory can still promise tables that
    // lie beyond the end.
    for (std::size_t keep : {real.size() / 2, real.size() / 8, std::size_t{2000}})
    {
        const std::string path = Write("cut.ttf", real.substr(0, keep));
        log.Expect(path);
        EXPECT_FALSE(Font::CreateFromFile(path)) << "cut to " << keep << " bytes";
    }
    // Tables in place, glyph outlines scrambled: the face opens, and whatever the outlines say, laying out and
    // rasterising stays safe.
    std::string scrambled = real;
    const auto [glyphs, length] = FindTable(scrambled, "glyf");
    ASSERT_GT(length, 0u);
    std::uint32_t noise = 12345;
    // Only bytes inside the outline table change. The generator has a fixed seed, so each run
    // scrambles the font the same way, and it uses the top byte because the low bits of such a
    // sequence repeat quickly.
    for (std::size_t i = glyphs; i < glyphs + length; ++i)
        scrambled[i] = static_cast<char>((noise = noise * 1103515245u + 12345u) >> 24);
    auto font = Font::CreateFromFile(Write("scrambled.ttf", scrambled));
    ASSERT_TRUE(font);
    auto settings = In(300, 100);
    settings.font = font;
    EXPECT_TRUE(generator.Populate("Broken glyphs? Mmm, 中文 ok", settings));
}
} // namespace

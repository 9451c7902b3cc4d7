/*
 * Checks how the text generator turns a string and its settings into lines, characters and glyph
 * quads. A test fills in settings through the fixture, runs Populate and reads the results from
 * the shared generator, where each call replaces the results of the one before. Expected positions
 * are mostly derived from measured widths and the font's line height, not from fixed numbers.
 * Vertical coordinates grow upward, and glyphs land on whole units, hence the tolerances of about
 * half a unit.
 */
#include "TextFixture.h"

#include <cmath>

namespace
{
using Engine::HorizontalWrapMode;
using Engine::TextAnchor;
using Engine::VerticalWrapMode;

class TextLayout : public Testing::TextFixture
{
};

TEST_F(TextLayout, LinesBreakAtSpacesBetweenIdeographsAndInsideLongWords)
{
    // The rectangle is made exactly as wide as widthOf measures, so that string just fits on a
    // line. The expected lines keep their trailing spaces and newlines, and joined together they
    // give the whole text again.
    struct Case
    {
        const char* what;
        std::string text;
        std::string widthOf;
        std::vector<std::string> lines;
    };
    // Three full-width characters to a line split seven into 3, 3 and 1. In the punctuation case
    // two characters would fit, but the comma may not start a line, so the character before it
    // moves down with it. A final newline opens one more, empty line, and empty text still has one
    // line.
    const std::vector<Case> cases{
        {"Latin at spaces", "the quick brown fox", "the quick brown", {"the quick brown ", "fox"}},
        {"spaces hang past the edge", "ab    cd", "ab", {"ab    ", "cd"}},
        {"Chinese between characters", "我们今天去北京", "我们今", {"我们今", "天去北", "京"}},
        {"Korean between syllables", "한국어 문장", "한국", {"한국", "어 ", "문장"}},
        {"Japanese kana", "ひらがなカタカナ", "ひらがな", {"ひらがな", "カタカナ"}},
        {"closing punctuation stays on its line", "我们，今天", "我们", {"我", "们，", "今天"}},
        {"Latin next to Chinese", "ok中文", "ok中", {"ok中", "文"}},
        {"a word longer than the line", "xx aaaaaaaaaa", "aaaa", {"xx ", "aaaa", "aaaa", "aa"}},
        {"new lines always break", "ab\ncd\n", "abcdef", {"ab\n", "cd\n", ""}},
        {"nothing to break", "", "x", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, In(WidthOf(c.widthOf), 1000)), c.lines) << c.what;
}

TEST_F(TextLayout, OverflowKeepsOneLineAndNoLineIsWiderThanTheRect)
{
    const std::string text = "a b c d e f g h i j k l m n o p q r s t u v w x y z 中文 한국어";
    auto settings = In(60, 1000);
    ASSERT_TRUE(generator.Populate(text, settings));
    EXPECT_GT(generator.lines().size(), 4u);
    // Half a unit of slack allows for glyphs rounded to whole units. Spaces have no quads, so
    // those hanging past the edge are not tested here.
    for (const auto& quad : generator.quads())
        EXPECT_LE(quad.max.x, 60.5f);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(text, settings).size(), 1u);
}

TEST_F(TextLayout, ShapingAppliesKerning)
{
    // The pair has a kerning adjustment in the Latin font; a plain sum of advances would not.
    auto font = Engine::Font::Default();
    Engine::CharacterInfo a, v;
    ASSERT_TRUE(font->GetCharacterInfo('A', a, 40));
    ASSERT_TRUE(font->GetCharacterInfo('V', v, 40));
    // Asking for more than one whole unit of difference keeps rounding from passing as kerning.
    EXPECT_LT(WidthOf("AV", 40), a.advance + v.advance - 1);
}

TEST_F(TextLayout, AnAnchorPlacesTheLineInTheRect)
{
    // Column and row are the shares of the free space that lie to the left of the line and above
    // it.
    struct Case
    {
        TextAnchor anchor;
        float column; // 0 left, 1/2 centre, 1 right
        float row;    // 0 top, 1/2 middle, 1 bottom
    };
    const std::vector<Case> cases{
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 0.5f, 0},     {TextAnchor::UpperRight, 1, 0},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 1},     {TextAnchor::LowerCenter, 0.5f, 1},     {TextAnchor::LowerRight, 1, 1},
    };
    const glm::vec2 origin{-100, 40};
    const glm::vec2 size{200, 80};
    const float width = WidthOf("Hi there");
    const float lineHeight = Engine::Font::Default()->LineHeight(20);
    for (const Case& c : cases)
    {
        auto settings = In(size.x, size.y);
        settings.rectMin = origin;
        settings.textAnchor = c.anchor;
        ASSERT_TRUE(generator.Populate("Hi there", settings));
        const auto& start = generator.characters().front();
        const int anchor = static_cast<int>(c.anchor);
        EXPECT_NEAR(start.cursorPos.x, std::round(origin.x + (size.x - width) * c.column), 0.51f) << anchor;
        EXPECT_NEAR(generator.lines()[0].topY, std::round(origin.y + size.y - (size.y - lineHeight) * c.row), 0.51f)
            << anchor;
        for (const auto& quad : generator.quads())
        {
            // Ink may reach slightly past a character's advance, so the glyphs get one unit of
            // slack on each side.
            EXPECT_GE(quad.min.x, origin.x - 1) << anchor;
            EXPECT_LE(quad.max.x, origin.x + size.x + 1) << anchor;
            EXPECT_GE(quad.min.y, origin.y - 1) << anchor;
            EXPECT_LE(quad.max.y, origin.y + size.y + 1) << anchor;
        }
    }
}

TEST_F(TextLayout, GlyphsLandOnWholeUnitsWhateverTheRect)
{
    // Rects centred on their pivot with odd sizes start half way between units.
    const std::vector<glm::vec4> rects{{-50.5f, -10.5f, 101, 21}, {0.25f, 0.75f, 77.5f, 33.3f}, {-3, 4, 60, 60}};
    // Each vector holds x, y, width and height. The first is a 101 by 21 rectangle centred on the
    // origin, so its edges fall on half units.
    for (const glm::vec4& rect : rects)
        for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight})
        {
            auto settings = In(rect.z, rect.w);
            settings.rectMin = {rect.x, rect.y};
            settings.textAnchor = anchor;
            ASSERT_TRUE(generator.Populate("Whole", settings));
            for (const auto& quad : generator.quads())
            {
                // Exact comparison is intended: a position that is even slightly fractional counts
                // as a failure.
                EXPECT_EQ(quad.min.x, std::round(quad.min.x)) << rect.x << " anchor " << static_cast<int>(anchor);
                EXPECT_EQ(quad.min.y, std::round(quad.min.y)) << rect.y << " anchor " << static_cast<int>(anchor);
            }
        }
}

TEST_F(TextLayout, AlignByGeometryUsesTheInkNotTheAdvances)
{
    auto settings = In(200, 40);
    settings.textAnchor = TextAnchor::UpperRight;
    ASSERT_TRUE(generator.Populate("fly", settings));
    // Kept for the last line of the test, which shows that the two modes differ for this text, so
    // the check against the right edge proves something.
    float byAdvance = generator.quads().back().max.x;
    settings.alignByGeometry = true;
    ASSERT_TRUE(generator.Populate("fly", settings));
    EXPECT_NEAR(generator.quads().back().max.x, 200, 0.51f);
    EXPECT_NE(byAdvance, generator.quads().back().max.x);
}

TEST_F(TextLayout, PreferredSizesAreTheUnwrappedWidthAndTheWrappedHeight)
{
    const float lineHeight = Engine::Font::Default()->LineHeight(20);
    const float word = WidthOf("hello");
    // The width has room for one word but not for two, so the text wraps once. The height of zero
    // shows that the preferred height does not depend on the rectangle's height.
    auto settings = In(word + 1, 0);
    EXPECT_NEAR(generator.GetPreferredWidth("hello hello", settings), WidthOf("hello hello"), 1e-3f);
    EXPECT_GT(WidthOf("hello hello"), 2 * word) << "the space counts inside a line";
    EXPECT_NEAR(generator.GetPreferredHeight("hello hello", settings), 2 * lineHeight, 1e-3f);
    EXPECT_NEAR(generator.GetPreferredHeight("hello", settings), lineHeight, 1e-3f);
    settings.lineSpacing = 2;
    // Two lines at double spacing make four line heights; with overflow below, the single line at
    // double spacing makes two.
    EXPECT_NEAR(generator.GetPreferredHeight("hello hello", settings), 4 * lineHeight, 1e-3f);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_NEAR(generator.GetPreferredHeight("hello hello", settings), 2 * lineHeight, 1e-3f);
    // With several lines the widest one decides, and spaces at the end of a line do not count.
    EXPECT_NEAR(generator.GetPreferredWidth("wide\nx", settings), WidthOf("wide"), 1e-3f);
    EXPECT_EQ(generator.GetPreferredWidth("trailing   ", settings), WidthOf("trailing"));
}

TEST_F(TextLayout, TruncationDropsTheLinesBelowTheRect)
{
    const float lineHeight = Engine::Font::Default()->LineHeight(20);
    // Two and a half line heights hold two whole lines; the third would need three and is dropped
    // whole. The other words must be no wider than "one" for each to take a single line.
    auto settings = In(WidthOf("one"), 2.5f * lineHeight);
    EXPECT_EQ(Lines("one two six ten", settings), (std::vector<std::string>{"one ", "two "}));
    // "one " and "two " are eight characters, and their two spaces draw nothing, which leaves six
    // quads.
    EXPECT_EQ(generator.characterCountVisible(), 8);
    EXPECT_EQ(generator.quads().size(), 6u);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines("one two six ten", settings).size(), 4u);
    EXPECT_EQ(generator.quads().size(), 12u);
}

TEST_F(TextLayout, BestFitTakesTheLargestSizeThatFits)
{
    auto settings = In(100, 30);
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 6;
    settings.resizeTextMaxSize = 60;
    struct Case
    {
        std::string text;
        int size;
    };
    ASSERT_TRUE(generator.Populate("x", settings));
    const int single = generator.fontSizeUsedForBestFit();
    // A single letter is limited by the height of 30, not by the width.
    EXPECT_LT(single, 30) << "one line must fit the height";
    EXPECT_GT(single, 20);
    ASSERT_TRUE(generator.Populate("a long sentence that needs several lines to fit", settings));
    const int many = generator.fontSizeUsedForBestFit();
    EXPECT_LT(many, single);
    EXPECT_GE(many, 6);
    // The lines at the chosen size must together fit the height, which shows that wrapping was
    // redone for that size.
    float height = 0;
    for (const auto& line : generator.lines())
        height += line.height;
    EXPECT_LE(height, 30);
    ASSERT_TRUE(generator.Populate(std::string(400, 'w'), settings));
    // When even the smallest size overflows, that size is used and Populate still succeeds.
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 6) << "nothing fits: the smallest size";
}

TEST_F(TextLayout, RichTextTagsStyleTheTextOrShowAsText)
{
    // The quad count tells whether a tag was applied or drawn: an applied tag leaves no glyphs,
    // while a rejected one adds a glyph for each of its characters.
    struct Case
    {
        const char* what;
        std::string text;
        std::size_t quads;
        glm::vec4 firstColor;
    };
    const glm::vec4 white{1, 1, 1, 1};
    // "<u>a</u>" shows 3 + 1 + 4 = 8 glyphs, and the bad colour shows 11 + 1 + 8 = 20. A colour
    // with eight digits carries its alpha, 0x80 being 128 / 255, and one with six digits is
    // opaque.
    const std::vector<Case> cases{
        {"hex colour", "<color=#ff000080>ab</color>c", 3, {1, 0, 0, 128 / 255.0f}},
        {"short hex colour", "<color=#00ff00>ab</color>", 2, {0, 1, 0, 1}},
        {"named colour", "<color=red>a</color>", 1, {1, 0, 0, 1}},
        {"nested", "<b><i><color=blue>a</color></i></b>", 1, {0, 0, 1, 1}},
        {"unclosed tag shows", "<b>ab", 5, white},
        {"unknown tag shows", "<u>a</u>", 8, white},
        {"bad colour shows", "<color=#12>a</color>", 20, white},
        {"closing the wrong tag shows it", "<b>a</i>", 8, white},
        {"a lone angle bracket", "1 < 2", 3, white},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(generator.Populate(c.text, In(1000, 100))) << c.what;
        ASSERT_EQ(generator.quads().size(), c.quads) << c.what;
        const glm::vec4 color = generator.quads().front().color;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(color[i], c.firstColor[i], 1e-3f) << c.what;
    }
    auto plain = In(1000, 100);
    plain.richText = false;
    ASSERT_TRUE(generator.Populate("<b>a</b>", plain));
    EXPECT_EQ(generator.quads().size(), 8u) << "without rich text, tags are text";
}

TEST_F(TextLayout, BoldItalicAndSizeTagsChangeTheGlyphs)
{
    auto settings = In(1000, 200);
    const float plain = WidthOf("bold");
    // Bold widens each glyph by a 24th of the size, so four letters at size 20 gain 4 * 20 / 24,
    // about 3.33 units. Italic leaves the advances alone.
    EXPECT_NEAR(generator.GetPreferredWidth("<b>bold</b>", settings), plain + 4 * 20 / 24.0f, 1e-3f);
    EXPECT_NEAR(generator.GetPreferredWidth("<i>bold</i>", settings), plain, 1e-3f);
    EXPECT_NEAR(generator.GetPreferredWidth("<size=40>bold</size>", settings), WidthOf("bold", 40), 1e-3f);
    EXPECT_GT(generator.GetPreferredHeight("a<size=40>b</size>", settings),
              generator.GetPreferredHeight("ab", settings) * 1.5f)
        << "a line is as tall as its largest character";
    ASSERT_TRUE(generator.Populate("l<i>l</i>", settings));
    const auto& quads = generator.quads();
    // The slant widens the box of the ink but not the advance, so only the quads show it.
    EXPECT_GT(quads[1].max.x - quads[1].min.x, quads[0].max.x - quads[0].min.x) << "slanted glyph is wider";
}

TEST_F(TextLayout, MarksSitOnTheirBase)
{
    struct Case
    {
        const char* what;
        std::string text;
    };
    // A base letter and the combining marks on it: Thai vowel and tone marks, and Latin diacritics that have no
    // precomposed form.
    const std::vector<Case> cases{
        {"Thai vowel above", "ดี"},  {"Thai tone mark over a vowel mark", "กี่"},
        {"Thai vowel below", "รู"},  {"circumflex on x", "x\u0302"},
        {"dot below q", "q\u0323"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(generator.Populate(c.text, In(1000, 100, 40))) << c.what;
        const auto& quads = generator.quads();
        // Comparing a mark with its base takes at least two quads, so a cluster drawn as one
        // combined glyph would fail here.
        ASSERT_GE(quads.size(), 2u) << c.what;
        const auto& base = quads[0];
        for (std::size_t i = 1; i < quads.size(); ++i)
        {
            // Together the two checks say that the horizontal ranges of mark and base overlap.
            EXPECT_LT(quads[i].min.x, base.max.x) << c.what << ": mark " << i << " overlaps its base";
            EXPECT_GT(quads[i].max.x, base.min.x) << c.what << ": mark " << i << " overlaps its base";
        }
        EXPECT_EQ(generator.lines().size(), 1u) << c.what;
        // The caret never stands inside the cluster: marks have no advance of their own.
        for (std::size_t i = 1; i + 1 < generator.characters().size(); ++i)
        {
            const auto& chars = generator.characters();
            if (chars[i].charWidth == 0)
            {
                // A mark's caret stands at the right edge of the character before it. With a base
                // at 0 that is 20 wide, a first mark is at 20, and a second one is also at 20
                // because the first adds no width.
                EXPECT_EQ(chars[i].cursorPos.x, chars[i - 1].cursorPos.x + chars[i - 1].charWidth) << c.what;
            }
        }
    }
}

TEST_F(TextLayout, VietnameseDiacriticsTypedAsMarksDrawLikeTheComposedLetter)
{
    struct Case
    {
        std::string composed;
        std::string marks;
    };
    // Each pair spells the same letter as one code point and as a base letter followed by two
    // marks.
    const std::vector<Case> cases{
        {"\u1EBF", "e\u0302\u0301"}, // e with circumflex and acute
        {"\u1EF1", "u\u031B\u0323"}, // u with horn and dot below
        {"\u1EB7", "a\u0306\u0323"}, // a with breve and dot below
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(generator.Populate(c.composed, In(300, 100, 40)));
        // Taken by value, since the next Populate call refills the same generator.
        const auto composed = generator.quads();
        ASSERT_TRUE(generator.Populate(c.marks, In(300, 100, 40)));
        ASSERT_EQ(generator.quads().size(), composed.size()) << c.marks;
        for (std::size_t i = 0; i < composed.size(); ++i)
        {
            // Exact equality is possible because glyphs are placed on whole units.
            EXPECT_EQ(generator.quads()[i].min, composed[i].min) << c.marks;
            EXPECT_EQ(generator.quads()[i].max, composed[i].max) << c.marks;
        }
        EXPECT_NEAR(WidthOf(c.marks, 40), WidthOf(c.composed, 40), 1e-3f);
    }
}

TEST_F(TextLayout, InvalidUtf8LaysOutWithReplacementCharacters)
{
    ASSERT_TRUE(generator.Populate("ok\xff\xc3", In(300, 50)));
    // 0xFF never occurs in UTF-8, and 0xC3 starts a two-byte sequence that the end of the text
    // cuts short.
    EXPECT_EQ(generator.invalidBytes(), 2);
    EXPECT_EQ(generator.quads().size(), 4u) << "each bad byte draws one replacement glyph";
    const auto& chars = generator.characters();
    // Two letters, two bad bytes and the entry after the end, whose byte index 4 is the length of
    // the text.
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[3].byteIndex, 3);
    EXPECT_EQ(chars[4].byteIndex, 4);
}

TEST_F(TextLayout, CharacterInfosCountCodeUnitsForTheCaret)
{
    // The literal is split because a hexadecimal escape takes every hex digit that follows: joined
    // together, the 'b' would become part of the last escape.
    ASSERT_TRUE(generator.Populate("a\xf0\x9f\x98\x80"
                                   "b\ncd",
                                   In(300, 100)));
    const auto& chars = generator.characters();
    ASSERT_EQ(chars.size(), 7u);
    std::vector<int> units;
    for (const auto& c : chars)
        units.push_back(c.utf16Index);
    // The emoji is one character but two UTF-16 units, so the index jumps from 1 to 3. The newline
    // has an entry of its own, and the last entry marks the end of the text.
    EXPECT_EQ(units, (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(chars[4].cursorPos.x, chars[0].cursorPos.x) << "the second line starts at the left again";
    EXPECT_LT(chars[4].cursorPos.y, chars[0].cursorPos.y);
    EXPECT_EQ(chars.back().cursorPos.x, chars[5].cursorPos.x + chars[5].charWidth) << "caret after the end";
    ASSERT_EQ(generator.lines().size(), 2u);
    // Line starts are indices into the character list, not bytes or UTF-16 units: four entries,
    // the newline included, come before 'c'.
    EXPECT_EQ(generator.lines()[1].startCharIdx, 4);
}

TEST_F(TextLayout, SizesOutOfRangeDrawNothingOrAreCapped)
{
    for (int size : {0, -5})
    {
        // A size of zero or less is not an error: Populate succeeds and simply makes no quads.
        ASSERT_TRUE(generator.Populate("abc", In(300, 100, size)));
        EXPECT_TRUE(generator.quads().empty()) << size;
    }
    ASSERT_TRUE(generator.Populate("abc", In(3000, 3000, 100000)));
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 512) << "a huge size is capped";
    // The large rectangle keeps the capped glyph from being wrapped away or truncated, so both
    // letters can be counted.
    ASSERT_TRUE(generator.Populate("a<size=9999>b</size>", In(3000, 3000)));
    ASSERT_EQ(generator.quads().size(), 2u);
    EXPECT_LT(generator.quads()[1].max.y - generator.quads()[1].min.y, 512) << "so is a huge size tag";
    Engine::CharacterInfo info;
    // Asking the font directly is stricter than laying out text: a size that is too large is
    // refused, not capped.
    EXPECT_FALSE(Engine::Font::Default()->GetCharacterInfo('a', info, 100000));
}
} // namespace

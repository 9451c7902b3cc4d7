/*
 * Tests decoding UTF-8 to code points and converting to and from UTF-16. Decoding does not fail on
 * bad input: it puts a replacement character for each invalid byte, counts those bytes and goes
 * on. Characters remember the byte they started at, and positions counted in UTF-16 units can be
 * turned into byte offsets.
 */
#include "base/Utf8Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::Utf8Text;

struct DecodeCase
{
    const char* what;
    std::string bytes;
    std::vector<char32_t> codePoints;
    int invalidBytes;
};

TEST(Utf8Text, EachBadByteBecomesOneReplacementCharacter)
{
    constexpr char32_t R = Utf8Text::kReplacement;
    // A broken sequence is not replaced as a whole: E4 B8 followed by "z" gives two replacements
    // and keeps the "z". So in each row the number of replacements equals the count of invalid
    // bytes.
    const std::vector<DecodeCase> cases{
        {"well formed, every length", "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80", {'a', 0xE9, 0x4E2D, 0x1F600}, 0},
        {"stray continuation bytes", "\x80\xbf", {R, R}, 2},
        {"lead byte without its continuation", "ab\xc3", {'a', 'b', R}, 1},
        {"truncated sequence before ASCII", "\xe4\xb8z", {R, R, 'z'}, 2},
        {"overlong slash", "\xc0\xaf", {R, R}, 2},
        {"encoded surrogate", "\xed\xa0\x80", {R, R, R}, 3},
        {"past the last code point", "\xf4\x90\x80\x80", {R, R, R, R}, 4},
        {"bytes that never lead", "\xfe\xff", {R, R}, 2},
    };
    for (const DecodeCase& c : cases)
    {
        const auto decoded = Utf8Text::Decode(c.bytes);
        std::vector<char32_t> got;
        for (const auto& ch : decoded.chars)
            got.push_back(ch.codePoint);
        EXPECT_EQ(got, c.codePoints) << c.what;
        EXPECT_EQ(decoded.invalidBytes, c.invalidBytes) << c.what;
    }
}

TEST(Utf8Text, CharactersRememberTheirByteAndEncodeBack)
{
    const std::string text = "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80";
    const auto decoded = Utf8Text::Decode(text);
    std::vector<int> bytes;
    std::string again;
    for (const auto& ch : decoded.chars)
    {
        bytes.push_back(ch.byteIndex);
        Utf8Text::Append(again, ch.codePoint);
    }
    // The characters take 1, 2, 3 and 4 bytes, so they start at 0, 1, 3 and 6.
    EXPECT_EQ(bytes, (std::vector<int>{0, 1, 3, 6}));
    EXPECT_EQ(again, text);
}

// The literal is written in two pieces because "b" is a hex digit and would otherwise be read as
// part of the escape before it.
TEST(Utf8Text, CodeUnitPositionsNeverSplitASurrogatePair)
{
    // "a", a character past the basic plane (two UTF-16 units, four bytes), "b".
    const std::string text = "a\xf0\x9f\x98\x80"
                             "b";
    EXPECT_EQ(Utf8Text::Utf16Length(text), 4);
    struct Case
    {
        int units;
        std::size_t byte;
    };
    // Unit 2 lies between the halves of the pair and falls back to byte 1, where the character
    // starts. Unit 3 comes after its four bytes, at 5, and 9 is past the end and stops at the
    // length, 6.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {2, 1}, {3, 5}, {4, 6}, {9, 6}})
        EXPECT_EQ(Utf8Text::ByteOffsetOfUtf16(text, c.units), c.byte) << "unit " << c.units;
}
} // namespace

TEST(Utf8Text, Utf16RoundTripKeepsPairsAndReplacesLoneHalves)
{
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"; // a, e acute, a CJK character, an emoji
    const std::u16string units = Utf8Text::ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0xE9, 0x4E2D, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf8Text::FromUtf16(units), text);
    // A high half at the end and, below, a low half at the start have no partner. Each becomes
    // U+FFFD, which is EF BF BD in UTF-8, and the letter beside it is kept.
    EXPECT_EQ(Utf8Text::FromUtf16(std::u16string{u'x', 0xD83D}), "x\xEF\xBF\xBD");
    EXPECT_EQ(Utf8Text::FromUtf16(std::u16string{0xDE00, u'y'}), "\xEF\xBF\xBDy");
}

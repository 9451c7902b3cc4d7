/*
 * Encodes byte patterns and short texts with a key, then decodes them whole or in pieces and
 * compares the bytes and the reported status. The helpers supply repeatable input: one builds
 * plain bytes of a given size, the other encodes them under a shared key. Damage is done by
 * editing the encoded bytes by offset, so the tests pin the header layout as well as the round
 * trip.
 */
#include "lua/native/KeyedForm.h"

#include "native/TempFolder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using Engine::KeyedForm;
using Engine::KeyedStatus;
using Testing::Bytes;

namespace
{
constexpr std::uint32_t Key = 0x1234abcd;

std::vector<std::uint8_t> Keyed(const std::vector<std::uint8_t>& plain, std::uint32_t key = Key)
{
    return KeyedForm::Encode(plain, key).value();
}

// The byte at i is i * 7 + i / 251, cut to eight bits. The second term stops the pattern from
// repeating every 256 bytes: index 0 gives 0, index 256 gives 1792 + 1, which is cut to 1. A
// decoder that loses its place by 256 bytes therefore shows up.
std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}
} // namespace

TEST(KeyedForm, DecodesWhatItEncodedForEverySizeAroundTheStreamWord)
{
    // The sizes lie just below, on and above multiples of 8, and 4099 is 512 * 8 + 3, a long run
    // with an uneven tail.
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 4099u})
    {
        const std::vector<std::uint8_t> plain = Pattern(size);
        const std::vector<std::uint8_t> keyed = Keyed(plain);
        ASSERT_EQ(keyed.size(), KeyedForm::HeaderSize + size);
        EXPECT_TRUE(KeyedForm::HasMagic(keyed));

        std::vector<std::uint8_t> decoded;
        EXPECT_EQ(KeyedForm::Decode(keyed, Key, decoded), KeyedStatus::Intact) << size;
        EXPECT_EQ(decoded, plain) << size;
    }
}

TEST(KeyedForm, DecodingInPiecesOfAnySizeGivesTheSameBytes)
{
    const std::vector<std::uint8_t> plain = Pattern(1000);
    const std::vector<std::uint8_t> keyed = Keyed(plain);
    KeyedForm::Header header;
    ASSERT_EQ(KeyedForm::ReadHeader(keyed, Key, plain.size(), header), KeyedStatus::Intact);

    for (const std::size_t pieceSize : {1u, 3u, 8u, 13u, 999u})
    {
        // Decoding works in place, so each piece size needs a fresh copy of the encoded body
        // without its header.
        std::vector<std::uint8_t> body(keyed.begin() + KeyedForm::HeaderSize, keyed.end());
        Engine::KeyedBodyDecoder decoder(header, Key);
        // One decoder takes the pieces in order and has to carry its state across cuts that miss
        // the 8-byte steps. With 999 the last piece is a single byte.
        for (std::size_t at = 0; at < body.size(); at += pieceSize)
            decoder.Decode(std::span(body).subspan(at, std::min(pieceSize, body.size() - at)));
        EXPECT_TRUE(decoder.Intact()) << pieceSize;
        EXPECT_EQ(body, plain) << pieceSize;
    }
}

TEST(KeyedForm, HidesTheTextAndDependsOnKeyAndContent)
{
    const std::string source = "local secret = 'treasure map' return secret";
    const std::vector<std::uint8_t> keyed = Keyed(Bytes(source));
    const std::string asText(keyed.begin(), keyed.end());
    EXPECT_EQ(asText.find("treasure"), std::string::npos);
    EXPECT_EQ(asText.find("local"), std::string::npos);

    // Same text, other key; and an almost equal text under the same key: the bodies share no long run.
    const std::vector<std::uint8_t> otherKey = Keyed(Bytes(source), Key + 1);
    const std::vector<std::uint8_t> otherText = Keyed(Bytes(source + " "), Key);
    std::size_t sameAsOtherKey = 0;
    std::size_t sameAsOtherText = 0;
    // The count starts after the header, whose magic is the same for both. The source has 43
    // bytes, so unrelated bodies would agree in less than one place on average; the limit of 6
    // leaves room for chance.
    for (std::size_t i = KeyedForm::HeaderSize; i < keyed.size(); ++i)
    {
        sameAsOtherKey += keyed[i] == otherKey[i];
        sameAsOtherText += keyed[i] == otherText[i];
    }
    EXPECT_LT(sameAsOtherKey, 6u);
    EXPECT_LT(sameAsOtherText, 6u);
}

TEST(KeyedForm, TellsEachKindOfDamage)
{
    const std::vector<std::uint8_t> plain = Pattern(64);
    struct Case
    {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::uint32_t key;
        KeyedStatus expected;
    };
    // The offsets follow the header: magic at 0, version at 4, key tag covering 9, size covering
    // 12, checksum covering 17, then the body. A changed key tag reads as another key, while a
    // changed body or checksum byte reads as altered.
    const Case cases[] = {
        {"intact", [](auto&) {}, Key, KeyedStatus::Intact},
        {"other key", [](auto&) {}, Key ^ 1, KeyedStatus::OtherKey},
        {"header cut short", [](auto& bytes) { bytes.resize(12); }, Key, KeyedStatus::Truncated},
        {"version", [](auto& bytes) { bytes[4] = 2; }, Key, KeyedStatus::UnknownVersion},
        {"key tag", [](auto& bytes) { bytes[9] ^= 0x40; }, Key, KeyedStatus::OtherKey},
        {"size field", [](auto& bytes) { bytes[12] ^= 1; }, Key, KeyedStatus::WrongSize},
        {"body cut short", [](auto& bytes) { bytes.pop_back(); }, Key, KeyedStatus::WrongSize},
        {"byte appended", [](auto& bytes) { bytes.push_back(0); }, Key, KeyedStatus::WrongSize},
        {"checksum field", [](auto& bytes) { bytes[17] ^= 1; }, Key, KeyedStatus::Altered},
        {"first body byte", [](auto& bytes) { bytes[KeyedForm::HeaderSize] ^= 0x80; }, Key, KeyedStatus::Altered},
        {"last body byte", [](auto& bytes) { bytes.back() ^= 1; }, Key, KeyedStatus::Altered},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> keyed = Keyed(plain);
        c.damage(keyed);
        // The output starts with old content, so the check below proves that a failed decode
        // empties it.
        std::vector<std::uint8_t> decoded{1, 2, 3};
        EXPECT_EQ(KeyedForm::Decode(keyed, c.key, decoded), c.expected) << c.name;
        EXPECT_EQ(decoded.empty(), c.expected != KeyedStatus::Intact) << c.name;
    }
}

// Four bytes have to match: the first three alone are too few, the signature of compiled Lua
// differs after the escape byte, and plain text starting with VLK lacks that byte.
TEST(KeyedForm, OnlyTheMagicMarksKeyedBytes)
{
    EXPECT_FALSE(KeyedForm::HasMagic(Bytes("")));
    EXPECT_FALSE(KeyedForm::HasMagic(Bytes("\x1bVL")));
    EXPECT_FALSE(KeyedForm::HasMagic(Bytes("\x1bLua")));
    EXPECT_FALSE(KeyedForm::HasMagic(Bytes("VLK = 1")));
    EXPECT_TRUE(KeyedForm::HasMagic(Bytes("\x1bVLK")));
}

/*
 * Measures, reads and writes single UTF-8 sequences in text that may be damaged or cut short.
 * Decode leaves the bounds and validity checks to SequenceLength, so its own bit work needs none.
 * Append goes the other way and does not check the character it is given.
 */
#include "client/net/Utf8.h"

namespace Velk
{

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t pos)
{
    auto byte = [&](std::size_t i)
    {
        // Reads past the end give 0, which is not a continuation byte, so a sequence cut off by
        // the end of the text measures 1.
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    auto continuation = [&](std::size_t i)
    {
        return (byte(i) & 0xC0u) == 0x80u;
    };
    unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        unsigned second = byte(1);
        // After E0 a byte below A0 would be an overlong form; after ED a byte from A0 up would be
        // a surrogate.
        bool fits = (lead != 0xE0 || second >= 0xA0) && (lead != 0xED || second < 0xA0);
        return fits && continuation(1) && continuation(2) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        unsigned second = byte(1);
        // Keeps four-byte values within U+10000 to U+10FFFF.
        bool fits = (lead != 0xF0 || second >= 0x90) && (lead != 0xF4 || second < 0x90);
        return fits && continuation(1) && continuation(2) && continuation(3) ? 4 : 1;
    }
    return 1;
}

char32_t Utf8::Decode(std::string_view text, std::size_t& pos)
{
    std::size_t length = SequenceLength(text, pos);
    // `pos` must be below the size of the text, since this read is not checked.
    auto lead = static_cast<unsigned char>(text[pos]);
    if (length == 1)
    {
        ++pos;
        return lead < 0x80 ? lead : kReplacement;
    }
    static constexpr unsigned kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    // For E2 82 AC the lead leaves 2, the second byte makes it 0x82 and the third 0x20AC.
    char32_t character = lead & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    pos += length;
    return character;
}

void Utf8::Append(std::string& text, char32_t character)
{
    auto put = [&](unsigned value)
    {
        text.push_back(static_cast<char>(value));
    };
    if (character < 0x80)
        put(character);
    else if (character < 0x800)
    {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    }
    else if (character < 0x10000)
    {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
    else
    {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

} // namespace Velk

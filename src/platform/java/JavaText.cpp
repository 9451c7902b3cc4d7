/*
 * Converts between UTF-8 and UTF-16 one code point at a time: Decode reads a character, Encode
 * writes one, and the two public methods handle surrogate pairs. No state is kept between calls,
 * and a zero byte is converted like any other character instead of ending the text.
 */
#include "java/JavaText.h"

#include <cstdint>

namespace Engine
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one character at `i` and moves past it; a malformed sequence yields U+FFFD and skips one byte.
char32_t Decode(std::string_view text, std::size_t& i)
{
    // Through unsigned, because a signed char would make 0xE2 negative and let it pass the ASCII
    // test below.
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80)
    {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07;
    else
    {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size())
    {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k)
    {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
        {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest code that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, so it is refused; as one byte is skipped each time, it ends up as two U+FFFD.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    {
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

// Does not check its argument: callers must pass a code point that is neither a surrogate nor
// above U+10FFFF.
void Encode(char32_t code, std::string& out)
{
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
} // namespace

std::u16string JavaText::ToUtf16(std::string_view text)
{
    std::u16string out;
    // An upper bound: each byte yields at most one unit, and a four-byte sequence only two.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const char32_t code = Decode(text, i);
        if (code >= 0x10000)
        {
            // U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D and lower ten DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
        else
            out += static_cast<char16_t>(code);
    }
    return out;
}

std::string JavaText::ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            Encode(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            Encode(kReplacement, out);
        else
            Encode(unit, out);
    }
    return out;
}

} // namespace Engine

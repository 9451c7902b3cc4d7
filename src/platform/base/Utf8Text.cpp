/*
 * Converts between UTF-8, code points and UTF-16. Decode is the base: the length, offset and
 * ToUtf16 functions walk its result, so they agree on how malformed bytes count. Append is the
 * encoder, which FromUtf16 feeds with code points joined from surrogate pairs. No state is kept
 * between calls.
 */
#include "base/Utf8Text.h"

namespace Engine
{
namespace
{
/// The length of a well-formed sequence at `at`, or 0 when its lead byte starts none.
int SequenceLength(std::string_view text, std::size_t at, char32_t& codePoint)
{
    // The lead byte gives the length and the first bits, and each continuation byte adds six more.
    // E2 82 AC starts with value 2, becomes 0x82, then 0x20AC, and returns 3.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return codePoint = lead, 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the text is rejected here, before the loop could read past
    // it.
    if (at + static_cast<std::size_t>(length) > text.size())
        return 0;
    for (int i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // `minimum` rejects overlong forms: C0 80 has the shape of two bytes but gives 0, which is
    // below 0x80.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}
} // namespace

DecodedText Utf8Text::Decode(std::string_view text)
{
    DecodedText decoded;
    // A code point takes at least one byte, so the byte count is enough room for any text.
    decoded.chars.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size())
    {
        char32_t codePoint = 0;
        int length = SequenceLength(text, at, codePoint);
        if (length == 0)
        {
            // Only one byte is skipped, so decoding resumes at the very next one. E2 82 41 gives
            // two replacements and then 'A', with invalidBytes 2 and firstInvalidByte 0.
            codePoint = kReplacement;
            length = 1;
            if (decoded.invalidBytes++ == 0)
                decoded.firstInvalidByte = static_cast<int>(at);
        }
        decoded.chars.push_back({codePoint, static_cast<int>(at)});
        at += static_cast<std::size_t>(length);
    }
    return decoded;
}

// Does not check its input: a surrogate passed in would be written as three bytes that Decode
// rejects. FromUtf16 replaces lone surrogates before calling.
void Utf8Text::Append(std::string& out, char32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Utf8Text::Utf16Length(std::string_view text)
{
    int units = 0;
    for (const DecodedChar& c : Decode(text).chars)
        units += Utf16Units(c.codePoint);
    return units;
}

std::size_t Utf8Text::ByteOffsetOfUtf16(std::string_view text, int units)
{
    int seen = 0;
    for (const DecodedChar& c : Decode(text).chars)
    {
        // The count includes the current character, so the first one to pass `units` contains that
        // unit. With 'a', U+1F600, 'b', units 1 and 2 both give byte 1, unit 3 gives byte 5 and
        // unit 4 the size, 6.
        seen += Utf16Units(c.codePoint);
        if (seen > units)
            return static_cast<std::size_t>(c.byteIndex);
    }
    return text.size();
}

std::u16string Utf8Text::ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (const DecodedChar& c : Decode(text).chars)
    {
        if (c.codePoint > 0xFFFF)
        {
            // The 20 bits left after subtracting 0x10000 are split ten and ten. U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            units += static_cast<char16_t>(0xD800 + ((c.codePoint - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c.codePoint - 0x10000) & 0x3FF));
        }
        else
            units += static_cast<char16_t>(c.codePoint);
    }
    return units;
}

std::string Utf8Text::FromUtf16(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // The bounds test comes first, so a high surrogate at the very end is not paired with a
        // unit past the text. D83D DE00 joins to 0x1F600, and the extra increment skips the low
        // half.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            Append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            Append(out, kReplacement);
        else
            Append(out, unit);
    }
    return out;
}

} // namespace Engine

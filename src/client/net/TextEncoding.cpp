/*
 * Converts between the program's UTF-8 text and the bytes of a named encoding. Decode and Encode
 * both resolve the name through KindOf first, so an unknown name throws before any data is
 * converted. The two directions differ on what cannot be represented: decoding puts in U+FFFD,
 * while encoding to ASCII or Latin-1 puts in a question mark.
 */
#include "client/net/TextEncoding.h"

#include "base/Failure.h"
#include "client/net/Utf8.h"

#include <algorithm>
#include <cctype>

namespace Velk
{

TextEncoding::Kind TextEncoding::KindOf(std::string_view encoding)
{
    std::string name(encoding);
    // Lower-casing works on a copy, so the failure below can quote the name as given. The
    // parameter is unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "utf-8" || name == "utf8")
        return Kind::Utf8;
    if (name == "us-ascii" || name == "ascii")
        return Kind::Ascii;
    if (name == "iso-8859-1" || name == "latin1")
        return Kind::Latin1;
    if (name == "utf-16" || name == "utf-16le" || name == "unicode")
        return Kind::Utf16Little;
    if (name == "utf-16be")
        return Kind::Utf16Big;
    throw Engine::ArgumentFailure("encoding: \"" + std::string(encoding) + "\" is not a supported text encoding");
}

std::string TextEncoding::DecodeUtf8(std::span<const std::uint8_t> bytes)
{
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(raw.size());
    std::size_t pos = 0;
    while (pos < raw.size())
    {
        std::size_t start = pos;
        char32_t character = Utf8::Decode(raw, pos);
        // U+FFFD from a single byte marks a bad byte. A real U+FFFD in the input takes three bytes
        // (EF BF BD) and is copied unchanged like other valid text.
        if (character == Utf8::kReplacement && pos - start == 1)
            Utf8::Append(text, character);
        else
            text.append(raw, start, pos - start);
    }
    return text;
}

std::string TextEncoding::Decode(std::span<const std::uint8_t> bytes, std::string_view encoding)
{
    Kind kind = KindOf(encoding);
    if (kind == Kind::Utf8)
        return DecodeUtf8(bytes);
    std::string text;
    if (kind == Kind::Ascii || kind == Kind::Latin1)
    {
        // Latin-1 bytes equal their code points, so 0xE9 becomes U+00E9; as ASCII the same byte is
        // outside the range and is replaced.
        for (std::uint8_t byte : bytes)
            Utf8::Append(text, kind == Kind::Ascii && byte >= 0x80 ? Utf8::kReplacement : char32_t{byte});
        return text;
    }
    bool big = kind == Kind::Utf16Big;
    auto unitAt = [&](std::size_t i)
    {
        return big ? static_cast<char32_t>(bytes[i] << 8 | bytes[i + 1])
                   : static_cast<char32_t>(bytes[i + 1] << 8 | bytes[i]);
    };
    // The condition requires both bytes of a unit, so a trailing odd byte is left for the check
    // after the loop.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        char32_t unit = unitAt(i);
        // A high surrogate needs a whole second unit after it, hence i + 3. If that unit is not a
        // low surrogate, only the high one is replaced and the next unit is read on its own.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size())
        {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000)
            {
                // Units D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
                // step of 2 skips the low half.
                Utf8::Append(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        Utf8::Append(text, unit >= 0xD800 && unit < 0xE000 ? Utf8::kReplacement : unit);
    }
    if (bytes.size() % 2 != 0)
        Utf8::Append(text, Utf8::kReplacement);
    return text;
}

std::string TextEncoding::Encode(std::string_view text, std::string_view encoding)
{
    Kind kind = KindOf(encoding);
    // UTF-8 is passed through as it is, without checking that it is well formed.
    if (kind == Kind::Utf8)
        return std::string(text);
    std::string bytes;
    auto unit = [&](char32_t value)
    {
        auto high = static_cast<char>(value >> 8);
        auto low = static_cast<char>(value & 0xFF);
        bytes.push_back(kind == Kind::Utf16Big ? high : low);
        bytes.push_back(kind == Kind::Utf16Big ? low : high);
    };
    std::size_t pos = 0;
    while (pos < text.size())
    {
        char32_t character = Utf8::Decode(text, pos);
        if (kind == Kind::Ascii)
            bytes.push_back(character < 0x80 ? static_cast<char>(character) : '?');
        else if (kind == Kind::Latin1)
            bytes.push_back(character < 0x100 ? static_cast<char>(character) : '?');
        else if (character >= 0x10000)
        {
            // The reverse of the pair step in Decode: 0x1F600 less 0x10000 is 0xF600, whose upper
            // bits 0x3D give D83D and whose low ten bits 0x200 give DE00.
            unit(0xD800 + ((character - 0x10000) >> 10));
            unit(0xDC00 + ((character - 0x10000) & 0x3FF));
        }
        else
            unit(character);
    }
    return bytes;
}

} // namespace Velk

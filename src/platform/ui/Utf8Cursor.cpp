/*
 * Moves a caret through UTF-8 text and converts between bytes, characters and UTF-16 units.
 * Characters are found by skipping continuation bytes, without checking the sequences, so the
 * counts mean what they say only for well-formed text, which Sanitized produces.
 */
#include "ui/Utf8Cursor.h"

#include "base/Utf8Text.h"

#include <algorithm>

namespace Engine::Utf8Cursor
{
namespace
{
bool IsContinuation(char byte) noexcept
{
    // Continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// A lead byte of four gives a character past the basic plane: two UTF-16 units.
int UnitsOfLead(char byte) noexcept
{
    return static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
}
} // namespace

std::string Sanitized(std::string_view text)
{
    const DecodedText decoded = Utf8Text::Decode(text);
    if (decoded.invalidBytes == 0)
        return std::string(text);
    std::string clean;
    // U+FFFD takes three bytes in place of one bad byte, hence two more for each: 5 bytes with 1
    // invalid need 7.
    clean.reserve(text.size() + 2 * static_cast<std::size_t>(decoded.invalidBytes));
    for (const DecodedChar& character : decoded.chars)
        Utf8Text::Append(clean, character.codePoint);
    return clean;
}

std::size_t Next(std::string_view text, std::size_t byte) noexcept
{
    if (byte >= text.size())
        return text.size();
    ++byte;
    while (byte < text.size() && IsContinuation(text[byte]))
        ++byte;
    return byte;
}

std::size_t Previous(std::string_view text, std::size_t byte) noexcept
{
    if (byte == 0)
        return 0;
    // A position past the end counts as the end.
    byte = std::min(byte, text.size()) - 1;
    while (byte > 0 && IsContinuation(text[byte]))
        --byte;
    return byte;
}

std::size_t Count(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (const char byte : text)
        if (!IsContinuation(byte))
            ++count;
    return count;
}

std::size_t ByteOfCharacter(std::string_view text, std::size_t index) noexcept
{
    std::size_t byte = 0;
    for (std::size_t i = 0; i < index && byte < text.size(); ++i)
        byte = Next(text, byte);
    return byte;
}

int UnitsBefore(std::string_view text, std::size_t byte) noexcept
{
    int units = 0;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
        if (!IsContinuation(text[i]))
            units += UnitsOfLead(text[i]);
    return units;
}

std::size_t ByteOfUnits(std::string_view text, int units) noexcept
{
    std::size_t byte = 0;
    int counted = 0;
    while (byte < text.size())
    {
        counted += UnitsOfLead(text[byte]);
        // For "a" and then a four-byte character, unit 2 falls inside the pair: the count goes 1,
        // then 3, and byte 1 is returned.
        if (counted > units)
            return byte;
        byte = Next(text, byte);
    }
    return text.size();
}

std::string_view CutToUnits(std::string_view text, int units) noexcept
{
    std::size_t byte = 0;
    int counted = 0;
    while (byte < text.size())
    {
        const int next = counted + UnitsOfLead(text[byte]);
        // A pair that would only half fit is left out, so the result may be one unit short.
        if (next > units)
            break;
        counted = next;
        byte = Next(text, byte);
    }
    return text.substr(0, byte);
}

} // namespace Engine::Utf8Cursor

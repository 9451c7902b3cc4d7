#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// One code point of a decoded text and where it came from in the UTF-8 bytes.
struct DecodedChar
{
    char32_t codePoint = 0;
    int byteIndex = 0;
};

/// The code points of a UTF-8 text. Each byte that does not belong to a well-formed sequence (stray continuation
/// bytes, truncated or overlong sequences, surrogates, values past U+10FFFF) becomes one U+FFFD, so that any bytes
/// decode and the caller can count what was replaced.
struct DecodedText
{
    std::vector<DecodedChar> chars;
    int invalidBytes = 0;
    int firstInvalidByte = -1;
};

class Utf8Text
{
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static DecodedText Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);

    /// UTF-16 code units of one code point: 2 past the basic plane, else 1.
    static int Utf16Units(char32_t codePoint) noexcept { return codePoint > 0xFFFF ? 2 : 1; }
    /// UTF-16 code units of a whole text, as a caret that counts code units sees it.
    static int Utf16Length(std::string_view text);
    /// The byte offset of the code point that starts at or contains UTF-16 unit `units`; the second unit of a
    /// surrogate pair moves to the start of its pair, so a caret never splits one. Past the end: the text's size.
    static std::size_t ByteOffsetOfUtf16(std::string_view text, int units);

    /// UTF-16 code units of a UTF-8 text, for peers that count in them (Java, script text functions).
    static std::u16string ToUtf16(std::string_view text);
    /// UTF-8 of UTF-16 code units; a surrogate without its partner becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view units);
};

} // namespace Engine

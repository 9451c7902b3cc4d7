#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Velk
{

/// The text encodings that binary messages may name: "utf-8", "us-ascii", "iso-8859-1" (also "latin1"),
/// "utf-16" (little-endian, also "utf-16le" and "unicode") and "utf-16be", in any case. Text inside the program
/// is UTF-8; bytes that do not decode become U+FFFD. Another name is an ArgumentFailure that names it.
class TextEncoding
{
public:
    static std::string Decode(std::span<const std::uint8_t> bytes, std::string_view encoding);
    static std::string Encode(std::string_view text, std::string_view encoding);

    /// The bytes as UTF-8 text, with each byte sequence that is not UTF-8 replaced by U+FFFD.
    static std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

private:
    enum class Kind
    {
        Utf8,
        Ascii,
        Latin1,
        Utf16Little,
        Utf16Big,
    };
    static Kind KindOf(std::string_view encoding);
};

} // namespace Velk

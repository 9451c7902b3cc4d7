#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velk
{

/// The UTF-8 steps that the codecs share. Invalid bytes are taken one at a time and decode as U+FFFD, so damaged
/// text never stops a reader or a writer.
class Utf8
{
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// The length of the well-formed sequence at `pos`, or 1 for a byte that starts none.
    static std::size_t SequenceLength(std::string_view text, std::size_t pos);

    /// The character at `pos`, moving `pos` past it.
    static char32_t Decode(std::string_view text, std::size_t& pos);

    static void Append(std::string& text, char32_t character);
};

} // namespace Velk

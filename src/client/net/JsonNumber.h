#pragma once

#include "client/net/JsonValue.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace Velk
{

/// Turns the text of a JSON number into the narrowest value that holds it, without the C locale.
class JsonNumber
{
public:
    /// `real` when the text has a fraction or an exponent. `at` is the text's byte offset, for the failure that a
    /// text which is no number (a lone "-" or ".") raises; an integer beyond 64 bits is an OverflowFailure.
    static JsonValue Convert(std::string_view text, bool real, std::size_t at);

private:
    static JsonValue ConvertReal(std::string_view text, std::size_t at);
    static JsonValue ConvertInteger(std::string_view text, std::size_t at);
    [[noreturn]] static void FailFormat(std::string_view text, std::size_t at);
    /// An integer that overflows 64 bits is a failure of its own; anything else left unread is a malformed number.
    static void CheckParsed(std::from_chars_result parsed, const char* last, std::string_view text, std::size_t at);
};

} // namespace Velk

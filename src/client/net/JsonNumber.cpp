/*
 * Converts number text that the reader has already cut out, choosing the result type by magnitude.
 * The reader's flag decides between the floating-point and the integer path. Both require
 * from_chars to use up the whole text, which is how malformed numbers let through by the reader's
 * loose scan are caught here.
 */
#include "client/net/JsonNumber.h"

#include "base/Failure.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace Velk
{

namespace
{

// The largest finite float, written as a double so that the comparison itself does not round.
constexpr double kFloatMax = 3.4028234663852886e38;

} // namespace

JsonValue JsonNumber::Convert(std::string_view text, bool real, std::size_t at)
{
    return real ? ConvertReal(text, at) : ConvertInteger(text, at);
}

JsonValue JsonNumber::ConvertReal(std::string_view text, std::size_t at)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "1e" or "1.2.3" shows only
    // in the end pointer. A number out of range still sets that pointer past its text, so it
    // passes this test and is handled next.
    if (end != text.data() + text.size() || error == std::errc::invalid_argument)
        FailFormat(text, at);
    if (error == std::errc::result_out_of_range)
    {
        // Too large becomes an infinity and too small a zero, keeping the sign, as a double parser rounds.
        bool negative = text.front() == '-';
        std::size_t exponent = text.find_first_of("eE");
        bool tiny = exponent != std::string_view::npos && text.substr(exponent + 1, 1) == "-";
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative)
            value = -value;
    }
    // Only the range decides, not the precision: 1.5 and 0.1 become floats, 1e39 stays a double.
    // An infinity fails the bounds and stays a double too.
    if (value >= -kFloatMax && value <= kFloatMax)
        return {static_cast<float>(value)};
    return {value};
}

void JsonNumber::CheckParsed(std::from_chars_result parsed, const char* last, std::string_view text, std::size_t at)
{
    if (parsed.ec == std::errc::result_out_of_range)
        throw Engine::OverflowFailure("JSON: the integer " + std::string(text) + " at byte " + std::to_string(at) +
                                      " does not fit 64 bits");
    if (parsed.ec != std::errc() || parsed.ptr != last)
        FailFormat(text, at);
}

JsonValue JsonNumber::ConvertInteger(std::string_view text, std::size_t at)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // The text must not be empty; the reader always passes at least one character. Negative
    // numbers need the signed parse, since from_chars takes no minus sign for an unsigned type.
    if (text.front() == '-')
    {
        std::int64_t value = 0;
        CheckParsed(std::from_chars(first, last, value), last, text, at);
        if (value >= std::numeric_limits<std::int32_t>::min())
            return {static_cast<std::int32_t>(value)};
        return {value};
    }
    // Parsed unsigned to reach the full 64 bits: 2147483647 stays an int, 2147483648 becomes a
    // 64-bit signed value and 9223372036854775808 an unsigned one.
    std::uint64_t value = 0;
    CheckParsed(std::from_chars(first, last, value), last, text, at);
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return {static_cast<std::int32_t>(value)};
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return {static_cast<std::int64_t>(value)};
    return {value};
}

void JsonNumber::FailFormat(std::string_view text, std::size_t at)
{
    throw Engine::FormatFailure("JSON: \"" + std::string(text) + "\" at byte " + std::to_string(at) +
                                " is not a number");
}

} // namespace Velk

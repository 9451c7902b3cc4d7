#include "client/ui/locale/CompositeFormat.h"

#include "base/Failure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Velk
{
namespace
{
struct Placeholder
{
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

[[noreturn]] void Malformed(std::string_view pattern, std::string_view why)
{
    throw Engine::FormatFailure("Input string was not in a correct format: " + std::string(why) + " in '" +
                                std::string(pattern) + "'");
}

bool ParseNumber(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The inside of "{...}": index, then ",alignment", then ":format".
Placeholder ParsePlaceholder(std::string_view inside, std::string_view pattern)
{
    Placeholder placeholder;
    const std::size_t colon = inside.find(':');
    if (colon != std::string_view::npos)
    {
        placeholder.format = inside.substr(colon + 1);
        inside = inside.substr(0, colon);
    }
    const std::size_t comma = inside.find(',');
    int index = -1;
    if (!ParseNumber(inside.substr(0, comma), index) || index < 0)
        Malformed(pattern, "a placeholder needs a number");
    placeholder.index = static_cast<std::size_t>(index);
    if (comma != std::string_view::npos && !ParseNumber(inside.substr(comma + 1), placeholder.alignment))
        Malformed(pattern, "a bad alignment");
    return placeholder;
}

std::string Shortest(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Fixed(double value, int decimals)
{
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : Shortest(value);
}

std::string GroupThousands(const std::string& number)
{
    const std::size_t sign = number.starts_with('-') ? 1 : 0;
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string digits = number.substr(sign, point - sign);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return number.substr(0, sign) + digits + number.substr(point);
}

// Standard number formats by their letter and precision; a text, or an unknown format, is written as it is.
std::string FormatNumber(const FormatArgument& argument, std::string_view format)
{
    const bool whole = std::holds_alternative<std::int64_t>(argument);
    const double value = whole ? static_cast<double>(std::get<std::int64_t>(argument)) : std::get<double>(argument);
    std::string plain = whole ? std::to_string(std::get<std::int64_t>(argument)) : Shortest(value);
    if (format.empty())
        return plain;
    int precision = -1;
    if (format.size() > 1 && !ParseNumber(format.substr(1), precision))
        return plain;
    switch (format.front())
    {
    case 'D':
    case 'd':
        if (!whole)
            return plain;
        {
            const std::int64_t number = std::get<std::int64_t>(argument);
            std::string digits = std::to_string(number < 0 ? -number : number);
            if (precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return (number < 0 ? "-" : "") + digits;
        }
    case 'F':
    case 'f':
        return Fixed(value, precision < 0 ? 2 : precision);
    case 'N':
    case 'n':
        return GroupThousands(Fixed(value, precision < 0 ? 2 : precision));
    case 'X':
    case 'x':
    {
        if (!whole)
            return plain;
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                          static_cast<std::uint64_t>(std::get<std::int64_t>(argument)), 16);
        std::string digits(buffer, result.ptr);
        if (format.front() == 'X')
            for (char& c : digits)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (precision > static_cast<int>(digits.size()))
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        return digits;
    }
    default:
        return plain;
    }
}

std::string Render(const FormatArgument& argument, std::string_view format)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return *text;
    return FormatNumber(argument, format);
}

// Alignment counts characters, so a multi-byte character takes one place.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

void Align(std::string& text, int alignment)
{
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t count = CharacterCount(text);
    if (count >= width)
        return;
    const std::string padding(width - count, ' ');
    text = alignment > 0 ? padding + text : text + padding;
}
} // namespace

std::string CompositeFormat::Format(std::string_view pattern, const std::vector<FormatArgument>& arguments)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        const char c = pattern[at];
        if (c == '}')
        {
            if (at + 1 >= pattern.size() || pattern[at + 1] != '}')
                Malformed(pattern, "a '}' without its '{'");
            out += '}';
            ++at;
            continue;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        if (at + 1 < pattern.size() && pattern[at + 1] == '{')
        {
            out += '{';
            ++at;
            continue;
        }
        const std::size_t close = pattern.find('}', at + 1);
        if (close == std::string_view::npos)
            Malformed(pattern, "a '{' that does not close");
        const Placeholder placeholder = ParsePlaceholder(pattern.substr(at + 1, close - at - 1), pattern);
        if (placeholder.index >= arguments.size())
            Malformed(pattern, "placeholder {" + std::to_string(placeholder.index) + "} with " +
                                   std::to_string(arguments.size()) + " argument(s)");
        std::string value = Render(arguments[placeholder.index], placeholder.format);
        Align(value, placeholder.alignment);
        out += value;
        at = close;
    }
    return out;
}

} // namespace Velk

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velk
{

/// One value to put into a format pattern: a text, a whole number or a number with a fraction.
using FormatArgument = std::variant<std::string, std::int64_t, double>;

/// Fills numbered placeholders: "{0}" takes the first argument, "{1,6}" the second right-aligned in six
/// characters ("{1,-6}" left-aligned), "{0:D3}" a number with at least three digits, "{0:F2}" with two decimals
/// ("N2" also groups thousands with ","; "X" writes hexadecimal). "{{" and "}}" stand for braces. Numbers are
/// written without the C locale. A placeholder whose number has no argument, or a brace that does not close, is a
/// format failure naming the pattern.
class CompositeFormat
{
public:
    static std::string Format(std::string_view pattern, const std::vector<FormatArgument>& arguments);
};

} // namespace Velk

/*
 * Splits header lists and buffered lines into plain text for the HTTP clients, keeping no state of
 * its own.
 */
#include "client/net/InternalExtensionMethod.h"

namespace Velk
{

std::string_view InternalExtensionMethod::Trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool InternalExtensionMethod::Contains(const HttpHeaders& headers, std::string_view name, std::string_view value)
{
    const std::string* values = headers.Find(name);
    if (!values)
        return false;
    std::string_view rest = *values;
    while (true)
    {
        // With "keep-alive, Upgrade" and the value "upgrade", the first pass compares
        // "keep-alive", the second "Upgrade", which matches. The last part has no comma, so substr
        // takes all that is left.
        std::size_t comma = rest.find(',');
        if (HttpHeaders::SameName(Trim(rest.substr(0, comma)), value))
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}

bool InternalExtensionMethod::Contains(const HttpHeaders& headers, std::string_view name)
{
    return headers.Contains(name);
}

std::optional<std::string> InternalExtensionMethod::ReadLine(ByteStream& stream)
{
    // Nothing is consumed without a LF, so a partial line stays buffered and a later call can try
    // again.
    int end = stream.Find('\n');
    if (end < 0)
        return std::nullopt;
    std::string line = stream.ReadUTFBytes(end);
    stream.Skip(1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace Velk

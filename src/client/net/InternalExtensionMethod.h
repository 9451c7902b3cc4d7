#pragma once

#include "client/net/ByteStream.h"
#include "client/net/HttpHeaders.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velk
{

/// The small steps that the HTTP clients share for headers and lines.
class InternalExtensionMethod
{
public:
    /// Whether header `name` lists `value` among its comma-separated parts (trimmed, without regard to case).
    static bool Contains(const HttpHeaders& headers, std::string_view name, std::string_view value);
    static bool Contains(const HttpHeaders& headers, std::string_view name);

    /// The next line of the stream without its line end (CR LF, or a bare LF), which is consumed; nothing while
    /// no whole line is buffered.
    static std::optional<std::string> ReadLine(ByteStream& stream);

    static std::string_view Trim(std::string_view text);
};

} // namespace Velk

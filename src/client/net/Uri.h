#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velk
{

/// An absolute address "scheme://host[:port][/path][?query][#fragment]" as the HTTP clients use it. The scheme
/// is kept in lower case; "http" and "ws" default to port 80, "https" and "wss" to 443.
struct Uri
{
    std::string scheme;
    std::string host;
    int port = -1;
    /// The path and the query as they go into a request line, with spaces, control characters, bytes beyond
    /// ASCII and marks that an address may not hold as they are written as %XX; "/" when the address has neither.
    std::string pathAndQuery;

    /// The parsed address, or nothing when `text` is not an absolute address with a host and a valid port.
    static std::optional<Uri> Parse(std::string_view text);

    bool Secure() const { return scheme == "https" || scheme == "wss"; }
    /// The address's own port, else the scheme's default, else -1.
    int EffectivePort() const;
};

} // namespace Velk

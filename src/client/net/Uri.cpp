/*
 * Splits an absolute address into scheme, host, port and request target, and supplies the usual
 * port when none was written. Parse cuts from the outside in: scheme, then authority, then user
 * info, port and brackets within the authority. An address without a scheme or host, or with a bad
 * port, gives nullopt rather than a partly filled Uri.
 */
#include "client/net/Uri.h"

#include <algorithm>
#include <charconv>

namespace Velk
{

namespace
{

// Spaces, control characters, bytes beyond ASCII and the few marks that an address may not carry as they are
// go into the request line as %XX escapes, so that the line stays one valid request target. Escapes already in
// the address are kept.
std::string Escaped(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
    {
        // Unsigned, so the shift yields an index from 0 to 15: a space (0x20) becomes %20. The
        // percent sign is not in kUnsafe, which is why existing escapes survive.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || kUnsafe.find(c) != std::string_view::npos)
        {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

std::optional<Uri> Uri::Parse(std::string_view text)
{
    std::size_t separator = text.find("://");
    if (separator == 0 || separator == std::string_view::npos)
        return std::nullopt;
    Uri uri;
    uri.scheme = std::string(text.substr(0, separator));
    // Only ASCII letters are changed, independent of the locale, so EffectivePort can compare with
    // lower-case names.
    std::transform(uri.scheme.begin(), uri.scheme.end(), uri.scheme.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::string_view rest = text.substr(separator + 3);
    std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view tail = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    // User info is discarded up to the last @, before the port search, so a colon in a password is
    // not taken for the port's.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);

    std::size_t colon = authority.rfind(':');
    // A colon with a bracket after it belongs to an IPv6 literal: "[::1]" has no port, while
    // "[::1]:80" has port 80.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos)
    {
        std::string_view digits = authority.substr(colon + 1);
        int port = -1;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The end check rejects trailing characters such as "80x"; a colon with nothing after it
        // is rejected too, and a number too large for int comes back as an error.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 0 || port > 65535)
            return std::nullopt;
        uri.port = port;
        authority = authority.substr(0, colon);
    }
    if (authority.size() >= 2 && authority.front() == '[' && authority.back() == ']')
        authority = authority.substr(1, authority.size() - 2);
    if (authority.empty())
        return std::nullopt;
    uri.host = std::string(authority);

    // The fragment is dropped, as it is not part of a request. Without a # the find gives npos and
    // the whole tail stays.
    tail = tail.substr(0, tail.find('#'));
    // The target must start with a slash: an empty tail becomes "/" and "?q=1" becomes "/?q=1".
    uri.pathAndQuery = tail.empty() || tail.front() != '/' ? "/" + Escaped(tail) : Escaped(tail);
    return uri;
}

int Uri::EffectivePort() const
{
    // An explicit port wins over the scheme's, and 0 counts as explicit.
    if (port >= 0)
        return port;
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "https" || scheme == "wss")
        return 443;
    // An unknown scheme without a port has no default; callers must be ready for -1.
    return -1;
}

} // namespace Velk

#pragma once

#include "base/Ref.h"

#include <optional>
#include <string>

/// A blocking text download for scripts: `GetWebRequest` holds the main thread until the whole answer has come,
/// or the request fails or times out. Only for small texts (a notice, a server list) at moments when a pause
/// does not matter. Main thread only.
class GetUrlContent
{
public:
    /// A new downloader, as the constructor makes.
    static Engine::Ref<GetUrlContent> InitializeTransition();

    /// Fetches `address` (http or https) and returns the answer as UTF-8 text (bytes that are not UTF-8 become
    /// U+FFFD). Any failure of the request or the
    /// reading (no network, a refused connection, an error status, the time-out) returns nothing and prints its
    /// message as one line on the console. An address that is not absolute is a format failure, before any
    /// request is made.
    std::optional<std::string> GetWebRequest(const std::string& address);

    /// The last address asked for.
    std::string url;
    /// How long one request may take, in seconds; 0 or less means the default of 100.
    double timeoutSeconds = 100.0;
};

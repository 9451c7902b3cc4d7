#pragma once

#include <string>

namespace Engine
{

/// One blocking HTTP GET on libcurl: the calling thread waits for the whole answer or the time-out. Only "http"
/// and "https" addresses are fetched, and redirects are followed only to those two. A status of 400 or more is a
/// failure. Any thread.
class HttpDownload
{
public:
    struct Result
    {
        bool ok = false;
        std::string body;
        /// What went wrong, for a log line ("Couldn't connect to server", "the server answered with status 404"); empty
        /// when ok.
        std::string error;
    };

    static constexpr double kDefaultTimeout = 100.0;

    /// Fetches `url`; the whole transfer, connection included, may take at most `timeoutSeconds` (0 or less, or
    /// not a number, means the default).
    static Result Get(const std::string& url, double timeoutSeconds = kDefaultTimeout);
};

} // namespace Engine

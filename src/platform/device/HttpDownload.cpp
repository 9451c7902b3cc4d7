/*
 * Performs one GET on a fresh libcurl handle, gathering the answer in the result. A transfer error
 * or a status of 400 and up becomes an error text, and success is simply the absence of that text.
 */
#include "device/HttpDownload.h"

#include "device/CurlSupport.h"

#include <cmath>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace Engine
{
namespace
{
long TimeoutMilliseconds(double seconds)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also
    // takes the default.
    if (!(seconds > 0.0) || std::isinf(seconds))
        seconds = HttpDownload::kDefaultTimeout;
    // 2.5 seconds give 2500. A tiny 0.0001 rounds to 0, which libcurl reads as no limit, so it is
    // raised to 1. The cap of a million seconds keeps the result within a 32-bit long.
    return std::max(1L, std::lround(std::min(seconds, 1.0e6) * 1000.0));
}

struct EasyDeleter
{
    void operator()(CURL* easy) const noexcept { curl_easy_cleanup(easy); }
};
} // namespace

HttpDownload::Result HttpDownload::Get(const std::string& url, double timeoutSeconds)
{
    Curl::Start();
    Result result;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
    {
        result.error = "the HTTP library could not start a request";
        return result;
    }
    // Zeroed so that an empty first character means libcurl left no detail; the general text for
    // the code is used then.
    char failure[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds));
    // Keeps libcurl from using signals for time-outs, which would not suit calls from several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, failure);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Curl::AppendTo);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.body);
    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK)
        result.error = failure[0] ? failure : curl_easy_strerror(code);
    else if (status >= 400)
        result.error = fmt::format("the server answered with status {}", status);
    result.ok = result.error.empty();
    // Drops a partly received body or the server's error page, so a failed result carries no data.
    if (!result.ok)
        result.body.clear();
    return result;
}

} // namespace Engine

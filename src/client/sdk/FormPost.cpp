/*
 * Sends a form as an HTTP POST without blocking the caller. The constructor encodes the fields and
 * prepares a libcurl transfer; the data moves only while Poll is called, which must be repeated
 * until it returns true. The outcome is then in the text and error members. Transfer owns all that
 * libcurl points into, so it has to live as long as the request.
 */
#include "client/sdk/FormPost.h"

#include "device/CurlSupport.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace Velk::External
{
namespace
{
std::string Escaped(CURL* easy, const std::string& text)
{
    // For a length of 0 libcurl measures the text itself, which still gives an empty result here.
    // Letters, digits and "-._~" stay as they are, other bytes become %XX.
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}
} // namespace

struct FormPost::Transfer
{
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    // libcurl reads the body from this string without copying it, so it must not change while the
    // transfer runs.
    std::string body;
    std::string answer;
    char failure[CURL_ERROR_SIZE] = {};

    // The easy handle must leave the multi handle before either is cleaned up. The checks cover a
    // constructor that obtained only one of them.
    ~Transfer()
    {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
    }
};

std::string FormPost::Encode(const Fields& fields)
{
    Engine::Curl::Start();
    CURL* easy = curl_easy_init();
    std::string body;
    for (const auto& [name, value] : fields)
    {
        if (!body.empty())
            body += '&';
        // Escaping the names and values keeps the separators unambiguous: "a b" with "1&2" gives
        // "a%20b=1%262".
        body += Escaped(easy, name) + '=' + Escaped(easy, value);
    }
    curl_easy_cleanup(easy);
    return body;
}

FormPost::FormPost(const std::string& url, const Fields& fields) : m_Transfer(std::make_unique<Transfer>())
{
    Engine::Curl::Start();
    Transfer& transfer = *m_Transfer;
    transfer.body = Encode(fields);
    transfer.easy = curl_easy_init();
    transfer.multi = curl_multi_init();
    if (!transfer.easy || !transfer.multi)
    {
        m_Error = "the HTTP library could not start a request";
        // Marked as done, so Poll returns true at once and does not touch the incomplete handles.
        m_Done = true;
        return;
    }
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The notification service is a development server reached without TLS; nothing else is allowed.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
    // Applies to an address that is given without a scheme.
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Engine::Curl::AppendTo);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.answer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.failure);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 60L);
    curl_multi_add_handle(transfer.multi, easy);
}

// Defined here because the unique_ptr needs the complete Transfer type to delete it.
FormPost::~FormPost() = default;

bool FormPost::Poll()
{
    if (m_Done)
        return true;
    Transfer& transfer = *m_Transfer;
    int running = 0;
    // Does what can be done now and returns without waiting.
    if (const CURLMcode code = curl_multi_perform(transfer.multi, &running); code != CURLM_OK)
    {
        m_Error = curl_multi_strerror(code);
        m_Done = true;
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(transfer.multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        m_Done = true;
        const CURLcode result = message->data.result;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // A transport error takes precedence over the status, and the detailed message over the
        // general one. A 404 with the body "missing" gives "HTTP/1.1 404 missing".
        if (result != CURLE_OK)
            m_Error = transfer.failure[0] ? transfer.failure : curl_easy_strerror(result);
        else if (status >= 400)
            m_Error = fmt::format("HTTP/1.1 {} {}", status, transfer.answer);
        // Comes last because the error text above still reads the answer; the body is kept for
        // failed requests too.
        m_Text = std::exchange(transfer.answer, {});
    }
    return m_Done;
}

} // namespace Velk::External

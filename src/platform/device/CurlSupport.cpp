/*
 * Sets libcurl up behind a once flag and collects received data in a string.
 */
#include "device/CurlSupport.h"

#include <curl/curl.h>
#include <mutex>
#include <string>

namespace Engine::Curl
{

void Start()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendTo(char* data, std::size_t size, std::size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    // libcurl takes any other count as a write error and aborts the transfer.
    return size * count;
}

} // namespace Engine::Curl

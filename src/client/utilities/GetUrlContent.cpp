/*
 * Downloads one text in a single blocking call: the address is checked first, a failed request
 * ends in a console line and no value, and a good answer is decoded from its raw bytes.
 */
#include "client/utilities/GetUrlContent.h"

#include "base/Failure.h"
#include "client/net/TextEncoding.h"
#include "client/net/Uri.h"
#include "device/HttpDownload.h"

#include <fmt/format.h>

Engine::Ref<GetUrlContent> GetUrlContent::InitializeTransition()
{
    return std::make_shared<GetUrlContent>();
}

std::optional<std::string> GetUrlContent::GetWebRequest(const std::string& address)
{
    // Stored before the check, so `url` also names an address that was then refused.
    url = address;
    if (!Velk::Uri::Parse(address))
        throw Engine::FormatFailure("Invalid URI: the address \"" + address + "\" cannot be parsed");
    Engine::HttpDownload::Result result = Engine::HttpDownload::Get(address, timeoutSeconds);
    if (!result.ok)
    {
        fmt::print("{}\n", result.error);
        std::fflush(stdout);
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.body.data());
    return Velk::TextEncoding::DecodeUtf8({bytes, result.body.size()});
}

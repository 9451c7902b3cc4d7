#pragma once

#include "client/net/HttpBodyReader.h"
#include "client/net/HttpSock.h"

namespace Velk
{

/// A long-lived HTTP response read as a stream of messages: each chunk of a chunked body, or a Content-Length
/// body, is one `onMessage` (see HttpBodyReader). A response with neither framing, or a bad size, is reported
/// through `onError` and closed without a close event (see HttpSock).
class HttpPush : public HttpSock
{
public:
    static constexpr const char* kSchemeError = "必须是http://或者https://开头";
    static constexpr const char* kNoLengthError = HttpBodyReader::kNoLengthError;

    /// `address` must start with "http://" or "https://"; otherwise `onError` is called at once.
    void Connect(const std::string& address);

protected:
    void OnOpen() override;
    void OnResponseReceived(const std::vector<std::uint8_t>& data) override;

private:
    HttpBodyReader m_Body;
};

} // namespace Velk

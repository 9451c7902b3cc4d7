#pragma once

#include "client/net/HttpSock.h"

namespace Velk
{

/// A long-lived HTTP response read as a stream of messages: each chunk of a chunked body, or a Content-Length
/// body, is one `onMessage`. The stream ends at the zero-size chunk or after the one body; later bytes are
/// ignored. A response with neither framing, or a size that is negative or no number, is reported through
/// `onError` and closed (see HttpSock).
class HttpPush : public HttpSock
{
public:
    static constexpr const char* kSchemeError = "必须是http://或者https://开头";
    static constexpr const char* kNoLengthError =
        "响应头中没有发现 Content-Length 或者 TransferEncoding != 'chunked', 关闭该连接！";

    /// `address` must start with "http://" or "https://"; otherwise `onError` is called at once.
    void Connect(const std::string& address);

protected:
    void OnOpen() override;
    void OnResponseReceived(const std::vector<std::uint8_t>& data) override;

private:
    enum class Framing
    {
        Unknown,
        Chunked,
        Length,
        Done,
    };

    bool ChooseFraming();
    bool ReadChunkSize();
    bool ParseSize(std::string_view text, int base, const char* what);

    Framing m_Framing = Framing::Unknown;
    int m_ContentSize = 0;
    ByteStream m_Stream{1024};
};

} // namespace Velk

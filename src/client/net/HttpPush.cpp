#include "client/net/HttpPush.h"

#include "client/net/HttpHeaderNames.h"

namespace Velk
{

void HttpPush::Connect(const std::string& address)
{
    if (!address.starts_with("http://") && !address.starts_with("https://"))
    {
        NotifyErrorEvent(kSchemeError);
        return;
    }
    HttpHeaders headers;
    headers.Add(HttpRequestHeader::AcceptCharset, "UTF-8,*;q=0.5");
    headers.Add(HttpRequestHeader::Connection, "Keep-Alive");
    headers.Add(HttpRequestHeader::CacheControl, "no-cache");
    Request(address, headers);
}

void HttpPush::OnOpen()
{
    m_Body.Reset();
    HttpSock::OnOpen();
}

// A listener may close, reconnect or destroy the stream; the rest of the block is then dropped.
void HttpPush::OnResponseReceived(const std::vector<std::uint8_t>& data)
{
    if (!m_Body.started() && !m_Body.Start(responseHeaders()))
    {
        FailResponse(m_Body.error());
        return;
    }
    m_Body.Append(data);
    std::vector<std::uint8_t> body;
    while (true)
    {
        switch (m_Body.Next(body))
        {
        case HttpBodyReader::Result::Message:
        {
            Continuity continuity = Watch();
            NotifyMessageEvent(body);
            if (!continuity.Intact())
                return;
            break;
        }
        case HttpBodyReader::Result::Failed:
            FailResponse(m_Body.error());
            return;
        case HttpBodyReader::Result::More:
        case HttpBodyReader::Result::Done:
            return;
        }
    }
}

} // namespace Velk

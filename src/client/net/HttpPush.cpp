#include "client/net/HttpPush.h"

#include "client/net/HttpHeaderNames.h"
#include "client/net/InternalExtensionMethod.h"

#include <charconv>
#include <climits>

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
    m_Stream.Clear(false);
    m_Framing = Framing::Unknown;
    m_ContentSize = 0;
    HttpSock::OnOpen();
}

void HttpPush::OnResponseReceived(const std::vector<std::uint8_t>& data)
{
    if (m_Framing == Framing::Unknown && !ChooseFraming())
        return;
    if (m_Framing == Framing::Done)
        return;
    m_Stream.WriteBytes(data);
    while (true)
    {
        if (m_Framing == Framing::Chunked && m_ContentSize == 0 && !ReadChunkSize())
            return;
        if (m_Stream.bytesAvailable() < m_ContentSize)
            return;
        std::vector<std::uint8_t> body(static_cast<std::size_t>(m_ContentSize));
        m_Stream.ReadBytes(body);
        m_ContentSize = 0;
        if (m_Framing == Framing::Length)
            m_Framing = Framing::Done;
        Continuity continuity = Watch();
        NotifyMessageEvent(body);
        if (!continuity.Intact() || m_Framing == Framing::Done)
            return;
    }
}

bool HttpPush::ChooseFraming()
{
    const HttpHeaders& headers = responseHeaders();
    if (InternalExtensionMethod::Contains(headers, HttpResponseHeader::TransferEncoding, "chunked"))
    {
        m_Framing = Framing::Chunked;
        return true;
    }
    const std::string* length = headers.Find(HttpResponseHeader::ContentLength);
    if (!length)
    {
        FailResponse(kNoLengthError);
        return false;
    }
    if (!ParseSize(*length, 10, "Content-Length"))
        return false;
    m_Framing = Framing::Length;
    return true;
}

// Takes size lines until one gives a size; false while no whole line is buffered, at the last chunk, or after
// a bad size. The CR LF after a chunk's data reads as an empty line.
bool HttpPush::ReadChunkSize()
{
    while (true)
    {
        std::optional<std::string> line = InternalExtensionMethod::ReadLine(m_Stream);
        if (!line)
        {
            if (m_Stream.bytesAvailable() > kMaxHead)
                FailResponse("HTTP: a chunk size line runs past " + std::to_string(kMaxHead) + " bytes");
            return false;
        }
        if (line->empty())
            continue;
        std::string_view size = InternalExtensionMethod::Trim(std::string_view(*line).substr(0, line->find(';')));
        if (!ParseSize(size, 16, "chunk size"))
            return false;
        if (m_ContentSize == 0)
        {
            m_Framing = Framing::Done;
            return false;
        }
        return true;
    }
}

bool HttpPush::ParseSize(std::string_view text, int base, const char* what)
{
    std::string_view digits = InternalExtensionMethod::Trim(text);
    long long size = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || size < 0 || size > INT_MAX)
    {
        FailResponse("HTTP: the " + std::string(what) + " \"" + std::string(text) + "\" is not a size");
        return false;
    }
    m_ContentSize = static_cast<int>(size);
    return true;
}

} // namespace Velk

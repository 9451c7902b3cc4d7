#include "client/net/HttpSock.h"

#include "base/Log.h"
#include "client/net/HttpHeaderNames.h"
#include "client/net/InternalExtensionMethod.h"

#include <charconv>

namespace Velk
{

namespace
{

// Values that are secrets of the user or the server; the log shows only that they were there.
constexpr const char* kHiddenHeaders[] = {
    HttpResponseHeader::SetCookie,       HttpResponseHeader::SetCookie2,        HttpRequestHeader::Cookie,
    HttpRequestHeader::Cookie2,          HttpRequestHeader::Authorization,      HttpRequestHeader::ProxyAuthorization,
    HttpResponseHeader::WWWAuthenticate, HttpResponseHeader::ProxyAuthenticate,
};

} // namespace

bool HttpSock::CheckLineFree(const std::string& text, const char* what)
{
    if (text.find_first_of("\r\n") == std::string::npos)
        return true;
    NotifyErrorEvent(std::string("HTTP: the ") + what + " holds a line break: \"" + text + "\"");
    return false;
}

void HttpSock::Request(const std::string& address, const HttpHeaders& headers)
{
    if (!CheckLineFree(address, "address"))
        return;
    for (const auto& [name, value] : headers)
        if (!CheckLineFree(name, "header name") || !CheckLineFree(value, "header value"))
            return;
    std::optional<Uri> uri = Uri::Parse(address);
    if (!uri || uri->EffectivePort() < 0)
    {
        NotifyErrorEvent("HTTP: \"" + address + "\" is not an address with a known scheme and a host");
        return;
    }
    m_Uri = *uri;
    m_Port = uri->EffectivePort();
    m_RequestHeaders = headers;
    m_Failed = false;
    Connect(m_Uri.host, m_Port, m_Uri.Secure());
}

void HttpSock::OnOpen()
{
    std::string head = "GET " + m_Uri.pathAndQuery + " HTTP/1.1\r\n" + "Host: " + m_Uri.host + ":" +
                       std::to_string(m_Port) + "\r\n" + m_RequestHeaders.ToText();
    Send(head);
    m_Stream.Clear(false);
    m_HeaderReceived = false;
    m_HeadSize = 0;
    m_StatusCode = 0;
    m_ResponseHeaders.Clear();
    TcpSock::OnOpen();
}

void HttpSock::OnDataReceived(const std::vector<std::uint8_t>& data)
{
    if (m_Failed)
        return;
    if (m_HeaderReceived)
    {
        OnResponseReceived(data);
        return;
    }
    m_HeadSize += static_cast<int>(data.size());
    m_Stream.WriteBytes(data);
    while (std::optional<std::string> line = InternalExtensionMethod::ReadLine(m_Stream))
    {
        if (line->empty())
        {
            EndHead();
            return;
        }
        if (!ReadHeadLine(*line))
            return;
    }
    if (m_HeadSize > kMaxHead)
        FailResponse("HTTP: the response head runs past " + std::to_string(kMaxHead) + " bytes without its end");
}

bool HttpSock::ReadHeadLine(const std::string& line)
{
    LogHeadLine(line);
    if (line.starts_with("HTTP"))
    {
        std::size_t first = line.find(' ');
        std::string_view code =
            first == std::string::npos ? std::string_view() : std::string_view(line).substr(first + 1);
        code = code.substr(0, code.find(' '));
        int status = 0;
        auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), status);
        if (code.empty() || error != std::errc() || end != code.data() + code.size())
        {
            FailResponse("HTTP: the status line \"" + line + "\" has no status code");
            return false;
        }
        m_StatusCode = status;
        return true;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        m_ResponseHeaders.Add(line, "(empty)");
    else
        m_ResponseHeaders.Add(InternalExtensionMethod::Trim(std::string_view(line).substr(0, colon)),
                              InternalExtensionMethod::Trim(std::string_view(line).substr(colon + 1)));
    return true;
}

// The head's subclass step may close, reconnect or destroy the socket; the rest of the block is then dropped.
void HttpSock::EndHead()
{
    m_HeaderReceived = true;
    Continuity continuity = Watch();
    OnHeadersReceived();
    if (!continuity.Intact() || m_Failed || m_Stream.bytesAvailable() == 0)
        return;
    std::vector<std::uint8_t> rest(static_cast<std::size_t>(m_Stream.bytesAvailable()));
    m_Stream.ReadBytes(rest);
    m_Stream.Clear(false);
    OnResponseReceived(rest);
}

void HttpSock::FailResponse(const std::string& message)
{
    if (m_Failed)
        return;
    m_Failed = true;
    Close(false);
    NotifyErrorEvent(message);
}

void HttpSock::LogHeadLine(const std::string& line)
{
    std::size_t colon = line.find(':');
    if (colon != std::string::npos)
    {
        std::string_view name = InternalExtensionMethod::Trim(std::string_view(line).substr(0, colon));
        for (const char* hidden : kHiddenHeaders)
            if (HttpHeaders::SameName(name, hidden))
            {
                Engine::Log::Info("HTTP {}: (hidden)", name);
                return;
            }
    }
    Engine::Log::Info("HTTP {}", line);
}

} // namespace Velk

/*
 * Runs one GET exchange on top of the TCP socket. A request is checked, stored and connected; the
 * open event sends its head, and received bytes then go to the head reader until that reports done
 * or failed. From then on blocks pass straight to the subclass. Two flags steer this: one marks
 * the end of the head, the other makes later blocks of a failed response be dropped.
 */
#include "client/net/HttpSock.h"

#include "base/Log.h"

namespace Velk
{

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
    // All checks are done before a member changes, so a refused call leaves the earlier request's
    // state as it was. The values are stored before Connect because OnOpen builds the head from
    // them.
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
    // A fresh reader and flag for each connection; otherwise a reused socket would hand the new
    // head to OnResponseReceived as body bytes.
    m_Head.Reset();
    m_HeaderReceived = false;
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
    std::vector<std::uint8_t> rest;
    HttpHeadReader::Result result = m_Head.Feed(data, rest);
    for (const std::string& line : m_Head.TakeLogLines())
        Engine::Log::Info("HTTP {}", line);
    if (result == HttpHeadReader::Result::Failed)
        FailResponse(m_Head.error());
    else if (result == HttpHeadReader::Result::Done)
        EndHead(rest);
}

// The head's subclass step may close, reconnect or destroy the socket; the rest of the block is then dropped.
void HttpSock::EndHead(const std::vector<std::uint8_t>& rest)
{
    m_HeaderReceived = true;
    Continuity continuity = Watch();
    OnHeadersReceived();
    if (!continuity.Intact() || m_Failed || rest.empty())
        return;
    OnResponseReceived(rest);
}

void HttpSock::FailResponse(const std::string& message)
{
    if (m_Failed)
        return;
    // Set before closing and reporting, so that an error handler which gets back here cannot cause
    // a second report.
    m_Failed = true;
    Close(false);
    NotifyErrorEvent(message);
}

} // namespace Velk

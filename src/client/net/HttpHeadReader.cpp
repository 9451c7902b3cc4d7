#include "client/net/HttpHeadReader.h"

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

void HttpHeadReader::Reset()
{
    m_Stream.Clear(false);
    m_HeadSize = 0;
    m_StatusCode = 0;
    m_Headers.Clear();
    m_Error.clear();
    m_LogLines.clear();
}

HttpHeadReader::Result HttpHeadReader::Feed(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& rest)
{
    if (!m_Error.empty())
        return Result::Failed;
    m_Stream.WriteBytes(block);
    while (true)
    {
        int buffered = m_Stream.bytesAvailable();
        std::optional<std::string> line = InternalExtensionMethod::ReadLine(m_Stream);
        if (!line)
            break;
        m_HeadSize += buffered - m_Stream.bytesAvailable();
        if (line->empty())
        {
            rest.resize(static_cast<std::size_t>(m_Stream.bytesAvailable()));
            m_Stream.ReadBytes(rest);
            m_Stream.Clear(false);
            return Result::Done;
        }
        if (!ReadLine(*line))
            return Result::Failed;
    }
    // Counting the lines already taken too: a head of endless short lines is as broken as one endless line.
    if (m_HeadSize + m_Stream.bytesAvailable() > kMaxHead)
        return Fail("HTTP: the response head runs past " + std::to_string(kMaxHead) + " bytes without its end");
    return Result::More;
}

bool HttpHeadReader::ReadLine(const std::string& line)
{
    Log(line);
    if (line.starts_with("HTTP"))
    {
        std::size_t space = line.find(' ');
        std::string_view code =
            space == std::string::npos ? std::string_view() : std::string_view(line).substr(space + 1);
        code = code.substr(0, code.find(' '));
        int status = 0;
        auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), status);
        if (code.empty() || error != std::errc() || end != code.data() + code.size())
        {
            Fail("HTTP: the status line \"" + line + "\" has no status code");
            return false;
        }
        m_StatusCode = status;
        return true;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        m_Headers.Add(line, "(empty)");
    else
        m_Headers.Add(InternalExtensionMethod::Trim(std::string_view(line).substr(0, colon)),
                      InternalExtensionMethod::Trim(std::string_view(line).substr(colon + 1)));
    return true;
}

HttpHeadReader::Result HttpHeadReader::Fail(std::string message)
{
    m_Error = std::move(message);
    return Result::Failed;
}

void HttpHeadReader::Log(const std::string& line)
{
    std::size_t colon = line.find(':');
    if (colon != std::string::npos)
    {
        std::string_view name = InternalExtensionMethod::Trim(std::string_view(line).substr(0, colon));
        for (const char* hidden : kHiddenHeaders)
            if (HttpHeaders::SameName(name, hidden))
            {
                m_LogLines.push_back(std::string(name) + ": (hidden)");
                return;
            }
    }
    m_LogLines.push_back(line);
}

} // namespace Velk

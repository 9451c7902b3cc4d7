#include "client/net/HttpBodyReader.h"

#include "client/net/HttpHeaderNames.h"
#include "client/net/InternalExtensionMethod.h"

#include <charconv>
#include <climits>

namespace Velk
{

void HttpBodyReader::Reset()
{
    m_Framing = Framing::Unknown;
    m_ContentSize = 0;
    m_Stream.Clear(false);
    m_Error.clear();
}

bool HttpBodyReader::Start(const HttpHeaders& headers)
{
    if (InternalExtensionMethod::Contains(headers, HttpResponseHeader::TransferEncoding, "chunked"))
    {
        m_Framing = Framing::Chunked;
        return true;
    }
    const std::string* length = headers.Find(HttpResponseHeader::ContentLength);
    if (!length)
    {
        Fail(kNoLengthError);
        return false;
    }
    if (!ParseSize(*length, 10, "Content-Length"))
        return false;
    m_Framing = Framing::Length;
    return true;
}

void HttpBodyReader::Append(std::span<const std::uint8_t> block)
{
    if (m_Framing == Framing::Chunked || m_Framing == Framing::Length)
        m_Stream.WriteBytes(block);
}

HttpBodyReader::Result HttpBodyReader::Next(std::vector<std::uint8_t>& body)
{
    if (m_Framing == Framing::Failed)
        return Result::Failed;
    if (m_Framing == Framing::Done || m_Framing == Framing::Unknown)
        return Result::Done;
    if (m_Framing == Framing::Chunked && m_ContentSize == 0)
        if (Result result = ReadChunkSize(); result != Result::Message)
            return result;
    if (m_Stream.bytesAvailable() < m_ContentSize)
        return Result::More;
    body.resize(static_cast<std::size_t>(m_ContentSize));
    m_Stream.ReadBytes(body);
    m_ContentSize = 0;
    if (m_Framing == Framing::Length)
        m_Framing = Framing::Done;
    return Result::Message;
}

// Takes size lines until one gives a size; the CR LF after a chunk's data reads as an empty line. Message here
// means that a size was read.
HttpBodyReader::Result HttpBodyReader::ReadChunkSize()
{
    while (true)
    {
        std::optional<std::string> line = InternalExtensionMethod::ReadLine(m_Stream);
        if (!line)
        {
            if (m_Stream.bytesAvailable() > kMaxSizeLine)
                return Fail("HTTP: a chunk size line runs past " + std::to_string(kMaxSizeLine) + " bytes");
            return Result::More;
        }
        if (line->empty())
            continue;
        if (!ParseSize(std::string_view(*line).substr(0, line->find(';')), 16, "chunk size"))
            return Result::Failed;
        if (m_ContentSize == 0)
        {
            m_Framing = Framing::Done;
            return Result::Done;
        }
        return Result::Message;
    }
}

bool HttpBodyReader::ParseSize(std::string_view text, int base, const char* what)
{
    std::string_view digits = InternalExtensionMethod::Trim(text);
    long long size = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || size < 0 || size > INT_MAX)
    {
        Fail("HTTP: the " + std::string(what) + " \"" + std::string(digits) + "\" is not a size");
        return false;
    }
    m_ContentSize = static_cast<int>(size);
    return true;
}

HttpBodyReader::Result HttpBodyReader::Fail(std::string message)
{
    m_Framing = Framing::Failed;
    m_Error = std::move(message);
    return Result::Failed;
}

} // namespace Velk

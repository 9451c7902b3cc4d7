#pragma once

#include "client/net/ByteStream.h"
#include "client/net/HttpHeaders.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velk
{

/// Reads an HTTP response head from blocks as they arrive: the status line, then header lines up to the blank
/// line. A line without ":" becomes a header of that name with the value "(empty)"; a name given twice joins its
/// values. A head longer than `kMaxHead` bytes, or a status line without a numeric code, fails the response.
class HttpHeadReader
{
public:
    static constexpr int kMaxHead = 64 * 1024;

    enum class Result
    {
        More,
        Done,
        Failed,
    };

    /// Takes the block's whole lines. At the blank line the answer is Done and `rest` holds the bytes after
    /// it; after a failure, `error()` says why and the reader takes nothing more until `Reset`.
    Result Feed(std::span<const std::uint8_t> block, std::vector<std::uint8_t>& rest);
    void Reset();

    int statusCode() const { return m_StatusCode; }
    const HttpHeaders& headers() const { return m_Headers; }
    const std::string& error() const { return m_Error; }

    /// The head lines read since the last call, as the log may show them: cookie and authentication values
    /// are replaced by "(hidden)".
    std::vector<std::string> TakeLogLines() { return std::exchange(m_LogLines, {}); }

private:
    bool ReadLine(const std::string& line);
    Result Fail(std::string message);
    void Log(const std::string& line);

    ByteStream m_Stream{1024};
    int m_HeadSize = 0;
    int m_StatusCode = 0;
    HttpHeaders m_Headers;
    std::string m_Error;
    std::vector<std::string> m_LogLines;
};

} // namespace Velk

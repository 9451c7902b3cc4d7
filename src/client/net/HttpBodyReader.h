#pragma once

#include "client/net/ByteStream.h"
#include "client/net/HttpHeaders.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velk
{

/// Cuts the body of a push response into messages: one per chunk of a chunked body, or the whole body when the
/// head gives a Content-Length. The body ends at the zero-size chunk or after the one body; later bytes are
/// ignored. A head with neither framing, or a size that is negative, too large or no number, fails the
/// response; after a failure nothing more is read.
class HttpBodyReader
{
public:
    static constexpr int kMaxSizeLine = 64 * 1024;
    static constexpr const char* kNoLengthError =
        "响应头中没有发现 Content-Length 或者 TransferEncoding != 'chunked', 关闭该连接！";

    enum class Result
    {
        More,
        Message,
        Done,
        Failed,
    };

    /// Chooses the framing from the response head; false (and `error()`) when it has none.
    bool Start(const HttpHeaders& headers);
    void Append(std::span<const std::uint8_t> block);
    /// The next whole message into `body`, or why there is none yet.
    Result Next(std::vector<std::uint8_t>& body);
    void Reset();

    bool started() const { return m_Framing != Framing::Unknown; }
    const std::string& error() const { return m_Error; }

private:
    enum class Framing
    {
        Unknown,
        Chunked,
        Length,
        Done,
        Failed,
    };

    Result ReadChunkSize();
    bool ParseSize(std::string_view text, int base, const char* what);
    Result Fail(std::string message);

    Framing m_Framing = Framing::Unknown;
    int m_ContentSize = 0;
    ByteStream m_Stream{1024};
    std::string m_Error;
};

} // namespace Velk

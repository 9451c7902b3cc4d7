#pragma once

#include "client/net/HttpHeadReader.h"
#include "client/net/HttpHeaders.h"
#include "client/net/TcpSock.h"
#include "client/net/Uri.h"

#include <string>
#include <vector>

namespace Velk
{

/// An HTTP/1.1 GET client on a TcpSock: sends one request head when the connection opens and parses the
/// response head; what follows goes to `OnResponseReceived`. Addresses with "https" or "wss" go over TLS.
///
/// Bad input never reaches the wire: an address that does not parse, or CR or LF in the address or a header, is
/// reported at once through `onError` and nothing connects. A broken response (see HttpHeadReader, or whatever a
/// subclass refuses) is reported once through `onError`, the connection is closed without a close event, and
/// nothing after it is parsed. Head lines go to the engine log, with cookie and authentication values left out.
class HttpSock : public TcpSock
{
public:
    /// Parses `address` and connects; `headers` follow the request line and the host line.
    void Request(const std::string& address, const HttpHeaders& headers);

    int statusCode() const { return m_Head.statusCode(); }
    const HttpHeaders& responseHeaders() const { return m_Head.headers(); }
    const Uri& uri() const { return m_Uri; }
    int port() const { return m_Port; }

protected:
    void OnOpen() override;
    void OnDataReceived(const std::vector<std::uint8_t>& data) override;

    virtual void OnHeadersReceived() {}
    /// Every received block after the head, the bytes after its blank line included.
    virtual void OnResponseReceived(const std::vector<std::uint8_t>& data) = 0;

    /// Ends a broken response: closes without a close event and reports `message` through `onError`, once.
    void FailResponse(const std::string& message);
    bool failed() const { return m_Failed; }

    /// Reports bad input through `onError` at once; answers whether `text` is free of CR and LF.
    bool CheckLineFree(const std::string& text, const char* what);

private:
    void EndHead(const std::vector<std::uint8_t>& rest);

    Uri m_Uri;
    int m_Port = 0;
    HttpHeaders m_RequestHeaders;
    bool m_HeaderReceived = false;
    bool m_Failed = false;
    HttpHeadReader m_Head;
};

} // namespace Velk

/*
 * Performs the client side of the WebSocket opening handshake on top of HttpSock. Connect checks
 * its input, stores a fresh key and sends the upgrade request; OnHeadersReceived later checks the
 * server's answer against that key and either sets the flag or fails the response. The key must
 * therefore be stored before the request goes out.
 */
#include "client/net/WebSocket.h"

#include "base/Failure.h"
#include "client/net/HttpHeaderNames.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Velk
{

namespace
{

constexpr const char* kAcceptSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string Base64(const unsigned char* bytes, int count)
{
    // One character more than the text needs, because EVP_EncodeBlock also writes a closing NUL:
    // 16 bytes give 24 characters in a buffer of 25, and the resize drops the NUL.
    std::string text(static_cast<std::size_t>(4 * ((count + 2) / 3)) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, count);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

std::string WebSocket::CreateBase64Key()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw Engine::InvalidOperationFailure("WebSocket: the cryptographic random source gave no bytes");
    return Base64(bytes, sizeof bytes);
}

std::string WebSocket::AcceptFor(const std::string& key)
{
    // The digest covers the key's Base64 text, not its 16 raw bytes; the 20 bytes of SHA-1 become
    // 28 characters.
    std::string text = key + kAcceptSuffix;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr);
    return Base64(digest, static_cast<int>(length));
}

void WebSocket::Connect(const std::string& address, const std::vector<std::string>& subprotocols)
{
    if (!address.starts_with("ws://") && !address.starts_with("wss://"))
    {
        NotifyErrorEvent(kSchemeError);
        return;
    }
    std::string protocols;
    for (const std::string& protocol : subprotocols)
    {
        if (!CheckLineFree(protocol, "subprotocol"))
            return;
        // The comma goes before every entry but the first, so "a" and "b" give "a,b".
        protocols += protocols.empty() ? protocol : "," + protocol;
    }
    m_Key = CreateBase64Key();
    m_Handshaken = false;
    HttpHeaders headers;
    headers.Add(HttpRequestHeader::Upgrade, "websocket");
    headers.Add(HttpRequestHeader::Connection, "Upgrade");
    headers.Add(HttpRequestHeader::SecWebSocketKey, m_Key);
    headers.Add(HttpRequestHeader::SecWebSocketVersion, "13");
    if (!subprotocols.empty())
        headers.Add(HttpRequestHeader::SecWebSocketProtocol, protocols);
    Request(address, headers);
}

void WebSocket::OnOpen()
{
    // A newly opened connection must not inherit the result of an earlier handshake.
    m_Handshaken = false;
    HttpSock::OnOpen();
}

void WebSocket::OnHeadersReceived()
{
    if (statusCode() != 101)
    {
        FailResponse("WebSocket: the server answered the handshake with status " + std::to_string(statusCode()));
        return;
    }
    const std::string* accept = responseHeaders().Find(HttpResponseHeader::SecWebSocketAccept);
    // A missing header fails like a wrong one. The comparison is exact, since case matters in
    // Base64.
    if (!accept || *accept != AcceptFor(m_Key))
    {
        FailResponse("WebSocket: the server's Sec-WebSocket-Accept does not answer the key");
        return;
    }
    m_Handshaken = true;
}

void WebSocket::OnResponseReceived(const std::vector<std::uint8_t>&)
{
}

} // namespace Velk

#pragma once

#include "client/net/HttpSock.h"

#include <string>
#include <vector>

namespace Velk
{

/// The opening handshake of a WebSocket and nothing more: no frames are coded, and data after the handshake is
/// ignored. A handshake whose status is not 101, or whose accept value does not match the key, closes the
/// connection and is reported through `onError`.
class WebSocket : public HttpSock
{
public:
    static constexpr const char* kSchemeError = "必须是ws://或者wss://开头";

    /// `address` must start with "ws://" or "wss://", and no subprotocol may hold CR or LF; otherwise `onError`
    /// is called at once.
    void Connect(const std::string& address, const std::vector<std::string>& subprotocols = {});

    /// True once the server has accepted the handshake of the current connection.
    bool handshaken() const { return m_Handshaken; }
    const std::string& key() const { return m_Key; }

    /// A new key: 16 bytes from the cryptographic random source, in Base64.
    static std::string CreateBase64Key();
    /// The accept value that a server must answer to `key`.
    static std::string AcceptFor(const std::string& key);

protected:
    void OnOpen() override;
    void OnHeadersReceived() override;
    void OnResponseReceived(const std::vector<std::uint8_t>& data) override;

private:
    std::string m_Key;
    bool m_Handshaken = false;
};

} // namespace Velk

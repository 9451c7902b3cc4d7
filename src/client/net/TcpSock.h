#pragma once

#include "client/net/Sock.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Velk
{

class TcpConnection;

/// A raw IPv4 TCP byte pipe: every received block is one message. Nothing raises to the caller: failures to
/// connect arrive as an Error event with the system's message, a peer that closes or fails gives a Close event
/// after the data it sent, and sends while not connected, or with a bad range, are dropped. Sends go out in order
/// and whole. See Sock for threads and re-entrancy.
class TcpSock : public Sock
{
public:
    TcpSock() = default;
    ~TcpSock() override;

    /// Closes the current connection without an event, then connects anew (host names are resolved).
    void Connect(const std::string& host, int port);

    void Send(std::string_view text);
    void Send(std::span<const std::uint8_t> bytes);
    void Send(std::span<const std::uint8_t> bytes, int offset, int size);

    void Close(bool fireEvent) override;

protected:
    /// Connects as `Connect` does, over TLS (checked against the system's authorities and `host`) when `secure`.
    void Connect(const std::string& host, int port, bool secure);

private:
    std::shared_ptr<TcpConnection> m_Connection;
};

} // namespace Velk

#pragma once

#include "base/Ref.h"
#include "client/net/SockCore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{

/// One connection attempt of a TcpSock: resolve, connect, the TLS handshake when asked, then receiving and
/// sending until it is closed. All its I/O runs in order on one strand of the pool; completions reach the
/// socket only as events of this connection's generation. Started, sent to and shut down from the main thread.
class TcpConnection : public std::enable_shared_from_this<TcpConnection>
{
public:
    static constexpr std::size_t kReceiveSize = 8192;

    struct Io;

    TcpConnection(Engine::Ref<SockCore> core, std::uint64_t generation);
    ~TcpConnection();

    /// Starts connecting to `host` and `port`, over TLS checked against `host` when `secure`.
    static std::shared_ptr<TcpConnection> Start(Engine::Ref<SockCore> core, std::uint64_t generation,
                                                const std::string& host, int port, bool secure);

    /// Queues bytes to send after those queued before; sends never interleave.
    void Send(std::vector<std::uint8_t> bytes);
    /// Ends the connection without an event of its own.
    void Shutdown();
    /// Frees the I/O objects at the pool's end, after its threads have stopped.
    void Release();

private:
    void Resolve(const std::string& host, int port);
    void Handshake(const std::string& host);
    void Opened();
    void Receive();
    void WriteNext();
    void Fail(const std::string& message);
    void CloseStep();
    void CloseSocket();

    Engine::Ref<SockCore> m_Core;
    std::uint64_t m_Generation;
    std::unique_ptr<Io> m_Io;
    bool m_Released = false;
};

} // namespace Velk

#pragma once

// Private to the socket sources: the only header of the project that brings in Asio.

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Velk
{

class TcpConnection;

/// The I/O pool of one player: an Asio context run by a few threads, the TLS settings (the system's trusted
/// authorities, which OpenSSL's SSL_CERT_FILE and SSL_CERT_DIR can replace) and the live connections. Made at the
/// first socket; torn down with the player, which stops and joins the threads and then frees what the
/// connections still hold, while the context that they belong to is alive. Main thread only.
class SocketService
{
public:
    static constexpr int kThreads = 2;

    SocketService();
    ~SocketService();
    SocketService(const SocketService&) = delete;
    SocketService& operator=(const SocketService&) = delete;

    /// The state of the current player's service.
    static SocketService& Current();

    asio::io_context& context() { return m_Context; }
    asio::ssl::context& tls();
    void Register(const std::shared_ptr<TcpConnection>& connection);

private:
    asio::io_context m_Context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_Work;
    std::optional<asio::ssl::context> m_Tls;
    std::vector<std::weak_ptr<TcpConnection>> m_Connections;
    std::vector<std::thread> m_Threads;
};

} // namespace Velk

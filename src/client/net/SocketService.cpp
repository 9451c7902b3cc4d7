/*
 * Runs the thread pool behind the sockets and takes it down in a fixed order. It refers to
 * connections only weakly, so their owners and pending handlers decide how long they live.
 */
#include "client/net/SocketService.h"

#include "base/Services.h"
#include "client/net/TcpConnection.h"

#include <algorithm>

namespace Velk
{

SocketService::SocketService() : m_Work(asio::make_work_guard(m_Context))
{
    for (int i = 0; i < kThreads; ++i)
        m_Threads.emplace_back([this] { m_Context.run(); });
}

SocketService::~SocketService()
{
    m_Work.reset();
    // Stopping abandons unfinished handlers, which may still own connections. The join must come
    // before Release, which frees I/O objects without a lock.
    m_Context.stop();
    for (std::thread& thread : m_Threads)
        thread.join();
    for (const std::weak_ptr<TcpConnection>& weak : m_Connections)
        if (std::shared_ptr<TcpConnection> connection = weak.lock())
            connection->Release();
}

SocketService& SocketService::Current()
{
    return Engine::ServiceHost::Current().Get<SocketService>();
}

asio::ssl::context& SocketService::tls()
{
    if (!m_Tls)
    {
        m_Tls.emplace(asio::ssl::context::tls_client);
        m_Tls->set_default_verify_paths();
        m_Tls->set_verify_mode(asio::ssl::verify_peer);
    }
    return *m_Tls;
}

void SocketService::Register(const std::shared_ptr<TcpConnection>& connection)
{
    // Sweeping on each registration keeps the list from growing with every reconnect.
    std::erase_if(m_Connections, [](const std::weak_ptr<TcpConnection>& weak) { return weak.expired(); });
    m_Connections.push_back(connection);
}

} // namespace Velk

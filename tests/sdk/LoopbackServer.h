#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace Testing
{

/// An HTTP server on 127.0.0.1 that answers one request with a fixed status and body, on a thread of its own,
/// and keeps the request it got. The port is picked by the system.
class LoopbackServer
{
public:
    LoopbackServer(int status, std::string body);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const noexcept { return m_Port; }
    /// The request's head and body as received; empty until it has come whole.
    std::string Request() const;

private:
    void Serve();

    int m_Listener = -1;
    int m_Port = 0;
    int m_Status;
    std::string m_Body;
    mutable std::mutex m_Mutex;
    std::string m_Request;
    std::thread m_Thread;
};

} // namespace Testing

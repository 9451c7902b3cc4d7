/*
 * Serves one HTTP exchange on a loopback socket from a background thread. The constructor binds,
 * listens and starts the thread; Serve accepts a connection, reads the request, stores it under
 * the mutex and sends the fixed answer. The destructor wakes the thread and joins it before the
 * listener is closed.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing
{
namespace
{
/// Whether `request` holds its head and as many body bytes as its Content-Length says.
bool Whole(const std::string& request)
{
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return false;
    std::size_t length = 0;
    // A match behind the head belongs to the body and is ignored; without the field the body
    // counts as empty. The 16 is the length of "Content-Length: ". With the blank line found at
    // 100 and a length of 20, the request is whole at 124 bytes.
    const std::size_t field = request.find("Content-Length: ");
    if (field != std::string::npos && field < headEnd)
        length = std::strtoul(request.c_str() + field + 16, nullptr, 10);
    return request.size() >= headEnd + 4 + length;
}
} // namespace

LoopbackServer::LoopbackServer(int status, std::string body) : m_Status(status), m_Body(std::move(body))
{
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port was left 0, so bind lets the system choose, and getsockname reads the choice back.
    if (m_Listener < 0 || bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_Listener, 1) != 0 || getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no loopback socket for the test server");
    m_Port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener; connections made from here on wait in the
    // listen queue.
    m_Thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // Ends a waiting accept. The descriptor is closed only after the join, so the thread can't use
    // a number that has been given out again.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
}

std::string LoopbackServer::Request() const
{
    std::lock_guard lock(m_Mutex);
    return m_Request;
}

void LoopbackServer::Serve()
{
    // Waits in short steps, so that a test that never connects still ends.
    pollfd waiting{m_Listener, POLLIN, 0};
    // poll returns 0 only on a timeout, so this waits for up to 100 steps of 100 ms, ten seconds
    // in all.
    for (int i = 0; i < 100 && poll(&waiting, 1, 100) == 0; ++i)
    {
    }
    const int connection = accept(m_Listener, nullptr, nullptr);
    if (connection < 0)
        return;
    std::string request;
    char buffer[4096];
    while (!Whole(request))
    {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    {
        // Stored before the answer goes out, so a client that has its answer can rely on Request()
        // being filled.
        std::lock_guard lock(m_Mutex);
        m_Request = request;
    }
    const std::string answer = "HTTP/1.1 " + std::to_string(m_Status) +
                               " Status\r\nContent-Length: " + std::to_string(m_Body.size()) +
                               "\r\nConnection: close\r\n\r\n" + m_Body;
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
    // SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}

} // namespace Testing

/*
 * Runs a small HTTP server on the loopback address with one thread that accepts, answers and
 * closes connections in turn. Waiting is done in short polls, so the thread sees the stop flag
 * soon after the destructor sets it.
 */
#include "device/HttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing
{
namespace
{
// Port 0 lets the system choose a free port, and getsockname then tells which one it was. The
// caller owns the returned descriptor and has to close it.
int Listen(int& port)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0)
        throw std::runtime_error("the test peer cannot listen");
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listener;
}

/// Waits up to 50 ms for `fd` to be readable.
bool Readable(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, 50) > 0;
}
} // namespace

HttpPeer::HttpPeer(std::map<std::string, std::string> responses) : m_Responses(std::move(responses))
{
    // The socket must be listening before the thread starts, since Serve uses it at once.
    m_Listener = Listen(m_Port);
    m_Thread = std::thread([this] { Serve(); });
}

HttpPeer::~HttpPeer()
{
    m_Stop = true;
    // The thread may still be polling the listener, so it is joined before the descriptor is
    // closed.
    m_Thread.join();
    close(m_Listener);
}

std::string HttpPeer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::string HttpPeer::Response(const std::string& status, const std::string& body, const std::string& head)
{
    // Extra head lines must each end in CRLF; the empty line added after them ends the head. The
    // length counts bytes, not characters.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           head + "\r\n" + body;
}

int HttpPeer::ClosedPort()
{
    int port = 0;
    close(Listen(port));
    return port;
}

void HttpPeer::Serve()
{
    while (!m_Stop)
    {
        if (!Readable(m_Listener))
            continue;
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void HttpPeer::Answer(int connection)
{
    std::string request;
    char buffer[1024];
    // The request may arrive in pieces, so they are collected until the empty line that ends the
    // head.
    while (!m_Stop && request.find("\r\n\r\n") == std::string::npos)
    {
        if (!Readable(connection))
            continue;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // In "GET /notice HTTP/1.1" the path starts at 4 and the next space is at 11, which gives the
    // 7 characters "/notice".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto found = m_Responses.find(path);
    if (found == m_Responses.end())
    {
        // Reads and drops data to hold the connection open until the client closes it or the peer
        // stops.
        while (!m_Stop)
            if (Readable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0)
                return;
        return;
    }
    // Without MSG_NOSIGNAL, a client that has already hung up could end the test process with
    // SIGPIPE.
    send(connection, found->second.data(), found->second.size(), MSG_NOSIGNAL);
}

} // namespace Testing

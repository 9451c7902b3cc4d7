/*
 * Runs a small blocking TCP server on the loopback interface for tests. The constructor binds and
 * listens, then starts a thread in which Serve accepts one connection at a time and hands it to
 * its script. The test's thread follows progress through the atomic accept counter and through the
 * finished count, which m_Lock guards and m_Changed announces. Read and write errors on a
 * connection end the transfer quietly, so scripts see short data and not exceptions.
 */
#include "ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing
{

namespace
{

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Port 0 lets the kernel choose a free port, which PortOf then reads back from the socket.
int BoundSocket(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = Loopback(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a loopback port");
    return fd;
}

int PortOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

int FreePort()
{
    int fd = BoundSocket(0);
    int port = PortOf(fd);
    close(fd);
    return port;
}

ScriptedPeer::Connection::~Connection()
{
    if (m_Socket >= 0)
        close(m_Socket);
}

std::string ScriptedPeer::Connection::ReadHead()
{
    std::string head;
    char c;
    // Reading single bytes stops exactly after the blank line, leaving a request body in the
    // socket for ReadBytes or ReadToEnd. If the client closes early, the partial head is returned.
    while (head.find("\r\n\r\n") == std::string::npos && recv(m_Socket, &c, 1, 0) == 1)
        head += c;
    return head.substr(0, head.find("\r\n\r\n"));
}

std::string ScriptedPeer::Connection::ReadBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count)
    {
        ssize_t got = recv(m_Socket, bytes.data() + done, count - done, 0);
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

std::string ScriptedPeer::Connection::ReadToEnd()
{
    std::string bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = recv(m_Socket, buffer, sizeof buffer, 0)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

void ScriptedPeer::Connection::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; SIGPIPE would
        // end the whole test process. A send may also take just part of the data, hence the loop.
        ssize_t sent = send(m_Socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        done += static_cast<std::size_t>(sent);
    }
}

void ScriptedPeer::Connection::WriteByteByByte(const std::string& bytes)
{
    int yes = 1;
    // Without TCP_NODELAY the kernel could gather the single bytes into larger segments.
    setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    for (char c : bytes)
    {
        send(m_Socket, &c, 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

void ScriptedPeer::Connection::Reset()
{
    // Lingering for zero seconds makes close send a reset in place of the normal shutdown.
    linger abort{1, 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
}

void ScriptedPeer::Connection::Close()
{
    if (m_Socket >= 0)
        close(m_Socket);
    // Serve and the destructor close again after a script has done so; the -1 keeps them from
    // closing a descriptor number that has since been reused.
    m_Socket = -1;
}

ScriptedPeer::ScriptedPeer(std::vector<Script> scripts) : m_Scripts(std::move(scripts))
{
    m_Listener = BoundSocket(0);
    m_Port = PortOf(m_Listener);
    listen(m_Listener, 8);
    m_Thread = std::thread([this] { Serve(); });
}

ScriptedPeer::~ScriptedPeer()
{
    m_Stopping = true;
    shutdown(m_Listener, SHUT_RDWR);
    // The listener is closed after the join, so Serve never polls a stale descriptor. The join
    // also waits for a running script, so a script in ReadToEnd holds it up until its client
    // closes.
    m_Thread.join();
    close(m_Listener);
}

void ScriptedPeer::Serve()
{
    while (!m_Stopping)
    {
        pollfd waiting{m_Listener, POLLIN, 0};
        // The timeout bounds how long a stop request can go unnoticed while no client connects.
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        int fd = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int index = m_Accepted++;
        Connection connection(fd);
        // With two scripts, connections 0, 1 and 2 run scripts 0, 1 and 1. The list must hold at
        // least one script, or size() - 1 wraps around.
        m_Scripts[std::min<std::size_t>(static_cast<std::size_t>(index), m_Scripts.size() - 1)](connection);
        connection.Close();
        // Counting under the lock, after the script, makes what the script wrote to captured
        // variables visible to a thread that returns from WaitFinished.
        std::lock_guard lock(m_Lock);
        ++m_Finished;
        m_Changed.notify_all();
    }
}

bool ScriptedPeer::WaitFinished(int count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_Lock);
    return m_Changed.wait_for(lock, limit, [&] { return m_Finished >= count; });
}

} // namespace Testing

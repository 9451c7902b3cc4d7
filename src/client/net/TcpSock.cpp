/*
 * Joins the socket's state in SockCore to the TcpConnection that does its I/O, replacing that
 * connection on each Connect. The state changes first and the I/O is told afterwards, so late
 * completions find their generation retired.
 */
#include "client/net/TcpSock.h"

#include "client/net/TcpConnection.h"

namespace Velk
{

TcpSock::~TcpSock()
{
    // Pending handlers can keep the connection and the core alive after this object is gone;
    // retiring makes their events drop.
    core()->Retire();
    if (m_Connection)
        m_Connection->Shutdown();
}

void TcpSock::Connect(const std::string& host, int port)
{
    Connect(host, port, false);
}

void TcpSock::Connect(const std::string& host, int port, bool secure)
{
    Close(false);
    // Close does nothing when the state is already None, Closing or Closed, yet an old connection
    // may still be held, so it is shut down here.
    if (m_Connection)
        m_Connection->Shutdown();
    m_Connection.reset();
    std::uint64_t generation = core()->BeginConnect();
    if (port < 0 || port > 65535)
    {
        // Queued after BeginConnect so that it carries the current generation, and so the caller
        // hears of it later, as with other connect failures.
        core()->Push(generation, MsgType::Error, {}, "port: " + std::to_string(port) + " is not a TCP port");
        return;
    }
    m_Connection = TcpConnection::Start(core(), generation, host, port, secure);
}

void TcpSock::Send(std::string_view text)
{
    Send(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void TcpSock::Send(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() <= static_cast<std::size_t>(INT32_MAX))
        Send(bytes, 0, static_cast<int>(bytes.size()));
}

void TcpSock::Send(std::span<const std::uint8_t> bytes, int offset, int size)
{
    // The sum is taken in size_t, so it cannot overflow int. Offset 2 with size 3 on 4 bytes gives
    // 5 > 4 and is dropped.
    if (!connected() || !m_Connection || size <= 0 || offset < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > bytes.size())
        return;
    auto first = bytes.begin() + offset;
    m_Connection->Send(std::vector<std::uint8_t>(first, first + size));
}

void TcpSock::Close(bool fireEvent)
{
    if (!core()->CloseFromOwner(fireEvent))
        return;
    if (m_Connection)
        m_Connection->Shutdown();
    m_Connection.reset();
}

} // namespace Velk

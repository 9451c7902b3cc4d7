/*
 * Carries one connection from name lookup to closed socket as a chain of asynchronous steps:
 * Resolve, an optional Handshake, Opened, then a Receive loop with writes running beside it.
 * Start, Send and Shutdown post their work to the strand, where the closed and writing flags and
 * the outgoing queue are used without a lock. Each handler captures a shared pointer to the
 * connection, which keeps it alive while an operation is pending. Results reach the main thread
 * only through SockCore, tagged with the generation.
 */
#include "client/net/TcpConnection.h"

#include "client/net/SocketService.h"

#include <deque>
#include <openssl/ssl.h>

namespace Velk
{

using Tcp = asio::ip::tcp;
using Stream = asio::ssl::stream<Tcp::socket>;

struct TcpConnection::Io
{
    // Resolver and stream are built on the strand, so their completion handlers run there one at a
    // time even though the pool has several threads.
    explicit Io(SocketService& service) : strand(asio::make_strand(service.context()))
    {
        resolver.emplace(*strand);
        stream.emplace(*strand, service.tls());
    }

    Tcp::socket& socket() { return stream->next_layer(); }

    template <class Handler>
    void ReadSome(asio::mutable_buffer buffer, Handler handler)
    {
        // The TLS stream wraps the plain socket, so an unencrypted connection simply bypasses the
        // outer layer and uses the socket below it.
        if (secure)
            stream->async_read_some(buffer, std::move(handler));
        else
            socket().async_read_some(buffer, std::move(handler));
    }

    template <class Handler>
    void WriteAll(asio::const_buffer buffer, Handler handler)
    {
        if (secure)
            asio::async_write(*stream, buffer, std::move(handler));
        else
            asio::async_write(socket(), buffer, std::move(handler));
    }

    // These three are optional so that Release can destroy them while the Io object itself lives
    // on, held by a connection that someone still refers to.
    std::optional<asio::strand<asio::io_context::executor_type>> strand;
    std::optional<Tcp::resolver> resolver;
    std::optional<Stream> stream;
    bool secure = false;
    bool closed = false;
    bool writing = false;
    // A deque, because push_back leaves references to its elements valid: a send queued during a
    // write does not move the block being written.
    std::deque<std::vector<std::uint8_t>> outgoing;
    std::vector<std::uint8_t> received = std::vector<std::uint8_t>(kReceiveSize);
};

TcpConnection::TcpConnection(Engine::Ref<SockCore> core, std::uint64_t generation)
    : m_Core(std::move(core)), m_Generation(generation), m_Io(std::make_unique<Io>(SocketService::Current()))
{
}

TcpConnection::~TcpConnection() = default;

std::shared_ptr<TcpConnection> TcpConnection::Start(Engine::Ref<SockCore> core, std::uint64_t generation,
                                                    const std::string& host, int port, bool secure)
{
    // The connection must be owned by a shared pointer before any step runs, since the steps call
    // shared_from_this.
    auto connection = std::make_shared<TcpConnection>(std::move(core), generation);
    SocketService::Current().Register(connection);
    // Set before the post, so the strand sees the final value without a lock.
    connection->m_Io->secure = secure;
    asio::post(*connection->m_Io->strand, [self = connection, host, port] { self->Resolve(host, port); });
    return connection;
}

void TcpConnection::Resolve(const std::string& host, int port)
{
    auto self = shared_from_this();
    // Only IPv4 addresses are asked for, and numeric_service says that the port is a number, so no
    // service name is looked up.
    m_Io->resolver->async_resolve(
        Tcp::v4(), host, std::to_string(port), Tcp::resolver::numeric_service,
        [self, host](const asio::error_code& error, const Tcp::resolver::results_type& endpoints)
        {
            if (error)
                return self->Fail(error.message());
            // The resolved addresses are tried in turn until one accepts, so an error here means
            // that none did.
            asio::async_connect(self->m_Io->socket(), endpoints,
                                [self, host](const asio::error_code& connectError, const Tcp::endpoint&)
                                {
                                    if (connectError)
                                        return self->Fail(connectError.message());
                                    if (self->m_Io->secure)
                                        self->Handshake(host);
                                    else
                                        self->Opened();
                                });
        });
}

// The peer's chain is checked against the trusted authorities and its certificate against the host name, which
// also goes out in the handshake so that a server with many names picks the right one.
void TcpConnection::Handshake(const std::string& host)
{
    // Both the server name and the verify callback must be in place before the handshake starts,
    // because it uses them while it runs.
    Stream& stream = *m_Io->stream;
    SSL_ctrl(stream.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
             const_cast<char*>(host.c_str()));
    stream.set_verify_callback(asio::ssl::host_name_verification(host));
    auto self = shared_from_this();
    stream.async_handshake(asio::ssl::stream_base::client,
                           [self](const asio::error_code& error)
                           {
                               if (error)
                                   return self->Fail(error.message());
                               self->Opened();
                           });
}

void TcpConnection::Opened()
{
    // A Shutdown may have run on the strand after the connect or handshake finished but before
    // this step; no Open is reported then.
    if (m_Io->closed)
        return;
    // Open is queued before the first read starts, so it precedes every Message of this
    // connection.
    m_Core->Push(m_Generation, SockCore::EventType::Open);
    Receive();
}

void TcpConnection::Receive()
{
    auto self = shared_from_this();
    m_Io->ReadSome(asio::buffer(m_Io->received),
                   [self](const asio::error_code& error, std::size_t count)
                   {
                       // Bytes are delivered before the error is looked at, so data that arrives
                       // together with a failure is queued ahead of the Close. They are copied out
                       // because the next read reuses the buffer.
                       if (count > 0)
                       {
                           const std::uint8_t* bytes = self->m_Io->received.data();
                           self->m_Core->Push(self->m_Generation, SockCore::EventType::Message,
                                              std::vector<std::uint8_t>(bytes, bytes + count));
                       }
                       // An aborted read or a set flag means that this side ended the connection,
                       // so no Close event is due from here.
                       if (error == asio::error::operation_aborted || self->m_Io->closed)
                           return;
                       // The peer's orderly end also arrives as an error (end of file), so it
                       // takes the same path as a failure.
                       if (error || count == 0)
                           return self->CloseStep();
                       self->Receive();
                   });
}

void TcpConnection::Send(std::vector<std::uint8_t> bytes)
{
    // After Release the strand is empty and there is nothing to post to.
    if (m_Released)
        return;
    asio::post(*m_Io->strand,
               [self = shared_from_this(), bytes = std::move(bytes)]() mutable
               {
                   if (self->m_Io->closed)
                       return;
                   self->m_Io->outgoing.push_back(std::move(bytes));
                   // If a write is running, its completion handler picks up the new block;
                   // starting another here would break the one-at-a-time rule.
                   if (!self->m_Io->writing)
                       self->WriteNext();
               });
}

// One write at a time, each written whole before the next starts, so that two sends never interleave.
void TcpConnection::WriteNext()
{
    m_Io->writing = true;
    auto self = shared_from_this();
    m_Io->WriteAll(asio::buffer(m_Io->outgoing.front()),
                   [self](const asio::error_code& error, std::size_t)
                   {
                       Io& io = *self->m_Io;
                       io.writing = false;
                       if (io.closed)
                           return;
                       if (error)
                           return self->CloseStep();
                       // A block leaves the queue only once it has been written whole, so the
                       // front is the one in progress while writing is set.
                       io.outgoing.pop_front();
                       if (!io.outgoing.empty())
                           self->WriteNext();
                   });
}

// A connection that was closed meanwhile reports nothing: its owner has moved on.
void TcpConnection::Fail(const std::string& message)
{
    if (m_Io->closed)
        return;
    // The Error is queued under this connection's generation, so SockCore drops it if the owner
    // has since reconnected.
    m_Core->Push(m_Generation, SockCore::EventType::Error, {}, message);
    CloseSocket();
}

void TcpConnection::CloseStep()
{
    // The result is not needed: when the owner has already closed or replaced the connection no
    // event is queued, but the socket must be closed either way.
    m_Core->CloseFromIo(m_Generation, true);
    CloseSocket();
}

void TcpConnection::Shutdown()
{
    if (m_Released)
        return;
    // Posted instead of called directly, because the socket may be in use on the strand at this
    // moment.
    asio::post(*m_Io->strand, [self = shared_from_this()] { self->CloseSocket(); });
}

void TcpConnection::CloseSocket()
{
    Io& io = *m_Io;
    if (io.closed)
        return;
    // Set first and tested by the handlers still to come, so that they stop instead of starting
    // new work; it also makes a second call harmless.
    io.closed = true;
    io.outgoing.clear();
    asio::error_code ignored;
    io.resolver->cancel();
    // Errors are ignored because the socket may not be connected yet, and shutdown then fails
    // without consequence.
    io.socket().shutdown(Tcp::socket::shutdown_both, ignored);
    io.socket().close(ignored);
}

void TcpConnection::Release()
{
    // Send and Shutdown test this flag, so a socket that outlives the pool's threads does not post
    // to the strand freed below.
    m_Released = true;
    m_Io->stream.reset();
    m_Io->resolver.reset();
    m_Io->strand.reset();
}

} // namespace Velk

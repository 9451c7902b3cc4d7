/*
 * Plays both ends of a connection over loopback: a ScriptedPeer runs one lambda per accepted
 * connection as the server, while HttpPush or WebSocket is the client under test. Trace turns the
 * callbacks into strings, so a whole sequence of events compares in one assertion. Events show up
 * while frames run, so tests step with RunUntil for what must happen and then with RunFor for what
 * must not. Variables that a script writes are declared before the peer, because the scripts hold
 * them by reference.
 */
#include "NetFixture.h"
#include "ScriptedPeer.h"
#include "client/net/HttpPush.h"
#include "client/net/WebSocket.h"

#include <regex>
#include <string>
#include <vector>

using Testing::ScriptedPeer;
using Velk::HttpPush;
using Velk::Sock;
using Velk::WebSocket;

namespace
{

// Records each event of a watched Sock in order of arrival. The installed handlers hold `this`, so
// a Trace must stay where it is while the sock can still report.
struct Trace
{
    std::vector<std::string> entries;

    void Watch(Sock& sock)
    {
        sock.onOpen = [this]
        {
            entries.emplace_back("open");
        };
        sock.onClose = [this]
        {
            entries.emplace_back("close");
        };
        sock.onError = [this](const std::string& text)
        {
            entries.push_back("error: " + text);
        };
        sock.onMessage = [this](const Sock::Message& message)
        {
            entries.push_back("message: " + message.text());
        };
    }
};

// Takes the text up to the first whitespace, so the carriage return that ends the header line
// stays out. A head without the header gives an empty string.
std::string KeyOf(const std::string& head)
{
    std::smatch match;
    std::regex_search(head, match, std::regex("Sec-WebSocket-Key: (\\S+)"));
    return match[1];
}

class HttpSockTest : public Testing::NetFixture
{
};

TEST_F(HttpSockTest, PushSendsItsRequestHeadAndReadsAnAnswerSentByteByByte)
{
    std::string head;
    ScriptedPeer peer({[&](ScriptedPeer::Connection& c)
                       {
                           // The head is stored before any byte of the answer goes out, so it is
                           // complete once the test has seen an event that the answer caused.
                           head = c.ReadHead();
                           // Two chunks of 3 and 2 bytes and the closing zero chunk. Sent byte by
                           // byte, sizes, line ends and payload are all split across writes, yet
                           // each chunk must still come out as one message.
                           c.WriteByteByByte(
                               "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
                           c.ReadToEnd();
                       }});
    HttpPush push;
    Trace trace;
    trace.Watch(push);
    push.Connect("http://127.0.0.1:" + std::to_string(peer.port()) + "/feed?since=5");
    ASSERT_TRUE(RunUntil([&] { return trace.entries.size() >= 3; }));
    EXPECT_EQ(trace.entries, (std::vector<std::string>{"open", "message: abc", "message: de"}));
    // The query belongs to the request line. The port is chosen at run time, so the Host line is
    // built from the peer's own port.
    EXPECT_EQ(head, "GET /feed?since=5 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(peer.port()) +
                        "\r\nAccept-Charset: UTF-8,*;q=0.5\r\nConnection: Keep-Alive\r\nCache-Control: no-cache");
}

TEST_F(HttpSockTest, AResetInsideTheBodyClosesTheStream)
{
    ScriptedPeer peer({[&](ScriptedPeer::Connection& c)
                       {
                           c.ReadHead();
                           // Announces 100 bytes but sends 4, so the body is unfinished when the
                           // reset comes. The trace then holds a close, with neither an error nor
                           // a message for "part".
                           c.Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npart");
                           // A reset can discard data that the receiver has not read yet; the
                           // pause gives the head time to get through first.
                           std::this_thread::sleep_for(std::chrono::milliseconds(30));
                           c.Reset();
                       }});
    HttpPush push;
    Trace trace;
    trace.Watch(push);
    push.Connect("http://127.0.0.1:" + std::to_string(peer.port()) + "/");
    ASSERT_TRUE(RunUntil([&] { return trace.entries.size() >= 2; }));
    EXPECT_EQ(trace.entries, (std::vector<std::string>{"open", "close"}));
}

TEST_F(HttpSockTest, BadAddressesAndLineBreaksAreRefusedAtOnce)
{
    // Listens only to prove that no refused address leads to a connection: accepted() must still
    // be 0 at the end.
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.ReadToEnd();
                       }});
    std::string base = "http://127.0.0.1:" + std::to_string(peer.port());
    std::string wsBase = "ws://127.0.0.1:" + std::to_string(peer.port());
    struct Case
    {
        std::function<void(HttpPush&, WebSocket&)> connect;
        std::string error;
    };
    // A line break in the address or subprotocol would start a header line of its own in the
    // request, so Connect refuses it and quotes the text. Port 99999 is above 65535, the highest
    // there is.
    const Case cases[] = {
        {[&](HttpPush& p, WebSocket&) { p.Connect("ftp://h/"); }, std::string("error: ") + HttpPush::kSchemeError},
        {[&](HttpPush&, WebSocket& w) { w.Connect("http://h/"); }, std::string("error: ") + WebSocket::kSchemeError},
        {[&](HttpPush& p, WebSocket&) { p.Connect(base + "/a\r\nX-Evil: 1"); },
         "error: HTTP: the address holds a line break: \"" + base + "/a\r\nX-Evil: 1\""},
        {[&](HttpPush&, WebSocket& w) { w.Connect(wsBase + "/", {"chat\nX: y"}); },
         "error: HTTP: the subprotocol holds a line break: \"chat\nX: y\""},
        {[&](HttpPush& p, WebSocket&) { p.Connect("http://h:99999/"); },
         "error: HTTP: \"http://h:99999/\" is not an address with a known scheme and a host"},
    };
    for (const Case& c : cases)
    {
        HttpPush push;
        WebSocket socket;
        Trace trace;
        trace.Watch(push);
        trace.Watch(socket);
        c.connect(push, socket);
        // No frame has run since Connect, so the error must come from inside that call. The frames
        // after it show that no close or second error follows.
        EXPECT_EQ(trace.entries, std::vector<std::string>{c.error}) << "reported before any frame";
        RunFor(std::chrono::milliseconds(20));
        EXPECT_EQ(trace.entries.size(), 1u);
        EXPECT_EQ(push.readyState(), Sock::ReadyState::None);
        EXPECT_EQ(socket.readyState(), Sock::ReadyState::None);
    }
    EXPECT_EQ(peer.accepted(), 0);
}

TEST_F(HttpSockTest, WebSocketChecksTheStatusAndTheAcceptKey)
{
    std::vector<std::string> heads;
    // Builds a script for one connection. `status` and `rightKey` are copied into it because they
    // are gone when the script runs; `heads` outlives it and is held by reference.
    auto answer = [&](const std::string& status, bool rightKey)
    {
        return [&heads, status, rightKey](ScriptedPeer::Connection& c)
        {
            std::string head = c.ReadHead();
            heads.push_back(head);
            std::string key = rightKey ? WebSocket::AcceptFor(KeyOf(head)) : WebSocket::AcceptFor("other");
            // The last four bytes are a whole text frame, final with length 2, sent along with the
            // head so that the client can receive both in one read.
            c.Write("HTTP/1.1 " + status + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                    key + "\r\n\r\n\x81\x02hi");
            c.ReadToEnd();
        };
    };
    // Connections take these scripts in order, matching `errors` below: first a wrong accept key,
    // then a right key with status 200, so that only the status can fail it, and last a valid
    // handshake.
    ScriptedPeer peer(
        {answer("101 Switching Protocols", false), answer("200 OK", true), answer("101 Switching Protocols", true)});
    std::string address = "ws://127.0.0.1:" + std::to_string(peer.port()) + "/live";

    const std::vector<std::string> errors{
        "error: WebSocket: the server's Sec-WebSocket-Accept does not answer the key",
        "error: WebSocket: the server answered the handshake with status 200",
    };
    for (const std::string& error : errors)
    {
        WebSocket socket;
        Trace trace;
        trace.Watch(socket);
        socket.Connect(address);
        // "open" comes even when the handshake fails afterwards, so it tells nothing about the
        // handshake; handshaken() does.
        ASSERT_TRUE(RunUntil([&] { return trace.entries.size() >= 2; }));
        RunFor(std::chrono::milliseconds(20));
        EXPECT_EQ(trace.entries, (std::vector<std::string>{"open", error}));
        EXPECT_FALSE(socket.handshaken());
        EXPECT_FALSE(socket.connected());
    }

    WebSocket socket;
    Trace trace;
    trace.Watch(socket);
    socket.Connect(address, {"chat", "v2"});
    // A successful handshake adds no entry to the trace, so the wait has to ask the socket itself.
    ASSERT_TRUE(RunUntil([&] { return socket.handshaken(); }));
    RunFor(std::chrono::milliseconds(20));
    EXPECT_EQ(trace.entries, std::vector<std::string>{"open"}) << "frames after the handshake are ignored";
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[0].find("Sec-WebSocket-Protocol"), std::string::npos);
    EXPECT_NE(heads[2].find("\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + socket.key() +
                            "\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Protocol: chat,v2"),
              std::string::npos)
        << heads[2];
    // Base64 turns the 16 bytes that the protocol asks for into 24 characters.
    EXPECT_EQ(socket.key().size(), 24u);
    // The sample pair from the WebSocket standard. It pins AcceptFor independently, since the
    // scripts above use the same function for the server's side.
    EXPECT_EQ(WebSocket::AcceptFor("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST_F(HttpSockTest, AListenerMayDestroyThePushBetweenChunks)
{
    ScriptedPeer peer({[&](ScriptedPeer::Connection& c)
                       {
                           c.ReadHead();
                           // Three chunks in one write, so "b" and "c" may already be waiting when
                           // the handler for "a" destroys the push.
                           c.Write(
                               "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n1\r\nb\r\n1\r\nc\r\n");
                           c.ReadToEnd();
                       }});
    auto push = std::make_unique<HttpPush>();
    std::vector<std::string> got;
    push->onMessage = [&](const Sock::Message& message)
    {
        got.push_back(message.text());
        // Destroys the object that owns this handler, so it has to stay the last statement: the
        // captures may be gone after it.
        push.reset();
    };
    push->Connect("http://127.0.0.1:" + std::to_string(peer.port()) + "/");
    ASSERT_TRUE(RunUntil([&] { return !push; }));
    RunFor(std::chrono::milliseconds(20));
    EXPECT_EQ(got, std::vector<std::string>{"a"});
}

} // namespace

/*
 * Drives TcpSock against ScriptedPeer servers on the loopback interface and checks which events
 * arrive, in what order, and what state remains. Socket events are queued and reach the listeners
 * when frames run, so the tests step frames with RunUntil and RunFor, or hold them back to let
 * events pile up. Traced records the events of one socket. Peers are declared before the sockets:
 * locals die in reverse order, and a peer's destructor waits for a script that may be reading
 * until the client closes.
 */
#include "client/net/TcpSock.h"

#include "NetFixture.h"
#include "ScriptedPeer.h"

#include <memory>
#include <string>
#include <vector>

using Testing::ScriptedPeer;
using Velk::Sock;
using Velk::TcpSock;
using State = Velk::Sock::ReadyState;

namespace
{

/// A socket whose listeners write what happened into a trace, one entry an event.
struct Traced
{
    // Held by pointer so that a test can destroy the socket while the trace lives on. The
    // listeners below capture `this`, so a Traced has to stay where it was built.
    std::unique_ptr<TcpSock> sock = std::make_unique<TcpSock>();
    std::vector<std::string> trace;
    std::string received;

    Traced()
    {
        sock->onOpen = [this]
        {
            trace.emplace_back("open");
        };
        sock->onClose = [this]
        {
            trace.emplace_back("close");
        };
        sock->onError = [this](const std::string& text)
        {
            trace.push_back("error: " + text);
        };
        sock->onMessage = [this](const Sock::Message& message)
        {
            trace.emplace_back("message");
            // TCP keeps no message boundaries, so one write may arrive as several messages. Tests
            // compare this joined text and not the number of messages.
            received += message.text();
        };
    }
    bool Has(const std::string& entry) const { return std::find(trace.begin(), trace.end(), entry) != trace.end(); }
};

class TcpSockTest : public Testing::NetFixture
{
};

TEST_F(TcpSockTest, APeerThatClosesAfterDataDeliversTheDataFirst)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           // The script ends after the write and Serve then closes the connection,
                           // which is the close the client sees.
                           c.Write("hello");
                       }});
    Traced t;
    // No look at the state right after Connect: the I/O thread may already have met the peer's close.
    t.sock->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return t.Has("close"); }));
    // Just the ends of the trace are fixed, since the data between them may come in one message or
    // several.
    EXPECT_EQ(t.trace.front(), "open");
    EXPECT_EQ(t.trace.back(), "close");
    EXPECT_EQ(t.received, "hello");
    EXPECT_EQ(t.sock->readyState(), State::Closed);
}

TEST_F(TcpSockTest, ARefusedConnectionGivesOneErrorAndStateNone)
{
    Traced t;
    t.sock->Connect("127.0.0.1", Testing::FreePort());
    ASSERT_TRUE(RunUntil([&] { return !t.trace.empty(); }));
    // Further frames give a second error or a stray close the chance to show up before the trace
    // is counted.
    RunFor(std::chrono::milliseconds(50));
    ASSERT_EQ(t.trace.size(), 1u);
    EXPECT_EQ(t.trace[0], "error: Connection refused");
    EXPECT_EQ(t.sock->readyState(), State::None);
}

TEST_F(TcpSockTest, BadHostsAndPortsAreErrorEvents)
{
    Traced t;
    // TCP ports end at 65535. The bad number has to come through onError, not as an exception from
    // Connect.
    t.sock->Connect("127.0.0.1", 70000);
    ASSERT_TRUE(RunUntil([&] { return !t.trace.empty(); }));
    EXPECT_EQ(t.trace[0], "error: port: 70000 is not a TCP port");
    // Clearing the trace makes the next wait depend on the second failure. The same socket is used
    // again, so a failed Connect must leave it usable.
    t.trace.clear();
    t.sock->Connect("no such host\r\n.invalid", 80);
    ASSERT_TRUE(RunUntil([&] { return !t.trace.empty(); }));
    // The text after the prefix is left open, because the wording of a failed name lookup differs
    // between systems.
    EXPECT_EQ(t.trace[0].rfind("error: ", 0), 0u);
    EXPECT_EQ(t.sock->readyState(), State::None);
}

TEST_F(TcpSockTest, CloseWithoutEventIsSilentAndSendsBeforeOpenAreDropped)
{
    std::string got;
    ScriptedPeer peer({[&](ScriptedPeer::Connection& c)
                       {
                           got = c.ReadToEnd();
                       }});
    Traced t;
    t.sock->Connect("127.0.0.1", peer.port());
    // Connect returns before the connection is open. This text has to be dropped and not kept for
    // later, which the comparison of `got` with "on time" shows.
    t.sock->Send("too early");
    ASSERT_TRUE(RunUntil([&] { return t.sock->connected(); }));
    t.sock->Send("on time");
    RunFor(std::chrono::milliseconds(50));
    t.sock->Close(false);
    EXPECT_FALSE(t.sock->connected());
    EXPECT_EQ(t.sock->readyState(), State::Closing);
    // The script fills `got` on the peer's thread, so it may be read once WaitFinished has
    // returned.
    ASSERT_TRUE(peer.WaitFinished(1));
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(got, "on time");
    EXPECT_EQ(t.trace, std::vector<std::string>{"open"});
    t.sock->Send("after close");
    t.sock->Close(true);
    RunFor(std::chrono::milliseconds(20));
    EXPECT_EQ(t.trace, std::vector<std::string>{"open"}) << "closing a closing socket does nothing";
}

TEST_F(TcpSockTest, LargeSendsArriveWholeInOrderAndNeverInterleave)
{
    std::string got;
    ScriptedPeer peer({[&](ScriptedPeer::Connection& c)
                       {
                           // 6 << 20 is 6291456 bytes, the sum of the 3, 2 and 1 MiB sent below,
                           // so the script finishes when the last expected byte is in.
                           got = c.ReadBytes(6 << 20);
                       }});
    Traced t;
    t.sock->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return t.sock->connected(); }));
    std::string a(3 << 20, 'a'), b(2 << 20, 'b'), c(1 << 20, 'c');
    // Marks the start of each 4096-byte block with a digit that cycles from 0 to 9; at i = 8192 it
    // is '2'. Blocks lost or swapped inside `a` would go unnoticed among identical letters.
    for (std::size_t i = 0; i < a.size(); i += 4096)
        a[i] = static_cast<char>('0' + (i / 4096) % 10);
    t.sock->Send(a);
    t.sock->Send(b);
    std::vector<std::uint8_t> bytes(c.begin(), c.end());
    // Ten leading bytes that must not be sent: the offset of 10 in the next call has to skip them.
    bytes.insert(bytes.begin(), 10, 'x');
    t.sock->Send(bytes, 10, static_cast<int>(c.size()));
    // Both of these ranges lie outside the vector, one starting before it and one ending ten bytes
    // past it. Neither call may throw.
    t.sock->Send(bytes, -1, 5);
    t.sock->Send(bytes, 10, static_cast<int>(bytes.size()));
    ASSERT_TRUE(peer.WaitFinished(1, std::chrono::seconds(20)));
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(got == a + b + c) << "got " << got.size() << " bytes";
}

TEST_F(TcpSockTest, CloseDropsAnOpenThatIsStillQueued)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.ReadToEnd();
                       }});
    Traced t;
    t.sock->Connect("127.0.0.1", peer.port());
    // No frame runs, so the Open event waits in the queue while the peer accepts.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (peer.accepted() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // accepted() reports the peer's side; the pause gives the client's I/O thread time to queue
    // its own Open.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    t.sock->Close(true);
    ASSERT_TRUE(RunUntil([&] { return t.Has("close"); }));
    RunFor(std::chrono::milliseconds(30));
    // The Open was queued first, yet Close must discard it: a listener must not hear of an opening
    // after the socket was closed.
    EXPECT_EQ(t.trace, std::vector<std::string>{"close"});
    EXPECT_EQ(t.sock->readyState(), State::Closed);
}

TEST_F(TcpSockTest, AConnectRightAfterACloseDropsTheQueuedClose)
{
    // The peer serves one connection at a time, so the second may wait in the listen backlog until
    // the first ReadToEnd returns. The kernel completes its handshake regardless, so the client
    // still gets its open.
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.ReadToEnd();
                       }});
    Traced t;
    t.sock->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return t.sock->connected(); }));
    t.sock->Close(true);
    // No frame runs between Close and Connect, so the close event of the first connection is still
    // queued when the second begins.
    t.sock->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return t.trace.size() >= 2; }));
    RunFor(std::chrono::milliseconds(30));
    EXPECT_EQ(t.trace, (std::vector<std::string>{"open", "open"})) << "the first connection's close is stale";
    EXPECT_TRUE(t.sock->connected());
}

TEST_F(TcpSockTest, AResetFromThePeerClosesTheSocket)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.Write("x");
                           // A reset may discard data the client has not read yet, so the pause
                           // lets "x" get through first. Whether an error event comes before the
                           // close is left open.
                           std::this_thread::sleep_for(std::chrono::milliseconds(30));
                           c.Reset();
                       }});
    Traced t;
    t.sock->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return t.Has("close"); }));
    EXPECT_EQ(t.received, "x");
    EXPECT_EQ(t.sock->readyState(), State::Closed);
}

TEST_F(TcpSockTest, ReconnectingFromAListenerLeavesTheOldConnectionBehind)
{
    ScriptedPeer first({[](ScriptedPeer::Connection& c)
                        {
                            for (int i = 0; i < 50; ++i)
                                c.Write("old");
                            c.ReadToEnd();
                        }});
    ScriptedPeer second({[](ScriptedPeer::Connection& c)
                         {
                             c.Write("new");
                             c.ReadToEnd();
                         }});
    Traced t;
    int opens = 0;
    t.sock->onOpen = [&]
    {
        t.trace.emplace_back("open");
        // Reconnects from inside the listener of the first open, while the old connection's data
        // is already queued behind it. Those messages belong to a connection that has been
        // replaced and must not reach onMessage.
        if (++opens == 1)
            t.sock->Connect("127.0.0.1", second.port());
    };
    t.sock->onMessage = [&](const Sock::Message& message)
    {
        t.received += message.text();
    };
    // Wait for the old peer's data to be queued before the first frame handles the Open.
    t.sock->Connect("127.0.0.1", first.port());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(RunUntil([&] { return t.received.find("new") != std::string::npos; }));
    EXPECT_EQ(t.received, "new") << "nothing of the old connection arrives";
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(t.sock->connected());
}

TEST_F(TcpSockTest, ASocketMayBeDestroyedFromItsListenerOrWithIoInFlight)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.Write("a");
                           std::this_thread::sleep_for(std::chrono::milliseconds(5));
                           c.Write("b");
                           c.ReadToEnd();
                       }});
    int messages = 0;
    {
        Traced t;
        t.sock->onMessage = [&](const Sock::Message&)
        {
            // Counting comes before the reset because the listener was stored in the socket, and
            // its captures may not be touched once the socket is gone.
            ++messages;
            t.sock.reset();
        };
        t.sock->Connect("127.0.0.1", peer.port());
        ASSERT_TRUE(RunUntil([&] { return !t.sock; }));
        RunFor(std::chrono::milliseconds(50));
    }
    // The peer sends "b" too, but with the socket destroyed it must not be delivered.
    EXPECT_EQ(messages, 1);

    for (int i = 0; i < 20; ++i)
    {
        auto sock = std::make_unique<TcpSock>();
        sock->Connect("127.0.0.1", peer.port());
        // Even rounds destroy the socket while it may still be connecting, odd rounds with a 1 MiB
        // send under way. The wait's result is ignored, as a round that has not connected in time
        // is still a valid case.
        if (i % 2)
        {
            RunUntil([&] { return sock->connected(); }, std::chrono::milliseconds(500));
            sock->Send(std::string(1 << 20, 'z'));
        }
        sock.reset();
        // Runs a frame after the socket is gone, so that events left over from it are met.
        player.Step();
    }
    RunFor(std::chrono::milliseconds(50));
}

TEST_F(TcpSockTest, ClosingFromAListenerStopsTheRestOfTheBatch)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           for (int i = 0; i < 20; ++i)
                               c.Write("m");
                           c.ReadToEnd();
                       }});
    Traced t;
    t.sock->onMessage = [&](const Sock::Message&)
    {
        t.trace.emplace_back("message");
        // Closes on the first message. Later ones may already be queued, and the trace must still
        // hold a single message followed by the close.
        t.sock->Close(true);
    };
    t.sock->Connect("127.0.0.1", peer.port());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(RunUntil([&] { return t.Has("close"); }));
    RunFor(std::chrono::milliseconds(30));
    EXPECT_EQ(t.trace, (std::vector<std::string>{"open", "message", "close"}));
}

TEST_F(TcpSockTest, ASocketLeftOpenAtThePlayersEndIsTornDownWithIt)
{
    ScriptedPeer peer({[](ScriptedPeer::Connection& c)
                       {
                           c.ReadToEnd();
                       }});
    auto survivor = std::make_unique<TcpSock>();
    survivor->Connect("127.0.0.1", peer.port());
    ASSERT_TRUE(RunUntil([&] { return survivor->connected(); }));
    survivor->Send("pending");
    // The fixture's player ends after this test body; the socket goes first, with its I/O still running.
}

} // namespace

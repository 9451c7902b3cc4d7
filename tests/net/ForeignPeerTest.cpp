/*
 * Runs the push stream and the WebSocket client against real servers started as child processes on
 * loopback ports. A generated nginx configuration serves one file with and without a known length,
 * over plain and encrypted connections, and websocketd answers the handshake. The fixture's event
 * loop has to be run for the client's callbacks to arrive; these collect messages and errors,
 * which the tests then compare.
 */
#include "NetFixture.h"
#include "PeerProcess.h"
#include "ScriptedPeer.h"
#include "client/net/HttpPush.h"
#include "client/net/WebSocket.h"

#include <cstdlib>
#include <fstream>
#include <memory>

using Testing::PeerProcess;
using Velk::HttpPush;
using Velk::Sock;
using Velk::WebSocket;

namespace
{

// The word "one" occurs once, so the filtered answer differs from this text in that word alone,
// which tells the two locations apart.
constexpr const char* kBody = "the server list, line one\nline two\n";

/// nginx on three free loopback ports: plain HTTP, HTTPS with a certificate from the test authority, and HTTPS
/// with a certificate that nobody trusts. "/length" answers with a Content-Length, "/chunked" (the same file run
/// through a text filter, which drops the length) with a chunked body. OpenSSL's SSL_CERT_FILE makes the test
/// authority the only trusted one.
class ForeignPeerTest : public Testing::NetFixture
{
protected:
    // Prepares certificates, the served file and the configuration before nginx starts, since its
    // configuration names those paths.
    void StartNginx()
    {
        std::string nginx = PeerProcess::Find("nginx");
        if (nginx.empty())
            GTEST_SKIP() << "nginx is not installed";
        certificates = std::make_unique<Testing::TestCertificates>(folder.path);
        ASSERT_TRUE(certificates->made) << "the openssl tool could not make test certificates";
        // The last argument replaces a value that is already set. This happens before the tests
        // open a connection.
        setenv("SSL_CERT_FILE", certificates->authority.c_str(), 1);
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is served.
        std::ofstream(folder.path / "body.txt") << kBody;
        std::filesystem::create_directories(folder.path / "logs");
        std::string root = folder.path.string();
        std::ofstream config(folder.path / "nginx.conf");
        // With both switches off, nginx stays in the foreground as a single process, so the
        // process started here is the server itself. The pid file and error log go into the test's
        // folder.
        config << "daemon off; master_process off; pid " << root << "/nginx.pid; error_log " << root
               << "/logs/error.log;\nevents {}\nhttp {\n access_log off;\n";
        // By default these paths lie under nginx's installation settings; pointing them at the
        // test's folder avoids needing rights or folders elsewhere.
        for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            config << " " << temp << "_temp_path " << root << "/tmp;\n";
        // Written into each of the three server blocks, so the same two paths exist on each port.
        auto locations = [&]
        {
            config << "  location /length { alias " << root << "/body.txt; }\n"
                   << "  location /chunked { alias " << root
                   << "/body.txt; sub_filter 'one' 'ONE'; sub_filter_once off; sub_filter_types *; }\n";
        };
        config << " server { listen 127.0.0.1:" << httpPort << ";\n";
        locations();
        config << " }\n server { listen 127.0.0.1:" << httpsPort << " ssl; ssl_certificate "
               << certificates->serverCertificate << "; ssl_certificate_key " << certificates->serverKey << ";\n";
        locations();
        // The third server differs from the second in its port and its certificate pair, so a
        // refusal there comes from the certificate.
        config << " }\n server { listen 127.0.0.1:" << strangerPort << " ssl; ssl_certificate "
               << certificates->strangerCertificate << "; ssl_certificate_key " << certificates->strangerKey << ";\n";
        locations();
        config << " }\n}\n";
        // nginx reads the file as soon as it starts, so buffered text has to be on disk first.
        config.close();
        server = std::make_unique<PeerProcess>(std::vector<std::string>{nginx, "-p", root, "-c", root + "/nginx.conf"},
                                               strangerPort, folder.path / "nginx.log");
        ASSERT_TRUE(server->started()) << "nginx did not start; see " << folder.path / "nginx.log";
    }

    /// Connects a push stream and runs until its first message or error.
    std::vector<std::string> Push(const std::string& address)
    {
        // Declared before the push object, so it outlives the callbacks that refer to it.
        std::vector<std::string> trace;
        HttpPush push;
        push.onMessage = [&](const Sock::Message& message)
        {
            trace.push_back("message: " + message.text());
        };
        push.onError = [&](const std::string& text)
        {
            trace.push_back("error: " + text);
        };
        push.Connect(address);
        // The result is not checked: if nothing arrives, the trace stays empty and the caller's
        // comparison fails.
        RunUntil([&] { return !trace.empty(); });
        // The extra time lets an unwanted second event show up, because callers expect exactly one
        // entry.
        RunFor(std::chrono::milliseconds(30));
        return trace;
    }

    // googletest builds a new fixture for each test, so each picks its own ports before the
    // configuration is written.
    int httpPort = Testing::FreePort();
    int httpsPort = Testing::FreePort();
    int strangerPort = Testing::FreePort();
    std::unique_ptr<Testing::TestCertificates> certificates;
    // Members are destroyed in reverse order, so the server object goes before the certificates,
    // and the folder in the base class goes after both.
    std::unique_ptr<PeerProcess> server;
};

TEST_F(ForeignPeerTest, PushReadsLengthAndChunkedAnswersOverHttpAndHttps)
{
    StartNginx();
    std::string changed = "the server list, line ONE\nline two\n";
    struct Case
    {
        std::string address;
        std::string expected;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(httpPort) + "/length", kBody},
        {"http://127.0.0.1:" + std::to_string(httpPort) + "/chunked", changed},
        {"https://localhost:" + std::to_string(httpsPort) + "/length", kBody},
        {"https://localhost:" + std::to_string(httpsPort) + "/chunked?x=1", changed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Push(c.address), std::vector<std::string>{"message: " + c.expected}) << c.address;
    EXPECT_FALSE(log.Of(Engine::LogKind::Log).empty()) << "the head lines are logged";
}

// Two separate reasons lead to the same error: a certificate from an untrusted issuer, and a
// trusted one used for an address it does not cover.
TEST_F(ForeignPeerTest, ABadCertificateIsAnErrorEvent)
{
    StartNginx();
    const std::string addresses[] = {
        "https://localhost:" + std::to_string(strangerPort) + "/length",
        "https://127.0.0.1:" + std::to_string(httpsPort) + "/length",
    };
    for (const std::string& address : addresses)
    {
        std::vector<std::string> trace = Push(address);
        // Stops the test before the first entry is read from an empty trace.
        ASSERT_EQ(trace.size(), 1u) << address;
        EXPECT_NE(trace[0].find("error: certificate verify failed"), std::string::npos) << trace[0];
    }
}

TEST_F(ForeignPeerTest, AWebSocketServerAcceptsTheHandshake)
{
    std::string websocketd = PeerProcess::Find("websocketd");
    if (websocketd.empty())
        GTEST_SKIP() << "websocketd is not installed";
    int port = Testing::FreePort();
    // websocketd runs a program for each connection, here cat; no message is sent, since only the
    // handshake is tested.
    PeerProcess websocketServer({websocketd, "--port=" + std::to_string(port), "--address=127.0.0.1", "/bin/cat"}, port,
                                folder.path / "websocketd.log");
    ASSERT_TRUE(websocketServer.started()) << "websocketd did not start";

    // One round offers no subprotocol and one offers two; both have to connect.
    for (const std::vector<std::string>& protocols : {std::vector<std::string>{}, {"chat", "superchat"}})
    {
        WebSocket socket;
        std::vector<std::string> errors;
        int opens = 0;
        socket.onOpen = [&]
        {
            ++opens;
        };
        socket.onError = [&](const std::string& text)
        {
            errors.push_back(text);
        };
        socket.Connect("ws://127.0.0.1:" + std::to_string(port) + "/", protocols);
        // Waiting for errors too ends the loop early on a refused handshake.
        ASSERT_TRUE(RunUntil([&] { return socket.handshaken() || !errors.empty(); }));
        // The message after the check is evaluated only on failure, when the list holds at least
        // one entry, so front() is valid.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(opens, 1);
        EXPECT_EQ(socket.statusCode(), 101);
        EXPECT_TRUE(socket.connected());
        socket.Close(false);
    }
}

} // namespace

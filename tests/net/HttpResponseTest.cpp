/*
 * Feeds hand-written HTTP responses straight into the push stream, without a socket, and compares
 * the messages and errors that come out. Cutting the same response at different places shows that
 * parsing does not depend on how the network splits it. The remaining tests cover the pieces
 * around that parser: header collections, line reading and address parsing.
 */
#include "NetFixture.h"
#include "client/net/HttpPush.h"
#include "client/net/InternalExtensionMethod.h"
#include "client/net/Uri.h"

#include <string>
#include <vector>

using Velk::ByteStream;
using Velk::HttpHeaders;
using Velk::HttpPush;
using Velk::InternalExtensionMethod;
using Velk::Sock;
using Velk::Uri;

namespace
{

/// A push stream fed with response bytes directly, as if each slice were one received block.
class FedPush : public HttpPush
{
public:
    std::vector<std::string> trace;

    // The callbacks hold a pointer to this object, so it has to stay where it was built. Messages
    // and errors share one trace, which also records their order.
    FedPush()
    {
        onMessage = [this](const Sock::Message& message)
        {
            trace.push_back("message: " + message.text());
        };
        onError = [this](const std::string& text)
        {
            trace.push_back("error: " + text);
        };
    }

    void Feed(const std::string& bytes) { OnDataReceived(std::vector<std::uint8_t>(bytes.begin(), bytes.end())); }
};

// The header value is a list in mixed case: "chunked" has to be found as one item of it, whatever
// its case.
const std::string kChunkedHead = "HTTP/1.1 200 OK\r\nServer: test\r\nTransfer-Encoding: gzip, CHUNKED\r\n\r\n";
// Sizes are hexadecimal, and what follows a semicolon on the size line is ignored. The chunk of
// size 0 ends the response, so the "zzz" chunk after it must not become a message.
const std::string kChunkedBody = "5\r\nhello\r\n6;name=value\r\n world\r\n0\r\n\r\n3\r\nzzz\r\n";
// The second entry has two spaces because the chunk itself begins with one.
const std::vector<std::string> kChunkedMessages{"message: hello", "message:  world"};

class HttpResponseTest : public Testing::NetFixture
{
};

TEST_F(HttpResponseTest, AChunkedResponseSplitAnywhereGivesOneMessageAChunk)
{
    const std::string response = kChunkedHead + kChunkedBody;
    // Includes both ends, where one of the two slices is empty and must do no harm.
    for (std::size_t split = 0; split <= response.size(); ++split)
    {
        FedPush push;
        push.Feed(response.substr(0, split));
        push.Feed(response.substr(split));
        EXPECT_EQ(push.trace, kChunkedMessages) << "split at " << split;
        EXPECT_EQ(push.statusCode(), 200);
    }
    // One byte at a time puts a cut at every place at once, also between a carriage return and its
    // line feed.
    FedPush bytewise;
    for (char c : response)
        bytewise.Feed(std::string(1, c));
    EXPECT_EQ(bytewise.trace, kChunkedMessages);
}

TEST_F(HttpResponseTest, AContentLengthBodyIsOneMessage)
{
    // The length 11 covers "hello world"; the bytes after it are left out. Unlike chunks, a body
    // split over two blocks still gives a single message.
    const std::string response = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello worldtrailing";
    for (std::size_t split = 0; split <= response.size(); ++split)
    {
        FedPush push;
        push.Feed(response.substr(0, split));
        push.Feed(response.substr(split));
        EXPECT_EQ(push.trace, std::vector<std::string>{"message: hello world"}) << "split at " << split;
    }
}

TEST_F(HttpResponseTest, TheHeadIsParsedIntoHeaders)
{
    FedPush push;
    // Lines whose names differ only in case are joined with a comma after their values are
    // trimmed, giving "a,b". A line without a colon is kept as a name with a placeholder value.
    push.Feed("HTTP/1.1 206 Partial\r\nX-One:  a \r\nx-one: b\r\nLonely\r\nSet-Cookie: session=secret\r\n"
              "WWW-Authenticate: Basic realm=hidden-realm\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(push.statusCode(), 206);
    const HttpHeaders& headers = push.responseHeaders();
    ASSERT_NE(headers.Find("X-ONE"), nullptr);
    EXPECT_EQ(*headers.Find("X-ONE"), "a,b");
    EXPECT_EQ(*headers.Find("lonely"), "(empty)");
    EXPECT_TRUE(push.trace.empty()) << "an empty body brings no block, so no message";

    // The log keeps the lines' own spacing, unlike the parsed headers, but replaces the values of
    // sensitive ones.
    std::string logged;
    for (const std::string& line : log.Of(Engine::LogKind::Log))
        logged += line + "\n";
    EXPECT_NE(logged.find("HTTP/1.1 206 Partial"), std::string::npos);
    EXPECT_NE(logged.find("X-One:  a"), std::string::npos);
    EXPECT_NE(logged.find("Set-Cookie: (hidden)"), std::string::npos);
    EXPECT_EQ(logged.find("secret"), std::string::npos) << "cookie values stay out of the log";
    EXPECT_EQ(logged.find("hidden-realm"), std::string::npos) << "authentication values stay out of the log";
}

TEST_F(HttpResponseTest, BrokenResponsesAreReportedOnceAndNothingIsParsedAfter)
{
    const std::string ok = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Case
    {
        std::string response;
        std::string error;
    };
    // Sizes have to be unsigned and in range: hexadecimal 100000000 is 4294967296, one more than
    // 32 bits can hold. ";x" leaves nothing before the semicolon. The cases with 70000 characters
    // have no line end, so a limit of 65536 bytes has to stop the buffering.
    const Case cases[] = {
        {ok + "-5\r\nhello\r\n", "error: HTTP: the chunk size \"-5\" is not a size"},
        {ok + "zz\r\nhello\r\n", "error: HTTP: the chunk size \"zz\" is not a size"},
        {ok + ";x\r\nhello\r\n", "error: HTTP: the chunk size \"\" is not a size"},
        {ok + "100000000\r\n", "error: HTTP: the chunk size \"100000000\" is not a size"},
        {ok + std::string(70000, '1'), "error: HTTP: a chunk size line runs past 65536 bytes"},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", "error: HTTP: the Content-Length \"-1\" is not a size"},
        {"HTTP/1.1 200 OK\r\nContent-Length: ten\r\n\r\n", "error: HTTP: the Content-Length \"ten\" is not a size"},
        {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\nbody", std::string("error: ") + HttpPush::kNoLengthError},
        {"HTTP/1.1 OK\r\n\r\n", "error: HTTP: the status line \"HTTP/1.1 OK\" has no status code"},
        {"HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a'),
         "error: HTTP: the response head runs past 65536 bytes without its end"},
    };
    for (const Case& c : cases)
    {
        FedPush push;
        push.Feed(c.response);
        // The stream has to stay stopped after the error: neither a well-formed chunk nor a
        // complete new response may add to the trace.
        push.Feed("5\r\nhello\r\n0\r\n\r\n");
        push.Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx");
        // Cuts the label to 60 characters, because some responses are about 70000 long.
        EXPECT_EQ(push.trace, std::vector<std::string>{c.error}) << c.response.substr(0, 60);
    }
}

TEST_F(HttpResponseTest, HeaderCollectionsAndLines)
{
    HttpHeaders headers;
    headers.Add("Accept", "a");
    headers.Add("Connection", "Upgrade");
    headers.Add("accept", "b");
    // A repeated name keeps the place and spelling of its first use, so "Accept" comes before
    // "Connection". The text ends with the empty line that closes a head.
    EXPECT_EQ(headers.ToText(), "Accept: a,b\r\nConnection: Upgrade\r\n\r\n");
    headers.Add("Transfer-Encoding", "gzip , Chunked");
    EXPECT_TRUE(InternalExtensionMethod::Contains(headers, "transfer-encoding", "chunked"));
    EXPECT_TRUE(InternalExtensionMethod::Contains(headers, "Accept", "B"));
    // Values are compared item by item after splitting at commas and trimming, without regard to
    // case. "B" therefore matches an item of "a,b", while "a,b" as a whole matches none.
    EXPECT_FALSE(InternalExtensionMethod::Contains(headers, "Accept", "a,b"));
    EXPECT_FALSE(InternalExtensionMethod::Contains(headers, "Missing", "x"));
    EXPECT_TRUE(InternalExtensionMethod::Contains(headers, "CONNECTION"));

    ByteStream stream;
    // Both line endings are accepted. An empty line gives an empty text, which marks the end of a
    // head, while an unfinished line gives no value, so the caller can wait for more bytes.
    stream.WriteUTFBytes("one\r\n\r\ntwo\nthr");
    EXPECT_EQ(InternalExtensionMethod::ReadLine(stream), "one");
    EXPECT_EQ(InternalExtensionMethod::ReadLine(stream), "");
    EXPECT_EQ(InternalExtensionMethod::ReadLine(stream), "two");
    EXPECT_EQ(InternalExtensionMethod::ReadLine(stream), std::nullopt);
    EXPECT_EQ(stream.bytesAvailable(), 3) << "a partial line stays buffered";
}

TEST_F(HttpResponseTest, AddressesParseWithTheirSchemesDefaultPorts)
{
    struct Case
    {
        const char* text;
        const char* host;
        int port;
        const char* pathAndQuery;
    };
    // User name and fragment are dropped, brackets around an IPv6 host are removed, and a missing
    // path becomes "/", even before a query. In the last case the space, quotes, bar and non-ASCII
    // bytes are escaped, but the existing %41 is kept as it is.
    const Case cases[] = {
        {"https://h/p?q=1", "h", 443, "/p?q=1"},
        {"http://h", "h", 80, "/"},
        {"ws://h:9000?x#frag", "h", 9000, "/?x"},
        {"WSS://user@h/a/b#c", "h", 443, "/a/b"},
        {"http://[::1]:81/", "::1", 81, "/"},
        {"http://h/a b/\xC3\xA9?q=\"x\"&r=%41|", "h", 80, "/a%20b/%C3%A9?q=%22x%22&r=%41%7C"},
    };
    for (const Case& c : cases)
    {
        std::optional<Uri> uri = Uri::Parse(c.text);
        // Ends the test on a failed parse, because the lines below read through the optional.
        ASSERT_TRUE(uri) << c.text;
        EXPECT_EQ(uri->host, c.host) << c.text;
        EXPECT_EQ(uri->EffectivePort(), c.port) << c.text;
        EXPECT_EQ(uri->pathAndQuery, c.pathAndQuery) << c.text;
    }
    // Refused are a missing scheme or host, and a port that is empty, not a number or above 65535.
    for (const char* bad : {"h/p", "http://", "http://h:", "http://h:70000/", "http://h:x/", "://h"})
        EXPECT_FALSE(Uri::Parse(bad)) << bad;
}

} // namespace

/*
 * Downloads from a local HttpPeer and checks the result for answers, redirects, refused
 * connections and time-outs. Failures come back as a result with ok false and an error text, not
 * as exceptions. Redirects are followed to http addresses, while file and ftp are refused both as
 * a redirect target and as the address asked for.
 */
#include "device/HttpDownload.h"

#include "device/HttpPeer.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using Engine::HttpDownload;

TEST(HttpDownloadTest, FetchesHttpAndFollowsRedirectsOnlyToHttp)
{
    HttpPeer peer({{"/notice", HttpPeer::Response("200 OK", "今日は休み")},
                   {"/gone", HttpPeer::Response("404 Not Found", "no such page")},
                   {"/moved", HttpPeer::Response("302 Found", "", "Location: /notice\r\n")},
                   {"/to-ftp", HttpPeer::Response("302 Found", "", "Location: ftp://127.0.0.1/notice\r\n")},
                   {"/to-file", HttpPeer::Response("301 Moved", "", "Location: file:///etc/hostname\r\n")}});
    struct Case
    {
        std::string url;
        bool ok;
        const char* body;
    };
    const Case cases[] = {
        {peer.Url("/notice"), true, "今日は休み"},
        {peer.Url("/moved"), true, "今日は休み"},
        {peer.Url("/gone"), false, ""},
        {peer.Url("/to-ftp"), false, ""},
        {peer.Url("/to-file"), false, ""},
        {"file:///etc/hostname", false, ""},
        {"ftp://127.0.0.1:" + std::to_string(peer.port()) + "/notice", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const HttpDownload::Result result = HttpDownload::Get(c.url, 5.0);
        EXPECT_EQ(result.ok, c.ok) << result.error;
        // The 404 answer has a body, but a failed download gives back an empty one.
        EXPECT_EQ(result.body, c.body);
        EXPECT_EQ(result.error.empty(), c.ok);
    }
    EXPECT_NE(HttpDownload::Get(peer.Url("/gone"), 5.0).error.find("404"), std::string::npos);
}

TEST(HttpDownloadTest, AClosedPortFailsAtOnceAndASilentServerAfterTheTimeOut)
{
    const auto refused = HttpDownload::Get("http://127.0.0.1:" + std::to_string(HttpPeer::ClosedPort()) + "/", 5.0);
    EXPECT_FALSE(refused.ok);
    // The first letter is left out so that "Connect" and "connect" both match; "imed out" below
    // does the same.
    EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;

    // With no responses at all, the peer accepts the connection and stays silent.
    HttpPeer silent({});
    const auto started = std::chrono::steady_clock::now();
    const auto timedOut = HttpDownload::Get(silent.Url("/anything"), 0.3);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(timedOut.ok);
    EXPECT_NE(timedOut.error.find("imed out"), std::string::npos) << timedOut.error;
    // The lower bound is 50 ms under the 300 ms time-out, to allow for timer inaccuracy.
    EXPECT_GE(waited, std::chrono::milliseconds(250)) << "the caller waited for the time-out";
    EXPECT_LT(waited, std::chrono::seconds(5));
}

} // namespace
} // namespace Testing

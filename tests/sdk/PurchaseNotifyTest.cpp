/*
 * Checks the form post that reports a purchase, from the call in C++ or Lua to the bytes a
 * loopback server receives and the line logged for its answer. The transfer moves on while frames
 * run, so the tests alternate frames with short sleeps until the outcome is in the log. Each
 * exchange needs a LoopbackServer of its own, as one server answers one request. Other tests stop
 * a notification early, leave it unstarted or drive it as a Lua coroutine, and the last one checks
 * the encoding alone.
 */
#include "LoopbackServer.h"
#include "client/ClientFixture.h"
#include "client/app/VelkHelper.h"
#include "client/sdk/FormPost.h"
#include "client/sdk/VelkSDK.h"

#include <curl/curl.h>
#include <map>
#include <regex>
#include <string>

namespace Testing
{
namespace
{
using Velk::External::FormPost;

/// The fields of a form-encoded body, decoded.
std::map<std::string, std::string> Fields(const std::string& body)
{
    // Expects name=value pairs; if a name occurs twice, the last value wins. An empty body gives
    // one entry with an empty name.
    std::map<std::string, std::string> fields;
    CURL* easy = curl_easy_init();
    std::size_t start = 0;
    while (start <= body.size())
    {
        // The last pair has no "&" behind it, so npos is cut down to the body size; `start` then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        const auto decode = [easy](const std::string& text)
        {
            int length = 0;
            char* plain = curl_easy_unescape(easy, text.data(), static_cast<int>(text.size()), &length);
            // Built with the reported length, so a decoded NUL byte doesn't cut the value short.
            // The buffer belongs to curl and is released with curl_free.
            std::string result(plain, static_cast<std::size_t>(length));
            curl_free(plain);
            return result;
        };
        fields[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
        start = end + 1;
    }
    curl_easy_cleanup(easy);
    return fields;
}

class PurchaseNotifyTest : public ClientFixture
{
protected:
    /// Runs frames until the notification has logged its outcome, or two seconds of real waiting have passed.
    void AwaitOutcome(const std::string& fragment)
    {
        // 400 rounds of 5 ms make the two seconds. Running out of time is not reported here, so
        // callers check the log or the request afterwards.
        for (int i = 0; i < 400 && !Logged(fragment); ++i)
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Searches all messages since the log was last cleared, which is why tests that loop clear it
    // after each round.
    bool Logged(const std::string& fragment) const
    {
        for (const std::string& message : log.Messages())
            if (message.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PurchaseNotifyTest, AScriptsPurchasePostsTheFormToTheServerAndLogsItsAnswer)
{
    LoopbackServer server(200, "{\"ok\":1}");
    StartScripts();
    Lua("Velk.External.VelkSDK.Purchase('http://127.0.0.1:" + std::to_string(server.port()) +
        "/dev/notify', 42, 'u7', 'Ann & Bo', 3, 600, 12345)");
    AwaitOutcome("PurchaseNotify Complete:");
    EXPECT_TRUE(Logged("Log: PurchaseNotify Complete:{\"ok\":1}"));

    // Can be read now because the server stores the request before it sends the answer that was
    // just logged.
    const std::string request = server.Request();
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /dev/notify?_a=C_platform_notifyVouchMsg&v=1.0 HTTP/1.1");
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    // The amount of 12345 is sent as 123.45, a hundredth of the argument, while the 600 goes out
    // unchanged as golds. Blanks are written as %20, not as a plus sign.
    EXPECT_EQ(body.substr(0, body.find("&orderid=")), "uid=42&uname=Ann%20%26%20Bo&amount=123.45&balance=0&golds=600");
    auto fields = Fields(body);
    EXPECT_EQ(fields["api_token"], "velk");
    EXPECT_EQ(fields["isDev"], "1");
    EXPECT_TRUE(std::regex_match(fields["vtime"], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << fields["vtime"];
    // The order id depends on the clock, so it is taken from the request, checked to begin with
    // the current Unix time give or take the run time of the test, and reused in the expected ext
    // below.
    const std::string orderId = fields["orderid"];
    const long long seconds = std::stoll(orderId);
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_LE(now - seconds, 5);
    // The outer object's ext member is itself JSON text, hence the doubled escaping. Its
    // partnersorderid joins the arguments 'u7' and 3 with the order id.
    EXPECT_EQ(fields["ext"], "{\"ext\":\"{\\\"partnersorderid\\\":\\\"u7_3_" + orderId + "\\\",\\\"cid\\\":101}\"}");
}

TEST_F(PurchaseNotifyTest, AmountsAreWrittenInTheirShortestDecimalForm)
{
    struct Case
    {
        int amount;
        const char* text;
    };
    // Hundredths without trailing zeros: 1250 becomes 12.5 and 600 becomes 6, with no decimal
    // point.
    for (const Case c :
         {Case{600, "6"}, Case{1250, "12.5"}, Case{12345, "123.45"}, Case{1, "0.01"}, Case{0, "0"}, Case{-250, "-2.5"}})
    {
        SCOPED_TRACE(c.amount);
        LoopbackServer server(200, "fine");
        // The address has no scheme here, and the post must still arrive.
        Velk::External::VelkSDK::Purchase("127.0.0.1:" + std::to_string(server.port()), 1, "u", "n", 0, 0, c.amount);
        AwaitOutcome("PurchaseNotify Complete:fine");
        EXPECT_EQ(Fields(server.Request().substr(server.Request().find("\r\n\r\n") + 4))["amount"], c.text);
        // Otherwise the next round would find this round's line and read its own server's request
        // too early.
        log.Clear();
    }
}

TEST_F(PurchaseNotifyTest, FailuresReachOnlyTheErrorLog)
{
    struct Case
    {
        int status;
        bool listening;
        const char* scheme;
        // Only the common beginning is given where the rest would come from the failed transfer.
        // For the HTTP errors the text after the status is the body "broke", not the reason phrase
        // the server sends.
        const char* logged;
    };
    const Case cases[] = {
        {500, true, "http://", "PurchaseNotify error:HTTP/1.1 500 broke"},
        {404, true, "http://", "PurchaseNotify error:HTTP/1.1 404 broke"},
        {200, false, "http://", "PurchaseNotify error:"},
        {200, true, "https://", "PurchaseNotify error:"},
        {200, true, "ftp://", "PurchaseNotify error:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.scheme) + " " + std::to_string(c.status));
        // Used when no server is started; the case relies on nothing answering at this port.
        int port = 9;
        // Built in place through emplace, since the server can't be copied, and destroyed at the
        // end of each round.
        std::optional<LoopbackServer> server;
        if (c.listening)
            port = server.emplace(c.status, "broke").port();
        log.Expect(c.logged);
        Velk::External::VelkSDK::Purchase(c.scheme + std::string("127.0.0.1:") + std::to_string(port), 1, "u", "n", 0,
                                          0, 100);
        AwaitOutcome("PurchaseNotify error:");
        EXPECT_FALSE(Logged("PurchaseNotify Complete"));
        log.Clear();
    }
}

TEST_F(PurchaseNotifyTest, ARoutineStoppedBeforeTheAnswerEndsWithoutALog)
{
    LoopbackServer server(200, "late");
    const Engine::RoutineId id = VelkHelper::StartRoutine(Velk::External::VelkSDK::PurchaseNotify(
        "http://127.0.0.1:" + std::to_string(server.port()), 1, "u", "n", 0, 0, 100));
    // One frame lets the routine begin before it is stopped. The 20 rounds of 5 ms below then give
    // a late answer time to show up in the log.
    Frame();
    VelkHelper::StopRoutine(id);
    for (int i = 0; i < 20; ++i)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(Logged("PurchaseNotify"));
    // A routine made and never started sends nothing.
    LoopbackServer idle(200, "never");
    {
        Engine::Routine unstarted = Velk::External::VelkSDK::PurchaseNotify(
            "http://127.0.0.1:" + std::to_string(idle.port()), 1, "u", "n", 0, 0, 100);
    }
    Frames(3);
    EXPECT_EQ(idle.Request(), "");
}

TEST_F(PurchaseNotifyTest, ScriptsGetTheNotificationAsACoroutineThatRunsOnlyWhenStarted)
{
    LoopbackServer server(200, "noted");
    LoopbackServer dropped(200, "never");
    StartScripts();
    // Builds a Lua expression, not a statement, so that the coroutine can be assigned to a global.
    const auto call = [](const LoopbackServer& to)
    {
        return "Velk.External.VelkSDK.PurchaseNotify('http://127.0.0.1:" + std::to_string(to.port()) +
               "/n', 7, 'u', 'n', 1, 2, 300)";
    };
    Lua("pending = " + call(server) + "; unwanted = " + call(dropped));
    EXPECT_EQ(Eval("type(pending)"), "thread");
    EXPECT_EQ(Eval("coroutine.status(pending)"), "suspended");
    // Frames alone must not move a coroutine that nobody has started.
    Frames(3);
    EXPECT_EQ(server.Request(), "");

    // Dropped unstarted, it never posts; started, it posts, logs and ends.
    Lua("unwanted = nil; collectgarbage(); VelkHelper.StartRoutine(pending)");
    AwaitOutcome("PurchaseNotify Complete:noted");
    EXPECT_TRUE(Logged("PurchaseNotify Complete:noted"));
    EXPECT_NE(server.Request().find("POST /n?_a=C_platform_notifyVouchMsg&v=1.0"), std::string::npos);
    EXPECT_EQ(dropped.Request(), "");
    // The line is logged before the routine returns, so it gets one more frame to end.
    Frame();
    EXPECT_EQ(Eval("coroutine.status(pending)"), "dead");

    // Resumed by hand it works the same way, one step per resume.
    LoopbackServer manual(200, "by hand");
    Lua("byHand = " + call(manual));
    // Gives up after 400 resumes. The assert turns an error inside the coroutine into a test
    // failure, as resume itself would only return false.
    for (int i = 0; i < 400 && Eval("coroutine.status(byHand)") != "dead"; ++i)
    {
        Lua("assert(coroutine.resume(byHand))");
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Logged("PurchaseNotify Complete:by hand"));
}

TEST_F(PurchaseNotifyTest, FormsAreEncodedFieldByField)
{
    // Letters, digits and "-", "_", "." and "~" stay as they are, and other bytes become %XX one
    // at a time, so the two UTF-8 bytes of "ü" give %C3%BC. Field order is kept, and an empty name
    // still gets its "=".
    EXPECT_EQ(FormPost::Encode({{"a b", "c&d=e"}, {"", "\xc3\xbc"}, {"plain", "A-z_0.9~"}}),
              "a%20b=c%26d%3De&=%C3%BC&plain=A-z_0.9~");
    EXPECT_EQ(FormPost::Encode({}), "");
}

} // namespace
} // namespace Testing

/*
 * Feeds JSON reply texts to VelkSDKReceiver and checks which VelkSDK delegates run, in what order
 * and with which arguments. Handlers append one line per call to a shared vector, so comparing
 * that vector checks order, count and arguments at once. The table-driven tests push many replies
 * or values through the same path and recognise a failed read by the type name of the
 * Engine::Failure it throws. Handlers are reached through static accessors, so each test sets its
 * own before it sends a reply.
 */
#include "client/net/JSON.h"
#include "client/sdk/VelkSDK.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "support/PlayerFixture.h"

#include <functional>
#include <sstream>

namespace Testing
{
namespace
{
using Velk::External::VelkSDK;
using Velk::External::VelkSDKReceiver;

class ReceiverTest : public PlayerFixture
{
protected:
    // One line per handler call, in call order. The handlers write here through a captured `this`
    // or reference, so they may run only while the fixture lives.
    std::vector<std::string> seen;

    // Records only the first of the four texts, which the receiver fills from `tksso`; the other
    // three are accepted to fit the delegate's signature and dropped.
    VelkSDK::LoginSuccessDelegate Success(const std::string& who)
    {
        return [this, who](const std::string& sso, const std::string&, const std::string&, const std::string&)
        {
            seen.push_back(who + " success " + sso);
        };
    }
    VelkSDK::ErrorDelegate Error(const std::string& who)
    {
        return [this, who](int code, const std::string& message)
        {
            seen.push_back(who + " error " + std::to_string(code) + " " + message);
        };
    }
    static void Reply(const std::string& json) { VelkSDKReceiver::OnMessageReceived(json); }
};

TEST_F(ReceiverTest, OneReplyAnswersEveryPendingRequestOnceAfterThePermanentHandler)
{
    VelkSDK::onLoginSuccess().Set(Success("permanent"));
    VelkSDK::onLoginError().Set(Error("permanent"));
    VelkSDK::Login(Success("first"), Error("first"));
    VelkSDK::Login(Success("second"), Error("second"));
    // An empty success delegate is allowed: the success reply passes over it, yet it still uses up
    // this request, so "only-error" is missing when the error reply comes later.
    VelkSDK::Login(VelkSDK::LoginSuccessDelegate(), Error("only-error"));
    Reply(R"({"op":"LoginSuccess","tksso":"A","tkperson":"p","userName":"u","userId":1})");
    // No request is pending any more, so only the permanent error handler answers. The code
    // arrives as text and is converted to the int 1001.
    Reply(R"({"op":"LoginError","retCode":"1001","retMsg":"late"})");
    EXPECT_EQ(seen, (std::vector<std::string>{"permanent success A", "first success A", "second success A",
                                              "permanent error 1001 late"}));
    // The requests' own delegates are gone after the reply; the one left is the handler given to
    // Set.
    EXPECT_EQ(VelkSDK::onLoginSuccess().Count(), 1u);
}

TEST_F(ReceiverTest, AnErrorReplyRemovesTheWholePurchaseGroup)
{
    // The delegates go by position: the sixth, seventh and eighth are purchase complete, error and
    // success, and the empty ones fill the places of events this test does not use.
    VelkSDK::AddDelegates(
        {}, {}, {}, {}, {}, [&](const std::string& id) { seen.push_back("complete " + id); },
        [&](int code, const std::string&, const std::string& id)
        { seen.push_back("error " + std::to_string(code) + " " + id); },
        [&](float money) { seen.push_back("success " + std::to_string(money)); }, {}, {}, {});
    // The code 2.5 lies halfway between two ints and goes to the even one, hence "error 2 o1".
    Reply(R"({"op":"PurchaseError","retCode":2.5,"retMsg":"no","partnersOrderId":"o1"})");
    // The error reply has already taken the success delegate with it, so this reply adds nothing
    // to `seen`.
    Reply(R"({"op":"PurchaseSuccess","money":"6.5"})");
    EXPECT_EQ(seen, (std::vector<std::string>{"error 2 o1"}));
    EXPECT_TRUE(VelkSDK::onPurchaseSuccess().Empty());
    EXPECT_TRUE(VelkSDK::onPurchaseComplete().Empty());
}

TEST_F(ReceiverTest, ServerListsInEveryShape)
{
    struct Case
    {
        std::string serverList;
        std::vector<std::string> names;
    };
    // The port is a number here but is expected as the text "7001", and `inited` is the upper-case
    // text "TRUE" but is expected as true.
    const std::string item = R"({"id":"1","productId":"p","regionId":"r","runningStatus":"1","onlineStatus":"1",)"
                             R"("activitiesStatus":"0","serverName":"NAME","serverHost":"h","serverPort":7001,)"
                             R"("serverDate":"d","serverStatus":"1","serverUrl":"","serverSort":"1",)"
                             R"("initedtime":"","unionServerId":"1","inited":"TRUE"})";
    auto named = [&](const char* name)
    {
        std::string text = item;
        // The search is case-sensitive, so it passes over the key `serverName` and hits the
        // placeholder value, whose four characters are replaced.
        text.replace(text.find("NAME"), 4, name);
        return text;
    };
    // An empty list, a missing `servers` member, broken JSON and a top-level list all yield no
    // names. In the last row the 5 between two servers is skipped and the order "a", "b" is kept.
    const Case cases[] = {
        {R"({"servers":[]})", {}},
        {R"({"other":[1]})", {}},
        {"not json at all {", {}},
        {"[1,2]", {}},
        {"{\"servers\":[" + named("a") + ",5," + named("b") + "]}", {"a", "b"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> names;
        // Set again for each case, because the handler captures this round's `names` by reference
        // and that vector ends with the round.
        VelkSDK::onGetServerList().Set(
            [&](const std::vector<VelkSDK::Server>& list)
            {
                for (const auto& server : list)
                {
                    names.push_back(server.serverName);
                    EXPECT_TRUE(server.inited);
                    EXPECT_EQ(server.serverPort, "7001");
                }
            });
        VelkSDKReceiver::ParseServerList(c.serverList);
        EXPECT_EQ(names, c.names) << c.serverList;
    }
}

TEST_F(ReceiverTest, BadRepliesAreIgnoredOrStopWithAFailureAndTheNextOneIsHandled)
{
    // Starts as true so that the check after the loop can show that a reply in the table cleared
    // it.
    VelkSDK::m_LoggedOut() = true;
    VelkSDK::onLoginError().Set(Error("e"));
    VelkSDK::onReceiveUnhandledMessage().Set(
        [&](const std::string& op, const Velk::JsonValue& data)
        { seen.push_back("other " + op + " " + std::to_string(data.Table().Count())); });
    struct Case
    {
        std::string reply;
        std::string failure; // empty: ignored without a failure
    };
    // Text that is not a JSON object is ignored, while an object without a usable `op` fails. For
    // LoginError the members are read before the handler runs, so a bad `retCode` or a missing
    // `retMsg` leaves nothing in `seen`. The code 3000000000 is above the int limit of 2147483647.
    const Case cases[] = {
        {"", ""},
        {"not json", ""},
        {"[1]", ""},
        {"42", ""},
        {R"({"retCode":1})", "NullReferenceException"},
        {R"({"op":null})", "NullReferenceException"},
        {R"({"op":"LoginError","retCode":"x","retMsg":"m"})", "FormatException"},
        {R"({"op":"LoginError","retCode":true,"retMsg":"m"})", "InvalidCastException"},
        {R"({"op":"LoginError","retCode":3000000000,"retMsg":"m"})", "OverflowException"},
        {R"({"op":"LoginError","retCode":1})", "NullReferenceException"},
        {R"({"op":"LoginSuccess","tksso":"a"})", ""},
        {R"({"op":"GetServerList"})", ""}, // nobody listens, so the missing list is never read
    };
    for (const Case& c : cases)
    {
        try
        {
            Reply(c.reply);
            // Reached only when nothing was thrown, so a row that names a failure fails here; a
            // throw from a row without one fails in the catch block.
            EXPECT_EQ(c.failure, "") << c.reply;
        }
        catch (const Engine::Failure& failure)
        {
            EXPECT_EQ(failure.TypeName(), c.failure) << c.reply;
        }
    }
    EXPECT_FALSE(VelkSDK::m_LoggedOut());
    // An absent `retCode` reads as 0, unlike an absent `retMsg`, which fails.
    Reply(R"({"op":"LoginError","retMsg":"fine"})");
    Reply(R"({"op":"ShareToQQ","shareRet":0})");
    Reply(R"({"op":"SMSPayCancel"})");
    // The count of 2 for ShareToQQ includes `op` itself, so the handler gets the whole reply.
    // SMSPayCancel leaves no line, so it does not count as unhandled.
    EXPECT_EQ(seen, (std::vector<std::string>{"e error 0 fine", "other ShareToQQ 2"}));
}

/// Members read as int or float: numbers by value (to the nearest int, a half to the even one), numeric texts
/// (with or without a plus sign), absent as 0; anything else fails.
TEST_F(ReceiverTest, MemberConversions)
{
    EXPECT_EQ(VelkSDKReceiver::TextOf(Velk::JsonValue(true)), "True");
    EXPECT_EQ(VelkSDKReceiver::TextOf(Velk::JsonValue(12)), "12");
    EXPECT_EQ(VelkSDKReceiver::TextOf(Velk::JsonValue(12.5f)), "12.5");
    struct Case
    {
        Velk::JsonValue value;
        // Both expectations hold either the number as a stream prints it or the type name of the
        // failure.
        const char* asInt;
        const char* asFloat;
    };
    // Streams print six significant digits, so 2 to the power 40, 1099511627776, shows as
    // 1.09951e+12. The text "-1e39" is no int at all but a valid number too large for a float,
    // hence two different failures; "1e-60" is too small for a float and becomes 0.
    const Case cases[] = {
        {Velk::JsonValue(2.5), "2", "2.5"},
        {Velk::JsonValue(3.5), "4", "3.5"},
        {Velk::JsonValue(-2.5f), "-2", "-2.5"},
        {Velk::JsonValue(std::int64_t{1} << 40), "OverflowException", "1.09951e+12"},
        {Velk::JsonValue("-17"), "-17", "-17"},
        {Velk::JsonValue("+6"), "6", "6"},
        {Velk::JsonValue("6.5"), "FormatException", "6.5"},
        {Velk::JsonValue("99999999999"), "OverflowException", "1e+11"},
        {Velk::JsonValue("six"), "FormatException", "FormatException"},
        {Velk::JsonValue(""), "FormatException", "FormatException"},
        {Velk::JsonValue("+"), "FormatException", "FormatException"},
        {Velk::JsonValue("+-5"), "FormatException", "FormatException"},
        {Velk::JsonValue(1e300), "OverflowException", "OverflowException"},
        {Velk::JsonValue("-1e39"), "FormatException", "OverflowException"},
        {Velk::JsonValue("1e-60"), "FormatException", "0"},
        {Velk::JsonValue(true), "InvalidCastException", "InvalidCastException"},
        {Velk::JsonValue(nullptr), "0", "0"},
    };
    // Reduces a read to one text, so a single comparison covers both a value and a failure. Both
    // returns must have the same type, since the lambda's return type is deduced.
    const auto outcome = [](auto read)
    {
        try
        {
            std::ostringstream text;
            text << read();
            return text.str();
        }
        catch (const Engine::Failure& failure)
        {
            return failure.TypeName();
        }
    };
    for (const Case& c : cases)
    {
        const std::string shown = Velk::JSON::Stringify(c.value);
        EXPECT_EQ(outcome([&] { return VelkSDKReceiver::IntOf(&c.value, "n"); }), c.asInt) << shown;
        EXPECT_EQ(outcome([&] { return VelkSDKReceiver::FloatOf(&c.value, "n"); }), c.asFloat) << shown;
    }
    // A null pointer stands for an absent member and reads as 0, just as a JSON null does in the
    // table.
    EXPECT_EQ(VelkSDKReceiver::IntOf(nullptr, "n"), 0);
    EXPECT_EQ(VelkSDKReceiver::FloatOf(nullptr, "n"), 0.0f);
}

} // namespace
} // namespace Testing

/*
 * Turns the JSON replies sent from Java into calls on the callbacks of VelkSDK. OnJavaMessage
 * passes a text to OnMessageReceived, which parses it, reads "op" and leaves Dispatch to read the
 * members and invoke the matching callback. A server list is JSON inside a member, so
 * ParseServerList runs the parser a second time. IntOf and FloatOf throw on a value they cannot
 * convert, which leaves the callback uninvoked. Nothing is kept here between replies; the one flag
 * changed, m_LoggedOut, belongs to VelkSDK.
 */
#include "client/sdk/VelkSDKReceiver.h"

#include "base/Failure.h"
#include "client/net/JSON.h"
#include "client/sdk/VelkSDK.h"
#include "scene/SceneObject.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Velk::External
{
namespace
{
/// The parsed text, or nothing when it is not JSON at all (the reader raised).
JsonValue ParseOrNull(const std::string& text)
{
    // Only Engine::Failure counts as bad JSON; other exceptions pass through. The null result
    // reads the same as the JSON text "null", and AsTable refuses both.
    try
    {
        return JSON::Parse(text);
    }
    catch (const Engine::Failure&)
    {
        return nullptr;
    }
}

const JsonTable* AsTable(const JsonValue& value)
{
    // The pointer borrows the table held by the value, so the JsonValue has to stay alive while
    // the table is used.
    return value.Is<Engine::Ref<JsonTable>>() ? &value.Table() : nullptr;
}

/// A member read as text: absent or null stops the reply.
std::string Text(const JsonTable& reply, const char* name)
{
    const JsonValue* value = reply.Find(name);
    if (!value || value->IsNull())
        throw Engine::NullReferenceFailure(std::string("SDK reply has no value for \"") + name + "\"");
    return VelkSDKReceiver::TextOf(*value);
}

// Integers beyond 2^53 may lose their last digits in a double, which does not disturb IntOf, whose
// limits lie far below. A bool is arithmetic in C++ and has to be excluded by name; it yields NaN
// like the other non-numbers.
double NumberOf(const JsonValue& value)
{
    return std::visit(
        [](const auto& held) -> double
        {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
                return static_cast<double>(held);
            else
                return std::numeric_limits<double>::quiet_NaN();
        },
        value.data());
}

// Asked before NumberOf, so that its NaN is not taken for a value. A bool is not listed, so true
// in an integer member ends in InvalidCastFailure instead of 1.
bool IsNumber(const JsonValue& value)
{
    return value.Is<std::int32_t>() || value.Is<std::int64_t>() || value.Is<std::uint64_t>() || value.Is<float>() ||
           value.Is<double>();
}

/// Where the digits of a numeric text start: past one plus sign, which the number reader does not take itself.
/// A sign after it ("+-5") is left in place so that the reader refuses it.
const char* UnsignedStart(const std::string& text)
{
    // "+5" is read from the 5. A lone "+" fails the size test and is refused by the reader, as is
    // "++5", whose second sign remains.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        return text.data() + 1;
    return text.data();
}

/// A number as a float; one beyond the float's range stops the reply rather than turning into an infinity.
float InFloatRange(long double number, const std::string& name)
{
    // Compared before the cast, because converting a value outside the float range is undefined.
    // 1e39 throws here, while 1e-50 passes and becomes 0.
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw Engine::OverflowFailure("SDK reply \"" + name + "\" is outside the float range");
    return static_cast<float>(number);
}

/// A numeric text that a float cannot hold: too small a value goes to the nearest float (zero at the end), too
/// large a value is an overflow. The wider reader tells the two apart.
float NearFloat(const char* begin, const char* end, const std::string& name)
{
    // "1e-50" is out of range for the float reader but fits here, so it goes on to the cast.
    // "1e39" fits too and is then stopped by InFloatRange.
    long double number = 0;
    if (std::from_chars(begin, end, number).ec != std::errc())
        throw Engine::OverflowFailure("SDK reply \"" + name + "\" is outside the float range");
    return InFloatRange(number, name);
}

/// "inited": a boolean as it is, a number non-zero, the text "true" or "false" in any case; absent is false.
bool Flag(const JsonTable& item)
{
    const JsonValue* value = item.Find("inited");
    if (!value || value->IsNull())
        return false;
    if (value->Is<bool>())
        return value->As<bool>();
    if (IsNumber(*value))
        return NumberOf(*value) != 0;
    // Text follows another rule than numbers: the number 1 is true, but the text "1" matches
    // neither word and throws.
    std::string text = VelkSDKReceiver::TextOf(*value);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "false")
        return text == "true";
    throw Engine::FormatFailure("server \"inited\" is neither true nor false: " + text);
}

// Only "inited" may be missing. The other members go through Text, so one that is absent or null
// throws and ends the whole list, not just this entry. A numeric port of 8080 is stored as "8080".
VelkSDK::Server ServerOf(const JsonTable& item)
{
    VelkSDK::Server server;
    server.id = Text(item, "id");
    server.productId = Text(item, "productId");
    server.regionId = Text(item, "regionId");
    server.runningStatus = Text(item, "runningStatus");
    server.onlineStatus = Text(item, "onlineStatus");
    server.activitiesStatus = Text(item, "activitiesStatus");
    server.serverName = Text(item, "serverName");
    server.serverHost = Text(item, "serverHost");
    server.serverPort = Text(item, "serverPort");
    server.serverDate = Text(item, "serverDate");
    server.serverStatus = Text(item, "serverStatus");
    server.serverUrl = Text(item, "serverUrl");
    server.serverSort = Text(item, "serverSort");
    server.initedtime = Text(item, "initedtime");
    server.unionServerId = Text(item, "unionServerId");
    server.inited = Flag(item);
    return server;
}

// `reply` is the table inside `whole`; an op that matches no branch is handed on with the full
// value. Where a callback takes members, they are read only when it has a listener, so a reply
// with missing members raises no failure if nobody listens.
void Dispatch(const std::string& op, const JsonTable& reply, const JsonValue& whole)
{
    if (op == "LoginSuccess")
    {
        // Cleared ahead of the member reads, so the state changes even when no listener is set or
        // a member is missing, and a listener already sees it as false.
        VelkSDK::m_LoggedOut() = false;
        if (!VelkSDK::onLoginSuccess().Empty())
            VelkSDK::onLoginSuccess().Invoke(Text(reply, "tksso"), Text(reply, "tkperson"), Text(reply, "userName"),
                                             Text(reply, "userId"));
    }
    else if (op == "LoginError")
    {
        if (!VelkSDK::onLoginError().Empty())
            VelkSDK::onLoginError().Invoke(VelkSDKReceiver::IntOf(reply.Find("retCode"), "retCode"),
                                           Text(reply, "retMsg"));
    }
    else if (op == "PurchaseComplete")
    {
        if (!VelkSDK::onPurchaseComplete().Empty())
            VelkSDK::onPurchaseComplete().Invoke(Text(reply, "partnersOrderId"));
    }
    else if (op == "PurchaseSuccess")
    {
        if (!VelkSDK::onPurchaseSuccess().Empty())
            VelkSDK::onPurchaseSuccess().Invoke(VelkSDKReceiver::FloatOf(reply.Find("money"), "money"));
    }
    else if (op == "PurchaseError")
    {
        if (!VelkSDK::onPurchaseError().Empty())
        {
            // Read into locals because C++ leaves the order of argument evaluation open. A
            // malformed retCode is thus noticed before a missing retMsg, and that before a missing
            // partnersOrderId.
            const int code = VelkSDKReceiver::IntOf(reply.Find("retCode"), "retCode");
            const std::string message = Text(reply, "retMsg");
            VelkSDK::onPurchaseError().Invoke(code, message, Text(reply, "partnersOrderId"));
        }
    }
    else if (op == "SMSPaySuccess")
    {
        if (!VelkSDK::onSMSPaySuccess().Empty())
        {
            const std::string itemCode = Text(reply, "itemCode");
            VelkSDK::onSMSPaySuccess().Invoke(itemCode, Text(reply, "channel"));
        }
    }
    else if (op == "SMSPayError")
    {
        if (!VelkSDK::onSMSPayError().Empty())
        {
            const int code = VelkSDKReceiver::IntOf(reply.Find("retCode"), "retCode");
            VelkSDK::onSMSPayError().Invoke(code, Text(reply, "retMsg"));
        }
    }
    else if (op == "SMSPayCancel")
        VelkSDK::onSMSPayCancel().Invoke();
    else if (op == "InitServer")
    {
        if (!VelkSDK::onInitServer().Empty())
            VelkSDK::onInitServer().Invoke(Text(reply, "serverId"));
    }
    else if (op == "GetServerList")
    {
        // Text lets both forms work: a string holding JSON is passed on as it is, and a nested
        // object is written back to JSON text and parsed again.
        if (!VelkSDK::onGetServerList().Empty())
            VelkSDKReceiver::ParseServerList(Text(reply, "serverList"));
    }
    else if (op == "CloseWebView")
        VelkSDK::onWebClose().Invoke();
    else if (op == "Logout")
        VelkSDK::onLogout().Invoke();
    else
        VelkSDK::onReceiveUnhandledMessage().Invoke(op, whole);
}
} // namespace

void VelkSDKReceiver::Start()
{
    sceneObject().DontDestroyOnLoad();
}

void VelkSDKReceiver::OnJavaMessage(const std::string& method, const std::string& text)
{
    if (method == "OnMessageReceived")
        OnMessageReceived(text);
}

void VelkSDKReceiver::OnMessageReceived(const std::string& message)
{
    const JsonValue parsed = ParseOrNull(message);
    const JsonTable* reply = AsTable(parsed);
    if (!reply)
        return;
    const std::string op = Text(*reply, "op");
    Dispatch(op, *reply, parsed);
}

void VelkSDKReceiver::ParseServerList(const std::string& serverList)
{
    std::vector<VelkSDK::Server> servers;
    const JsonValue parsed = ParseOrNull(serverList);
    if (const JsonTable* table = AsTable(parsed))
    {
        const JsonValue* list = table->Find("servers");
        if (list && list->Is<Engine::Ref<JsonList>>())
        {
            const JsonList& items = list->List();
            for (const auto& entry : items)
                if (const JsonTable* item = AsTable(entry))
                    servers.push_back(ServerOf(*item));
        }
    }
    // Reached with an empty list for bad JSON, a missing "servers" or one that is not a list, so
    // the listener still gets an answer. A throwing ServerOf skips it, and the entries gathered so
    // far are dropped.
    VelkSDK::onGetServerList().Invoke(servers);
}

std::string VelkSDKReceiver::TextOf(const JsonValue& value)
{
    return std::visit(
        [&](const auto& held) -> std::string
        {
            using T = std::decay_t<decltype(held)>;
            // The order of the branches matters: bool is also arithmetic and would otherwise reach
            // fmt, giving "true" instead of "True". Tables and lists fall to the last branch.
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_arithmetic_v<T>)
                return fmt::format("{}", held);
            else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, JsonUndefined>)
                return {};
            else
                return JSON::Stringify(value);
        },
        value.data());
}

int VelkSDKReceiver::IntOf(const JsonValue* value, const std::string& name)
{
    if (!value || value->IsNull())
        return 0;
    if (IsNumber(*value))
    {
        const double rounded = std::nearbyint(NumberOf(*value)); // the default rounding mode: half to even
        // Tested after rounding: 2147483647.4 becomes 2147483647 and passes, 2147483647.5 becomes
        // 2147483648 and throws. The negated form also catches NaN, for which both comparisons are
        // false.
        if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
            throw Engine::OverflowFailure("SDK reply \"" + name + "\" is outside the 32-bit range");
        return static_cast<int>(rounded);
    }
    if (value->Is<std::string>())
    {
        const auto& text = value->As<std::string>();
        int result = 0;
        const char* begin = UnsignedStart(text);
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), result);
        if (error == std::errc::result_out_of_range)
            throw Engine::OverflowFailure("SDK reply \"" + name + "\" is outside the 32-bit range");
        // The reader must have used the whole text: "12a" stops at the a and is refused, as is an
        // empty text. Text is not rounded, so "2.5" throws although the number 2.5 gives 2.
        if (error != std::errc() || end != text.data() + text.size() || begin == end)
            throw Engine::FormatFailure("SDK reply \"" + name + "\" is not an integer: " + text);
        return result;
    }
    throw Engine::InvalidCastFailure("SDK reply \"" + name + "\" is not a number");
}

float VelkSDKReceiver::FloatOf(const JsonValue* value, const std::string& name)
{
    if (!value || value->IsNull())
        return 0;
    if (IsNumber(*value))
    {
        return InFloatRange(NumberOf(*value), name);
    }
    if (value->Is<std::string>())
    {
        const auto& text = value->As<std::string>();
        float result = 0;
        const char* begin = UnsignedStart(text);
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), result);
        // The float reader reports numbers too large and too small alike, and NearFloat separates
        // them. The end is checked too, so "1e99x" is refused below as malformed instead of
        // counting as an overflow.
        if (error == std::errc::result_out_of_range && end == text.data() + text.size())
            return NearFloat(begin, end, name);
        if (error != std::errc() || end != text.data() + text.size() || begin == end)
            throw Engine::FormatFailure("SDK reply \"" + name + "\" is not a number: " + text);
        return result;
    }
    throw Engine::InvalidCastFailure("SDK reply \"" + name + "\" is not a number");
}

} // namespace Velk::External

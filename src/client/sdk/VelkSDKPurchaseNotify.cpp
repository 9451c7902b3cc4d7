#include "base/Log.h"
#include "client/app/VelkHelper.h"
#include "client/net/JSON.h"
#include "client/sdk/FormPost.h"
#include "client/sdk/SdkSettings.h"
#include "client/sdk/VelkSDK.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace Velk::External
{
namespace
{
/// The shortest plain decimal that reads back as the same float: 6, 12.5, 123.45.
std::string Decimal(float value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string LocalTime(std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, length);
}

/// The member "ext": an object whose one member holds the order's own JSON object written as a string.
std::string Extension(const std::string& uid, int voucherId, const std::string& orderId)
{
    const std::string inner = "{" + JSON::Stringify("partnersorderid") + ":" +
                              JSON::Stringify(uid + "_" + std::to_string(voucherId) + "_" + orderId) + "," +
                              JSON::Stringify("cid") + ":" + JSON::Stringify(std::int32_t{101}) + "}";
    return "{" + JSON::Stringify("ext") + ":" + JSON::Stringify(inner) + "}";
}

FormPost::Fields NotificationForm(std::uint32_t accountid, const std::string& uid, const std::string& uname,
                                  int voucherId, int golds, int amount)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const std::string orderId =
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    return {
        {"uid", std::to_string(accountid)},
        {"uname", uname},
        {"amount", Decimal(static_cast<float>(amount) / 100.0f)},
        {"balance", "0"},
        {"golds", std::to_string(golds)},
        {"orderid", orderId},
        {"api_token", kNotifyToken},
        {"isDev", "1"},
        {"vtime", LocalTime(seconds)},
        {"ext", Extension(uid, voucherId, orderId)},
    };
}
} // namespace

void VelkSDK::Purchase(const std::string& host, std::uint32_t accountid, const std::string& uid,
                       const std::string& uname, int voucherId, int golds, int amount)
{
    VelkHelper::StartRoutine(PurchaseNotify(host, accountid, uid, uname, voucherId, golds, amount));
}

Engine::Routine VelkSDK::PurchaseNotify(std::string host, std::uint32_t accountid, std::string uid, std::string uname,
                                        int voucherId, int golds, int amount)
{
    auto request = std::make_unique<FormPost>(host + "?_a=C_platform_notifyVouchMsg&v=1.0",
                                              NotificationForm(accountid, uid, uname, voucherId, golds, amount));
    do
        co_await Engine::NextFrame();
    while (!request->Poll());
    if (request->error().empty())
        Engine::Log::Info("PurchaseNotify Complete:" + request->text());
    else
        Engine::Log::Error("PurchaseNotify error:" + request->error());
}

} // namespace Velk::External

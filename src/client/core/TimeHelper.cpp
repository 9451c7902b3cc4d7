/*
 * Keeps server time by remembering one pair of readings, the device's and the server's, taken at
 * the last sync. The present time is the server reading plus what the device clock has advanced
 * since. All other values are derived from that time as ticks since 1970, and each call reads the
 * clock anew, so parts fetched by separate calls may come from different moments.
 */
#include "client/core/TimeHelper.h"

#include "base/Failure.h"
#include "base/Services.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Velk
{
namespace
{
using Ticks = DeviceClock::Ticks;

// One tick is 100 nanoseconds, and a day comes to 864,000,000,000 ticks. The divisions below hold
// only while `DeviceClock::Ticks` counts in this unit.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// The seconds from 1970 to 0001-01-01 and to the end of 9999, the span a synced time may lie in.
constexpr double kEarliestSeconds = -62135596800.0;
constexpr double kLatestSeconds = 253402300800.0;

struct TimeHelperState
{
    Engine::Ref<DeviceClock> device = DeviceClock::System();
    bool synced = false;
    TimeHelper::UtcTime localTimeAtSync{};
    TimeHelper::UtcTime remoteTimeAtSync{};
};

TimeHelperState& State()
{
    return Engine::Service<TimeHelperState>();
}

std::int64_t TicksSinceEpoch()
{
    return TimeHelper::now().time_since_epoch().count();
}

// The time of day counts forward from midnight also before 1970.
std::int64_t TicksOfDay()
{
    const std::int64_t ticks = TicksSinceEpoch() % kTicksPerDay;
    // The remainder takes the sign of the dividend: one tick before 1970 gives -1, which becomes
    // 863,999,999,999, the last tick of the day.
    return ticks < 0 ? ticks + kTicksPerDay : ticks;
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    // Plain division rounds towards zero. For -15,000,000 ticks by 10,000,000 it gives -1, and the
    // correction makes it -2.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}
} // namespace

void TimeHelper::Sync(double serverSeconds)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    // Throwing before the state is touched keeps an earlier sync intact.
    if (!(serverSeconds >= kEarliestSeconds && serverSeconds < kLatestSeconds))
        throw Engine::ArgumentOutOfRangeFailure(
            fmt::format("TimeHelper.Sync: {} seconds lie outside the years 1 to 9999", serverSeconds));
    auto& state = State();
    state.synced = true;
    state.localTimeAtSync = state.device->Now();
    const auto milliseconds = std::chrono::milliseconds(std::llround(serverSeconds * 1000.0));
    state.remoteTimeAtSync = UtcTime(std::chrono::duration_cast<Ticks>(milliseconds));
}

TimeHelper::UtcTime TimeHelper::now()
{
    auto& state = State();
    const UtcTime device = state.device->Now();
    if (!state.synced)
        return device;
    // If the device read 100 s and the server 500 s at the sync, a device reading of 130 s gives
    // 530 s.
    return state.remoteTimeAtSync + (device - state.localTimeAtSync);
}

int TimeHelper::timestamp()
{
    const std::int64_t seconds = FloorDivide(TicksSinceEpoch(), kTicksPerSecond);
    if (seconds > std::numeric_limits<int>::max() || seconds < std::numeric_limits<int>::min())
        throw Engine::OverflowFailure(
            fmt::format("TimeHelper.timestamp: {} seconds since 1970 do not fit a 32-bit int", seconds));
    return static_cast<int>(seconds);
}

double TimeHelper::totalSeconds()
{
    // Converts before dividing, so the fraction of the unit is kept.
    return static_cast<double>(TicksSinceEpoch()) / static_cast<double>(kTicksPerSecond);
}

double TimeHelper::totalMinutes()
{
    return static_cast<double>(TicksSinceEpoch()) / static_cast<double>(kTicksPerMinute);
}

double TimeHelper::totalHours()
{
    return static_cast<double>(TicksSinceEpoch()) / static_cast<double>(kTicksPerHour);
}

double TimeHelper::totalMilliseconds()
{
    return static_cast<double>(TicksSinceEpoch()) / static_cast<double>(kTicksPerMillisecond);
}

int TimeHelper::hours()
{
    return static_cast<int>(TicksOfDay() / kTicksPerHour);
}

int TimeHelper::minutes()
{
    // At 13:45 the day has run 825 minutes, and 825 % 60 leaves 45.
    return static_cast<int>(TicksOfDay() / kTicksPerMinute % 60);
}

int TimeHelper::seconds()
{
    return static_cast<int>(TicksOfDay() / kTicksPerSecond % 60);
}

int TimeHelper::milliseconds()
{
    return static_cast<int>(TicksOfDay() / kTicksPerMillisecond % 1000);
}

void TimeHelper::SetDeviceClock(Engine::Ref<DeviceClock> clock)
{
    if (!clock)
        throw Engine::ArgumentFailure("TimeHelper.SetDeviceClock: the clock is null");
    // The readings of an earlier sync stay as taken from the former clock, so set the clock before
    // calling `Sync`, or sync again afterwards.
    State().device = std::move(clock);
}

} // namespace Velk

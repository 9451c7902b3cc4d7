#pragma once

#include "base/Ref.h"
#include "client/core/DeviceClock.h"

namespace Velk
{

/// The server clock, in UTC. `Sync` takes the server's seconds since 1970-01-01 00:00:00 UTC; from then on `now` is
/// that time plus the device time that has passed since, and before any sync it is the device's own UTC time.
/// The other properties measure `now` from 1970: the totals in their unit, `hours` to `milliseconds` as the time of
/// the UTC day (0-23, 0-59, 0-59, 0-999). The state belongs to the running player. Main thread only.
class TimeHelper
{
public:
    using UtcTime = DeviceClock::UtcTime;

    /// The server's time; the fraction is kept to the millisecond. Seconds outside the years 1 to 9999 (or not a
    /// number) are an argument-out-of-range failure.
    static void Sync(double serverSeconds);

    static UtcTime now();
    /// The whole seconds since 1970; an overflow failure from 2038-01-19 03:14:08 UTC on, where they no longer
    /// fit a 32-bit int.
    static int timestamp();
    static double totalSeconds();
    static double totalMinutes();
    static double totalHours();
    static double totalMilliseconds();
    static int hours();
    static int minutes();
    static int seconds();
    static int milliseconds();

    /// The clock that stands for the device's; the system clock unless set.
    static void SetDeviceClock(Engine::Ref<DeviceClock> clock);
};

} // namespace Velk

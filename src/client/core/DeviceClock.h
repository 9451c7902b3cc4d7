#pragma once

#include "base/Ref.h"

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Velk
{

/// The device's wall clock in UTC, to the 100-nanosecond tick; `TimeHelper` measures the server time with it.
/// The default reads the system clock; tests set a clock of their own.
class DeviceClock
{
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    /// A UTC time counted from 1970-01-01 00:00:00.
    using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    virtual ~DeviceClock() = default;
    virtual UtcTime Now() const = 0;

    static Engine::Ref<DeviceClock> System();
};

} // namespace Velk

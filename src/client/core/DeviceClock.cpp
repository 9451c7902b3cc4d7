/*
 * Reads the system clock, rounded down to whole 100-nanosecond ticks, and hands it out behind the
 * shared clock interface.
 */
#include "client/core/DeviceClock.h"

namespace Velk
{
namespace
{
class SystemDeviceClock final : public DeviceClock
{
public:
    UtcTime Now() const override { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }
};
} // namespace

Engine::Ref<DeviceClock> DeviceClock::System()
{
    return Engine::MakeRef<SystemDeviceClock>();
}

} // namespace Velk

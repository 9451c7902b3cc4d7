/*
 * Hands out a clock object without state of its own, which asks the engine for the time at every
 * call.
 */
#include "client/core/FrameClock.h"

#include "scene/Time.h"

namespace Velk
{
namespace
{
class EngineFrameClock final : public FrameClock
{
public:
    float GameTime() const override { return Engine::Time::time(); }
    float RealTime() const override { return Engine::Time::realtimeSinceStartup(); }
};
} // namespace

Engine::Ref<FrameClock> FrameClock::OfPlayer()
{
    return Engine::MakeRef<EngineFrameClock>();
}

} // namespace Velk

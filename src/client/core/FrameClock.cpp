#include "client/core/FrameClock.h"

#include <chrono>

namespace Velk
{
namespace
{
class SteadyFrameClock final : public FrameClock
{
public:
    float GameTime() const override { return Elapsed(); }
    float RealTime() const override { return Elapsed(); }

private:
    float Elapsed() const { return std::chrono::duration<float>(std::chrono::steady_clock::now() - m_Start).count(); }

    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};
} // namespace

Engine::Ref<FrameClock> FrameClock::Steady()
{
    return Engine::MakeRef<SteadyFrameClock>();
}

} // namespace Velk

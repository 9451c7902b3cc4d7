#pragma once

#include "client/core/DeviceClock.h"
#include "client/core/FrameClock.h"

namespace Testing
{

/// Frame clocks that move only when a test says so. `Advance` moves both, as a frame at time scale 1 does;
/// `AdvanceReal` moves the real clock alone, as a paused game does.
class ManualFrameClock final : public Velk::FrameClock
{
public:
    float GameTime() const override { return m_Game; }
    float RealTime() const override { return m_Real; }

    void Advance(float seconds)
    {
        m_Game += seconds;
        m_Real += seconds;
    }
    void AdvanceReal(float seconds) { m_Real += seconds; }
    void Set(float game, float real)
    {
        m_Game = game;
        m_Real = real;
    }

private:
    float m_Game = 0;
    float m_Real = 0;
};

/// A device wall clock that a test sets and moves.
class ManualDeviceClock final : public Velk::DeviceClock
{
public:
    UtcTime Now() const override { return m_Now; }

    void Set(UtcTime now) { m_Now = now; }
    template <class Duration>
    void Advance(Duration span)
    {
        m_Now += std::chrono::duration_cast<Ticks>(span);
    }

private:
    UtcTime m_Now{};
};

} // namespace Testing

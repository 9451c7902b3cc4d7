/*
 * Drives a coroutine from one wait to the next. Advance checks whether the current wait is over,
 * resumes the body, then arms the wait the body stopped at; a child routine is advanced in place
 * of its parent's own wait.
 */
#include "base/Routine.h"

#include <utility>

namespace Engine
{

Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, nullptr);
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::Advance(const RoutineTick& tick)
{
    if (Done())
        return true;
    promise_type& promise = m_Handle.promise();
    if (promise.child)
    {
        if (!promise.child->Advance(tick))
            return false;
        // The parent goes on in the same tick in which its child ends.
        promise.child.reset();
    }
    else
    {
        // Needed for the first call only, since later waits are armed right after the body stops.
        if (!promise.armed)
            Arm(promise, tick);
        if (!Ready(promise, tick))
            return false;
    }
    promise.wait = Wait::None;
    promise.predicate = nullptr;
    m_Handle.resume();
    if (promise.failure)
    {
        // Taken out before the destroy, which frees the promise that holds it.
        auto failure = std::exchange(promise.failure, nullptr);
        m_Handle.destroy();
        m_Handle = nullptr;
        std::rethrow_exception(failure);
    }
    if (m_Handle.done())
        return true;
    // Time counts from this tick: at game time 10, a wait of 2.5 seconds is due at 12.5.
    Arm(promise, tick);
    // A routine that waits on a child starts the child at once, as a call would.
    if (promise.child)
        return Advance(tick);
    return false;
}

void Routine::Arm(promise_type& promise, const RoutineTick& tick)
{
    promise.armed = true;
    promise.armedFrame = tick.frame;
    if (promise.wait == Wait::Seconds)
        promise.due = tick.gameTime + double{promise.seconds};
    else if (promise.wait == Wait::RealSeconds)
        promise.due = tick.realTime + double{promise.seconds};
}

bool Routine::Ready(promise_type& promise, const RoutineTick& tick) const
{
    if (promise.wait == Wait::None)
        return true;
    if (promise.wait == Wait::EndOfFrame)
        return tick.endOfFrame;
    // The end-of-frame step must not wake the other waits, even if they are due.
    if (tick.endOfFrame)
        return false;
    switch (promise.wait)
    {
    case Wait::NextFrame:
        return tick.frame > promise.armedFrame;
    case Wait::Seconds:
        return tick.gameTime >= promise.due;
    case Wait::RealSeconds:
        return tick.realTime >= promise.due;
    case Wait::Until:
        // An empty predicate counts as fulfilled.
        return !promise.predicate || promise.predicate();
    case Wait::None:
    case Wait::EndOfFrame:
        break;
    }
    return true;
}

} // namespace Engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine
{

/// Resumes at the routine step of a later frame.
struct NextFrame
{
};
/// Resumes at the end of this frame, after drawing.
struct EndOfFrame
{
};
/// Resumes once the game (scaled) clock has moved on by `seconds`.
struct WaitSeconds
{
    float seconds;
};
/// Resumes once the real clock has moved on by `seconds`.
struct WaitRealSeconds
{
    float seconds;
};
/// Resumes at the first routine step at which `predicate` holds; it is tested once a frame.
struct WaitUntil
{
    std::function<bool()> predicate;
};

/// Where in the frame, and when, a routine is being driven.
struct RoutineTick
{
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    bool endOfFrame = false;
};

/// Work that spans frames: a C++20 coroutine that waits with `co_await NextFrame()`, `co_await WaitSeconds{s}`
/// and the like, or on another routine (`co_await Child()`), which then runs to its end first. A routine is
/// owned by a component, which drives it from the frame loop and drops it with itself. Its body runs only inside
/// `Advance`; a failure inside the body ends the routine and reaches the caller of `Advance`.
class Routine
{
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    enum class Wait
    {
        None,
        NextFrame,
        EndOfFrame,
        Seconds,
        RealSeconds,
        Until,
    };

    struct promise_type
    {
        Wait wait = Wait::None;
        float seconds = 0;
        double due = 0;
        std::int64_t armedFrame = 0;
        bool armed = false;
        std::function<bool()> predicate;
        std::unique_ptr<Routine> child;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) noexcept { return Set(Wait::NextFrame); }
        std::suspend_always await_transform(EndOfFrame) noexcept { return Set(Wait::EndOfFrame); }
        std::suspend_always await_transform(WaitSeconds request) noexcept
        {
            seconds = request.seconds;
            return Set(Wait::Seconds);
        }
        std::suspend_always await_transform(WaitRealSeconds request) noexcept
        {
            seconds = request.seconds;
            return Set(Wait::RealSeconds);
        }
        std::suspend_always await_transform(WaitUntil request)
        {
            predicate = std::move(request.predicate);
            return Set(Wait::Until);
        }
        std::suspend_always await_transform(Routine routine)
        {
            child = std::make_unique<Routine>(std::move(routine));
            return Set(Wait::None);
        }

    private:
        std::suspend_always Set(Wait kind) noexcept
        {
            wait = kind;
            armed = false;
            return {};
        }
    };

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const noexcept { return static_cast<bool>(m_Handle); }
    bool Done() const noexcept { return !m_Handle || m_Handle.done(); }

    /// Runs the body when what it waits for has come, up to its next wait. True once the routine has ended.
    /// A failure of the body is rethrown here, and the routine counts as ended.
    bool Advance(const RoutineTick& tick);

private:
    explicit Routine(handle_type handle) noexcept : m_Handle(handle) {}
    bool Ready(promise_type& promise, const RoutineTick& tick) const;
    static void Arm(promise_type& promise, const RoutineTick& tick);

    handle_type m_Handle;
};

} // namespace Engine

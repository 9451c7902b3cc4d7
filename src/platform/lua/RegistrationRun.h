#pragma once

#include "base/Routine.h"
#include "lua/RegistrationLists.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine::Lua
{

class State;

/// Registers the script-visible classes: reports progress 0, collects the actions of every registration list,
/// reports 2, runs the actions, reports 100 and then runs the completion step. After action i of n the progress
/// is (int)((i / (float)n) * 98.0) + 2, the share in single precision scaled in double; each time that value is a new
/// multiple of 5 it is reported and the run pauses until the next frame. Without a progress callback nothing pauses and
/// the first `Advance` completes everything. Main thread; the state must outlive the run.
class RegistrationRun
{
public:
    RegistrationRun(State& state, std::function<void(int)> onProgress, std::function<void()> onComplete);

    /// Runs up to the next pause; true once complete (and on every later call).
    bool Advance();
    bool Done() const noexcept { return m_Stage == Stage::Done; }

    /// The same run as a routine for a component to drive, one `Advance` a frame. Like every routine, it starts
    /// at its first `Advance`, which completes it when no progress callback is given.
    static Routine Start(State& state, std::function<void(int)> onProgress, std::function<void()> onComplete);

private:
    enum class Stage
    {
        Start,
        Actions,
        Done,
    };
    void Report(int progress);

    State& m_State;
    std::function<void(int)> m_OnProgress;
    std::function<void()> m_OnComplete;
    std::vector<RegistrationLists::Action> m_Actions;
    std::size_t m_Next = 0;
    int m_Last = 0;
    Stage m_Stage = Stage::Start;
};

} // namespace Engine::Lua

/*
 * Runs registration as a resumable sequence. Advance keeps its place in the members and returns
 * false at each pause, and Start wraps it in a coroutine that waits a frame after every false.
 */
#include "lua/RegistrationRun.h"

#include <utility>

namespace Engine::Lua
{

RegistrationRun::RegistrationRun(State& state, std::function<void(int)> onProgress, std::function<void()> onComplete)
    : m_State(state), m_OnProgress(std::move(onProgress)), m_OnComplete(std::move(onComplete))
{
}

bool RegistrationRun::Advance()
{
    if (m_Stage == Stage::Done)
        return true;
    if (m_Stage == Stage::Start)
    {
        Report(0);
        m_Actions = RegistrationLists::Collect();
        Report(2);
        m_Stage = Stage::Actions;
    }
    const std::size_t count = m_Actions.size();
    while (m_Next < count)
    {
        // The index moves on before the action runs, so an action that throws is not run again by
        // a later Advance.
        const std::size_t i = m_Next++;
        m_Actions[i](m_State);
        // A single-precision share scaled in double: scaled in single precision, some counts would reach a
        // multiple of 5 one action early or late.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        // With 100 actions, i = 4 gives 3.92, cut to 3, plus 2: progress 5, so the run pauses
        // after the fifth action.
        const int progress = static_cast<int>(static_cast<double>(share) * 98.0) + 2;
        // With 1000 actions, several in a row give 5; comparing with the last report lets only the
        // first of them pause.
        if (m_OnProgress && progress != m_Last && progress % 5 == 0)
        {
            Report(progress);
            return false;
        }
    }
    m_Actions.clear();
    Report(100);
    // Set before the completion step, so an Advance made from inside that step returns true
    // instead of completing twice.
    m_Stage = Stage::Done;
    if (m_OnComplete)
        m_OnComplete();
    return true;
}

void RegistrationRun::Report(int progress)
{
    m_Last = progress;
    if (m_OnProgress)
        m_OnProgress(progress);
}

Routine RegistrationRun::Start(State& state, std::function<void(int)> onProgress, std::function<void()> onComplete)
{
    RegistrationRun run(state, std::move(onProgress), std::move(onComplete));
    while (!run.Advance())
        co_await NextFrame();
}

} // namespace Engine::Lua

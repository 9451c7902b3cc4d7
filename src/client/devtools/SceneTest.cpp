/*
 * Runs a coroutine that loads the test scenes in turn and logs the allocator's used bytes before
 * the first and after each. `LoadNextScene` starts it, the singleton holds the progress between
 * its steps, and `m_Walking` keeps a second walk from starting until `WalkEnd` clears it.
 */
#include "client/devtools/SceneTest.h"

#include "base/Routine.h"
#include "client/app/VelkHelper.h"
#include "client/assets/Assets.h"
#include "client/core/LogUtils.h"
#include "client/devtools/MemoryFigures.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

#include <fmt/format.h>

namespace Optimize
{
namespace
{
void LogMemory(const std::string& sceneName)
{
    Velk::LogUtils::Log2File(fmt::format("Test Scene:{} Mem:{}", sceneName, MemoryFigures::managedUsedSize()),
                             Velk::LogUtils::LType::Normal);
}

/// Marks the walk over however it ends: finished, or stopped with the component that ran it.
struct WalkEnd
{
    WalkEnd() = default;
    WalkEnd(const WalkEnd&) = delete;
    WalkEnd& operator=(const WalkEnd&) = delete;
    ~WalkEnd()
    {
        if (SceneTest* test = SceneTest::Instance())
            test->EndWalk();
    }
};

/// The walk itself. It reaches the test through the singleton at each step rather than holding it.
Engine::Routine Walk()
{
    const WalkEnd end;
    LogMemory(Engine::SceneManager::GetActiveScene().name());
    while (SceneTest* test = SceneTest::Instance())
    {
        // From -1 the walk visits 0, 1 and 2; with three scenes the next value, 3, ends it. A walk
        // stopped at 1 goes on with 2 at the next call.
        const int next = test->currentIndex() + 1;
        if (next >= static_cast<int>(test->scenes().size()))
            break;
        // A copy, because `SetScenes` may replace the list while the routine is suspended.
        const std::string name = test->scenes()[static_cast<std::size_t>(next)];
        test->Advance(next);
        Assets::LoadScene("scene/" + name + ".scene");
        Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Single);
        co_await Engine::EndOfFrame();
        co_await Engine::EndOfFrame();
        // Unused assets go before the half-second wait and the log line, so the figure is taken
        // after the clean-up.
        Assets::UnloadUnusedAssetsAndGC();
        co_await Engine::WaitSeconds{0.5};
        LogMemory(name);
        co_await Engine::EndOfFrame();
    }
    if (SceneTest* test = SceneTest::Instance())
        test->Advance(-1);
}
} // namespace

SceneTest::SceneTest() : mSceneVec{"DevTestA", "DevTestB", "DevTestC"}
{
}

void SceneTest::LoadNextScene()
{
    if (m_Walking)
        return;
    // Set before the start: a walk that ended within `StartRoutine` would clear the flag first and
    // then find it set for good.
    m_Walking = true;
    if (VelkHelper::StartRoutine(Walk()) == 0)
        m_Walking = false;
}

void SceneTest::Advance(int index)
{
    mCurIdx = index;
}

void SceneTest::EndWalk()
{
    m_Walking = false;
}

} // namespace Optimize

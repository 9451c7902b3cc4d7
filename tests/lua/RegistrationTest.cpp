/*
 * Checks that registration actions run in the order of their lists' marks and that progress
 * reports spread the work over frames. Tests add lists to RegistrationLists, then drive a
 * RegistrationRun by calling Advance until it returns true, or drive the same work as a Routine.
 * Counters and vectors captured by the callbacks record what happened and when.
 */
#include "ScriptFixture.h"
#include "lua/Class.h"
#include "lua/RegistrationLists.h"
#include "lua/RegistrationRun.h"

#include <string>
#include <vector>

namespace
{
using Engine::Lua::RegistrationLists;
using Engine::Lua::RegistrationRun;
using Engine::Lua::State;
using RegistrationTest = Testing::ScriptFixture;

struct Registered
{
};

/// A list of `count` actions that note their name in `trace`.
RegistrationLists::List Noting(std::string name, int count, std::vector<std::string>& trace)
{
    // The name is copied because the list is built after Noting has returned. The trace is held by
    // reference, so it must outlive the run. Noting("a", 2, trace) leaves "a0" and "a1".
    return [name, count, &trace]
    {
        std::vector<RegistrationLists::Action> actions;
        for (int i = 0; i < count; ++i)
            actions.emplace_back([name, i, &trace](State&) { trace.push_back(name + std::to_string(i)); });
        return actions;
    };
}

// Gives 22 values: 0, 2, the 19 multiples of five from 5 to 95, and 100.
std::vector<int> ExpectedProgress()
{
    std::vector<int> values{0, 2};
    for (int p = 5; p <= 95; p += 5)
        values.push_back(p);
    values.push_back(100);
    return values;
}

TEST_F(RegistrationTest, ListsRunByTheirOrderMarkAndWithoutProgressAllAtOnce)
{
    std::vector<std::string> trace;
    // Added out of order on purpose. The two lists marked 0 must keep the order in which they were
    // added, so "engine" runs before "more".
    RegistrationLists::Add(3, Noting("export", 2, trace));
    RegistrationLists::Add(0, Noting("engine", 2, trace));
    RegistrationLists::Add(1, Noting("ui", 1, trace));
    RegistrationLists::Add(0, Noting("more", 1, trace));
    RegistrationLists::Add(4,
                           []
                           {
                               return std::vector<RegistrationLists::Action>{
                                   [](State& s)
                                   {
                                       Engine::Lua::Class<Registered>(s, "Late.Registered").Constructor<>();
                                   }};
                           });
    int completed = 0;
    RegistrationRun run(state, nullptr, [&] { ++completed; });
    EXPECT_TRUE(run.Advance());
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(trace, (std::vector<std::string>{"engine0", "engine1", "more0", "ui0", "export0", "export1"}));
    EXPECT_EQ(completed, 1);
    Run("assert(Late.Registered() ~= nil)");
    // Advancing a finished run stays true and must not call the completion again.
    EXPECT_TRUE(run.Advance());
    EXPECT_EQ(completed, 1);
}

TEST_F(RegistrationTest, ProgressPausesAFrameAtEachNewMultipleOfFive)
{
    std::vector<std::string> trace;
    RegistrationLists::Add(0, Noting("a", 200, trace));
    std::vector<int> reported;
    std::vector<int> frameOf;
    int frame = 0;
    int completedAt = -1;
    RegistrationRun run(
        state,
        [&](int progress)
        {
            reported.push_back(progress);
            frameOf.push_back(frame);
        },
        [&] { completedAt = frame; });
    // `frame` grows only when Advance pauses, so it ends as the number of pauses. Frame 0 takes 0,
    // 2 and 5, frames 1 to 18 take 10 to 95, and frame 19 takes 100 and the completion.
    while (!run.Advance())
        ++frame;

    EXPECT_EQ(reported, ExpectedProgress());
    EXPECT_EQ(trace.size(), 200u);
    // 0, 2 and 5 come in the first frame; each later multiple of 5 a frame after the one before; 100 and the
    // completion in the frame after 95.
    ASSERT_EQ(frameOf.size(), reported.size());
    EXPECT_EQ(frameOf[0], 0);
    EXPECT_EQ(frameOf[2], 0);
    // Index 3 is progress 10, the first report that follows a pause.
    for (std::size_t i = 3; i < frameOf.size(); ++i)
        EXPECT_EQ(frameOf[i], frameOf[i - 1] + 1) << "progress " << reported[i];
    EXPECT_EQ(completedAt, frame);
    EXPECT_EQ(frame, 19);
}

TEST_F(RegistrationTest, TheRoutineFormPausesTheSameWay)
{
    std::vector<std::string> trace;
    RegistrationLists::Add(0, Noting("a", 200, trace));
    std::vector<int> reported;
    bool completed = false;
    Engine::Routine routine = RegistrationRun::Start(
        state, [&](int progress) { reported.push_back(progress); }, [&] { completed = true; });
    Engine::RoutineTick tick;
    while (!routine.Advance(tick))
        ++tick.frame;
    EXPECT_TRUE(completed);
    EXPECT_EQ(reported, ExpectedProgress());
    EXPECT_EQ(tick.frame, 19);

    // Without a progress callback the routine's first step completes it.
    bool quick = false;
    Engine::Routine synchronous = RegistrationRun::Start(state, nullptr, [&] { quick = true; });
    EXPECT_TRUE(synchronous.Advance(tick));
    EXPECT_TRUE(quick);
}

TEST_F(RegistrationTest, NoActionsStillReportTheWholeWay)
{
    std::vector<int> reported;
    RegistrationRun run(
        state, [&](int progress) { reported.push_back(progress); }, nullptr);
    // With nothing to run, the multiples of five are skipped and so are their pauses, which lets a
    // single Advance finish. The null completion callback is accepted.
    EXPECT_TRUE(run.Advance());
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 100}));
}

} // namespace

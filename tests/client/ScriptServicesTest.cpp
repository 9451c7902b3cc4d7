/*
 * Tests the services scripts use while they run: timers from Velk.Scheduler, the proxy that owns a
 * group of them, event fields that accept several kinds of value, and the clock kept in step with
 * a server. Callbacks append words to the Lua global trace, and the tests compare the joined text
 * after stepping frames, which checks the number of runs as well as their order. The time test
 * swaps in a clock that it moves by hand.
 */
#include "ClientFixture.h"
#include "client/core/TimeHelper.h"

#include <chrono>
#include <string>

namespace
{
// Each test starts with running scripts, Scheduler as a short global name, and an empty trace.
class ScriptServices : public Testing::ClientFixture
{
protected:
    ScriptServices()
    {
        StartScripts();
        Lua("Scheduler = Velk.Scheduler trace = {}");
    }

    std::string Trace() { return Eval("table.concat(trace, ' ')"); }
};

/// A device wall clock that the test moves.
class TestDeviceClock final : public Velk::DeviceClock
{
public:
    UtcTime Now() const override { return now; }
    UtcTime now{};
};

TEST_F(ScriptServices, TheSameFunctionIsTheSameTask)
{
    Lua(R"lua(
        function tick() table.insert(trace, "tick") end
        first = Scheduler.Timeout(tick, 0.05)
        again = Scheduler.Timeout(tick, 5)
        asUpdate = Scheduler.Update(tick)
        other = Scheduler.Timeout(function() table.insert(trace, "other") end, 0.05)
    )lua");
    // A task is identified by its function, so asking again returns the same id even with another
    // delay or another kind of timer.
    EXPECT_EQ(Eval("first == again and again == asUpdate and other ~= first"), "true");
    // Had the later calls replaced the timing, tick would be missing (5 s delay) or appear several
    // times (every frame).
    Frames(5);
    // The first call's timing holds: one run, after 0.05 s.
    EXPECT_EQ(Trace(), "tick other");
}

TEST_F(ScriptServices, RemoveAnswersTrueAndZeroesTheIdOnceAndRemovingByFunctionWorksToo)
{
    Lua(R"lua(
        function tick() table.insert(trace, "tick") end
        function tock() table.insert(trace, "tock") end
        id = Scheduler.Update(tick)
        local ok, newId = Scheduler.Remove(id)
        removed = tostring(ok) .. " " .. newId
        local again, sameId = Scheduler.Remove(id)
        removedAgain = tostring(again) .. " " .. tostring(sameId == id)
        Scheduler.Interval(tock, 0.01)
        byFunction = tostring(Scheduler.Remove(tock)) .. " " .. tostring(Scheduler.Remove(tock))
    )lua");
    // A successful removal also returns 0 as the new id, so the caller can overwrite its own.
    EXPECT_EQ(Eval("removed"), "true 0");
    // When nothing is found, the id comes back as it was passed in and not as 0.
    EXPECT_EQ(Eval("removedAgain"), "false true");
    EXPECT_EQ(Eval("byFunction"), "true false");
    Frames(3);
    EXPECT_EQ(Trace(), "");
}

TEST_F(ScriptServices, ACallbackParameterTakesAnAddOrRemoveTableForItsFunction)
{
    Lua(R"lua(
        function added() table.insert(trace, "added") end
        function marked() table.insert(trace, "marked") end
        plusId = Scheduler.Timeout({"+=", added})
        Scheduler.Timeout({"-=", marked}, 0.01)
        sameTask = Scheduler.Timeout(added) == plusId
    )lua");
    // The table is unwrapped to its function before the task is looked up, so the bare function
    // finds the task made from the table.
    EXPECT_EQ(Eval("sameTask"), "true");
    Frames(2);
    // The operator makes no difference here: "-=" schedules marked just as "+=" schedules added.
    // The delay of 0.01 s puts marked second.
    EXPECT_EQ(Trace(), "added marked");
    EXPECT_NE(ErrorOf("Scheduler.Timeout({'+=', 5})"), "<no error>");
    EXPECT_NE(ErrorOf("Scheduler.Timeout(5)"), "<no error>");
}

TEST_F(ScriptServices, ACallbackRemovingItselfFinishesItsRunAndAnErrorInsideIsLogged)
{
    log.Expect("the timer broke");
    Lua(R"lua(
        function once()
            table.insert(trace, "once")
            table.insert(trace, tostring(Scheduler.Remove(once)))
        end
        Scheduler.Update(once)
        Scheduler.Timeout(function() error("the timer broke") end)
        Scheduler.Timeout(function() table.insert(trace, "after") end, 0.03)
    )lua");
    Frames(3);
    // Remove answers true from inside the callback, and the insert after it still happens. Over
    // three frames once runs a single time, and the failing timer does not keep the later one from
    // running.
    EXPECT_EQ(Trace(), "once true after");
}

TEST_F(ScriptServices, AProxyOwnsItsTimersUntilItIsReleased)
{
    Lua(R"lua(
        proxy = Scheduler.Proxy.Get()
        function ticking() table.insert(trace, "proxy") end
        function elsewhere() table.insert(trace, "elsewhere") end
        proxy:Update(ticking)
        proxy:Timeout(function() table.insert(trace, "never") end, 1)
        Scheduler.Update(elsewhere)
        notOwned = tostring(proxy:Remove(elsewhere))
    )lua");
    // The proxy answers true even for a function it does not own. The answer is no proof of
    // removal, as elsewhere keeps running in the next trace.
    EXPECT_EQ(Eval("notOwned"), "true");
    Frame();
    EXPECT_EQ(Trace(), "proxy elsewhere");
    // The second release of the same proxy must be harmless. Clearing the trace first keeps the
    // earlier runs out of the next comparison.
    Lua("trace = {} Scheduler.Proxy.Release(proxy) Scheduler.Proxy.Release(proxy)");
    Advance(2.0);
    Frame();
    // Two seconds exceed the 1 s delay of the proxy's timeout, so its absence shows that it was
    // cancelled. The two runs of elsewhere come from Advance and from Frame.
    EXPECT_EQ(Trace(), "elsewhere elsewhere");
    EXPECT_EQ(Eval("Scheduler.Proxy.Get() ~= nil"), "true");
}

TEST_F(ScriptServices, AnEventFieldTakesAFunctionAnAddOrRemoveTableOrNil)
{
    Lua(R"lua(
        function a(paused) table.insert(trace, "a" .. tostring(paused)) end
        function b(paused) table.insert(trace, "b" .. tostring(paused)) end
        VelkHelper.onAppPause = a
        VelkHelper.onAppPause = {"+=", b}
        VelkHelper.onAppPause = {"+=", b}
    )lua");
    player.NotifyPause(true);
    // Adding b twice makes it run twice, in the order of adding.
    EXPECT_EQ(Trace(), "atrue btrue btrue");

    struct Step
    {
        const char* assignment;
        const char* heard;
    };
    // The steps build on one another, starting from a, b, b. Removing b takes away one entry and
    // leaves a, b. Removing a leaves b, and removing it again changes nothing. An unknown operator
    // empties the event, "+=" then starts from nothing, a bare function replaces all, and nil
    // clears.
    for (const Step& step :
         {Step{"{'-=', b}", "afalse bfalse"}, Step{"{'-=', a}", "bfalse"}, Step{"{'-=', a}", "bfalse"},
          Step{"{'x', b}", ""}, Step{"{'+=', a}", "afalse"}, Step{"b", "bfalse"}, Step{"nil", ""}})
    {
        SCOPED_TRACE(step.assignment);
        Lua("trace = {} VelkHelper.onAppPause = " + std::string(step.assignment));
        player.NotifyPause(false);
        EXPECT_EQ(Trace(), step.heard);
    }
    EXPECT_NE(ErrorOf("return VelkHelper.onAppPause").find("property onAppPause is write only"), std::string::npos);
    EXPECT_NE(ErrorOf("VelkHelper.onAppPause = 5").find("expect valid Delegate"), std::string::npos);
}

TEST_F(ScriptServices, TimeHelperCountsFromTheServersTime)
{
    auto clock = Engine::MakeRef<TestDeviceClock>();
    // An arbitrary device time about twenty years after 1970. It must not show in the results,
    // which depend on the synced time and on how far the clock moves afterwards.
    clock->now = Velk::DeviceClock::UtcTime(std::chrono::hours(24 * 365 * 20));
    Velk::TimeHelper::SetDeviceClock(clock);
    Lua("Velk.TimeHelper.Sync(100.5)");
    clock->now += std::chrono::seconds(2);
    // Synced at 100.5 s and moved on by 2 s, the count is 102.5 s. The timestamp drops the
    // fraction and gives 102.
    EXPECT_EQ(Eval("Velk.TimeHelper.totalSeconds"), "102.5");
    EXPECT_EQ(Eval("Velk.TimeHelper.timestamp"), "102");
    EXPECT_EQ(Eval("Velk.TimeHelper.totalMilliseconds"), "102500.0");
    // 102.5 s split into parts is 0 hours, 1 minute (60 s), 42 seconds and 500 milliseconds.
    EXPECT_EQ(Eval("table.concat({Velk.TimeHelper.hours, Velk.TimeHelper.minutes, Velk.TimeHelper.seconds, "
                   "Velk.TimeHelper.milliseconds}, ' ')"),
              "0 1 42 500");
    Lua("local now = Velk.TimeHelper.now "
        "stamp = table.concat({now.year, now.month, now.day, now.hour, now.min, now.sec, now.ms}, ' ')");
    // The synced seconds count from the start of 1970, so the date is its first day at 0:01:42.5.
    EXPECT_EQ(Eval("stamp"), "1970 1 1 0 1 42 500");
    EXPECT_NE(ErrorOf("Velk.TimeHelper.totalSeconds = 1").find("read only"), std::string::npos);
}

} // namespace

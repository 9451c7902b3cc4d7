#include "client/bindings/BindCustom.h"
#include "client/core/Disposable.h"
#include "client/core/Scheduler.h"
#include "client/core/SchedulerProxy.h"
#include "client/core/TimeHelper.h"
#include "client/script_host/VelkLua.h"
#include "lua/Class.h"

#include <chrono>

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Overload;
using Action = Scheduler::Action;
using Proxy = Scheduler::Proxy;

/// The server time as a table of UTC fields, as `os.date("!*t")` gives them, with milliseconds.
Engine::Lua::ScriptTable UtcFields(lua_State* L, TimeHelper::UtcTime time)
{
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<milliseconds>(time - day)};
    lua_createtable(L, 0, 7);
    const std::pair<const char*, lua_Integer> fields[] = {
        {"year", static_cast<int>(date.year())},    {"month", static_cast<unsigned>(date.month())},
        {"day", static_cast<unsigned>(date.day())}, {"hour", clock.hours().count()},
        {"min", clock.minutes().count()},           {"sec", clock.seconds().count()},
        {"ms", clock.subseconds().count()}};
    for (const auto& [name, value] : fields)
    {
        lua_pushinteger(L, value);
        lua_setfield(L, -2, name);
    }
    auto table = Engine::Lua::ScriptTable::At(L, -1);
    lua_pop(L, 1);
    return table;
}
} // namespace

void BindDisposable(Engine::Lua::State& state)
{
    Engine::Lua::Class<Disposable>(state, "Velk.Disposable").Method("Dispose", Overload<>(&Disposable::Dispose));
}

void BindScheduler(Engine::Lua::State& state)
{
    Engine::Lua::Class<Scheduler>(state, "Velk.Scheduler")
        .Method("Update", Overload<const Action&>(&Scheduler::Update), Overload<const Action&, int>(&Scheduler::Update))
        .Method("Timeout", Overload<const Action&>(&Scheduler::Timeout),
                Overload<const Action&, float>(&Scheduler::Timeout),
                Overload<const Action&, float, bool>(&Scheduler::Timeout))
        .Method("Interval", Overload<const Action&, float>(&Scheduler::Interval),
                Overload<const Action&, float, bool>(&Scheduler::Interval),
                Overload<const Action&, float, int>(&Scheduler::Interval),
                Overload<const Action&, float, int, bool>(&Scheduler::Interval),
                Overload<const Action&, float, int, float>(&Scheduler::Interval),
                Overload<const Action&, float, int, float, bool>(&Scheduler::Interval))
        .Method("Remove", Overload<int&>(&Scheduler::Remove), Overload<const Action&>(&Scheduler::Remove))
        .Method("RemoveAll", &Scheduler::RemoveAll);
}

void BindSchedulerProxy(Engine::Lua::State& state)
{
    Engine::Lua::Class<Proxy>(state, "Velk.Scheduler.Proxy")
        .Method("Get", &Proxy::Get)
        .Method("Release", &Proxy::Release)
        .Method("Update", Overload<const Action&>(&Proxy::Update), Overload<const Action&, int>(&Proxy::Update))
        .Method("Timeout", Overload<const Action&>(&Proxy::Timeout), Overload<const Action&, float>(&Proxy::Timeout),
                Overload<const Action&, float, bool>(&Proxy::Timeout))
        .Method("Interval", Overload<const Action&, float>(&Proxy::Interval),
                Overload<const Action&, float, bool>(&Proxy::Interval),
                Overload<const Action&, float, int>(&Proxy::Interval),
                Overload<const Action&, float, int, bool>(&Proxy::Interval),
                Overload<const Action&, float, int, float>(&Proxy::Interval),
                Overload<const Action&, float, int, float, bool>(&Proxy::Interval))
        .Method("Remove", Overload<int&>(&Proxy::Remove), Overload<const Action&>(&Proxy::Remove))
        .Method("RemoveAll", &Proxy::RemoveAll);
}

void BindTimeHelper(Engine::Lua::State& state)
{
    Engine::Lua::Class<TimeHelper>(state, "Velk.TimeHelper")
        .Method("Sync", &TimeHelper::Sync)
        .Property(
            "now", +[] { return UtcFields(VelkLua::G()->L(), TimeHelper::now()); })
        .Property("timestamp", &TimeHelper::timestamp)
        .Property("totalSeconds", &TimeHelper::totalSeconds)
        .Property("totalMinutes", &TimeHelper::totalMinutes)
        .Property("totalHours", &TimeHelper::totalHours)
        .Property("totalMilliseconds", &TimeHelper::totalMilliseconds)
        .Property("hours", &TimeHelper::hours)
        .Property("minutes", &TimeHelper::minutes)
        .Property("seconds", &TimeHelper::seconds)
        .Property("milliseconds", &TimeHelper::milliseconds);
}

} // namespace Velk::Bindings

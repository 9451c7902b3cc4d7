// What a script pays for the binding layer, in units of one `abs(i)` call in a Lua loop measured in the same
// run (loop overhead taken out of both): a bound method (own and inherited, at most 3.5), a property read (2.5), a
// static call with three overloads (3), and a script callback raised from C++ (2.5).
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Services.h"
#include "lua/Class.h"
#include "lua/State.h"
#include "support/Targets.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace
{
using namespace Engine::Lua;

class Base : public Engine::Object
{
public:
    int value = 1;
    int Inherited() const { return value; }
};

class Derived : public Base
{
public:
    int Own() const { return value + 1; }
};

struct Overloads
{
    static int Pick(const std::string& text) { return static_cast<int>(text.size()); }
    static int Pick(int a, int b) { return a + b; }
    static int Pick(float value) { return static_cast<int>(value); }
};

constexpr int kLoop = 200'000;
constexpr int kRounds = 31;

template <class Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

/// A script loop that runs `body` n times, kept on the stack as a function of n.
class ScriptLoop
{
public:
    ScriptLoop(State& state, const std::string& body) : m_State(state)
    {
        state.LoadChunk("local abs, object, Overloads = math.abs, object, Bench.Overloads\n"
                        "return function(n) for i = 1, n do " +
                            body + " end end",
                        "=bench");
        state.Call(0, 1);
        m_Function = luaL_ref(state.L(), LUA_REGISTRYINDEX);
    }
    double Run() const
    {
        return Seconds(
            [&]
            {
                lua_rawgeti(m_State.L(), LUA_REGISTRYINDEX, m_Function);
                lua_pushinteger(m_State.L(), kLoop);
                m_State.Call(1, 0);
            });
    }

private:
    State& m_State;
    int m_Function = LUA_NOREF;
};

/// (case - empty loop) / (abs loop - empty loop), each the fastest of many rounds measured in turn, so that
/// neither another process nor a change of clock speed shifts one side alone.
template <class Case>
double Ratio(const ScriptLoop& empty, const ScriptLoop& unit, Case&& measure, bool includesLoop)
{
    double base = 1e9;
    double one = 1e9;
    double cost = 1e9;
    for (int round = 0; round < kRounds; ++round)
    {
        base = std::min(base, empty.Run());
        one = std::min(one, unit.Run());
        cost = std::min(cost, measure());
    }
    return (cost - (includesLoop ? base : 0.0)) / (one - base);
}

void BindingCosts(benchmark::State& bench)
{
    Engine::ServiceHost host;
    State state;
    Class<Base>(state, "Bench.Base").Method("Inherited", &Base::Inherited).Property("value", &Base::value);
    Class<Derived, Base>(state, "Bench.Derived").Method("Own", &Derived::Own);
    Class<Overloads>(state, "Bench.Overloads")
        .Method("Pick", Overload<const std::string&>(&Overloads::Pick), Overload<int, int>(&Overloads::Pick),
                Overload<float>(&Overloads::Pick));
    Derived object;
    state.Set("object", &object);
    state.DoChunk("function handler(v) end", "=bench");
    Engine::Callback<void(int)> callback;
    state.PushGlobal("handler");
    CheckDelegate(state.L(), -1, callback);
    lua_pop(state.L(), 1);

    const ScriptLoop empty(state, "");
    const ScriptLoop unit(state, "abs(i)");
    for (auto _ : bench)
    {
        auto script = [&](const char* name, const std::string& body, double target)
        {
            const ScriptLoop loop(state, body);
            Targets::Report(bench, name,
                            Ratio(
                                empty, unit, [&] { return loop.Run(); }, true),
                            target);
        };
        script("own_method", "object:Own()", 3.5);
        script("inherited_method", "object:Inherited()", 3.5);
        script("property_read", "local v = object.value", 2.5);
        script("static_3_overloads", "Overloads.Pick(1.5)", 3);
        const double raised = Ratio(
            empty, unit,
            [&]
            {
                return Seconds(
                    [&]
                    {
                        for (int i = 0; i < kLoop; ++i)
                            callback(i);
                    });
            },
            false);
        Targets::Report(bench, "callback_from_cpp", raised, 2.5);
        bench.counters["abs_ns"] = (unit.Run() - empty.Run()) / kLoop * 1e9;
    }
}
BENCHMARK(BindingCosts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Exercises calls from host code into Lua through VelkLua: making an instance from a class table,
 * calling a table's method, and the check for values left on the Lua stack. Some tests call the
 * host functions straight from C++. Others go through two C functions registered as Lua globals,
 * so that control passes from script to host and back into script. What a failure turns into
 * depends on that path, and the stack top is compared before and after to show that calls leave
 * nothing behind.
 */
#include "ClientFixture.h"
#include "client/script_host/VelkLua.h"
#include "lua/Guard.h"

#include <string>
#include <vector>

using Engine::Lua::ScriptRef;
using Engine::Lua::ScriptTable;
using Velk::VelkLua;

namespace
{
class ScriptCalls : public Testing::ClientFixture
{
protected:
    ScriptCalls()
    {
        StartScripts();
        // The functions are registered on the state that StartScripts has set up, so this must
        // follow it.
        lua_register(Script().L(), "callThroughHost", &CallThroughHost);
        lua_register(Script().L(), "makeThroughHost", &MakeThroughHost);
    }

    // Fetches a Lua global as a table handle. The stack is balanced on return, and callers use the
    // handle after the pop, when the value is no longer on the stack.
    ScriptTable Global(const std::string& name)
    {
        lua_State* L = Script().L();
        lua_getglobal(L, name.c_str());
        ScriptTable table = ScriptTable::At(L, -1);
        lua_pop(L, 1);
        return table;
    }

    // Converts as Lua's tostring does, so an integer 2 gives "2" and a __tostring metamethod is
    // honoured.
    std::string Text(const ScriptRef& value)
    {
        lua_State* L = Script().L();
        value.Push(L);
        // luaL_tolstring pushes the text above the value, hence the pop of two. The characters
        // belong to the Lua string, so they are copied into the std::string before it is popped.
        std::string text = luaL_tolstring(L, -1, nullptr);
        lua_pop(L, 2);
        return text;
    }

    std::vector<std::string> Texts(const std::vector<ScriptRef>& values)
    {
        std::vector<std::string> texts;
        for (const ScriptRef& value : values)
            texts.push_back(Text(value));
        return texts;
    }

    /// callThroughHost(table, name, extra): host code that calls table[name](10, "from host") and returns the
    /// number of results, then its own three arguments as it finds them afterwards.
    static int CallThroughHost(lua_State* L)
    {
        // The body runs inside Guard so that a failure raised in host code reaches the calling
        // script as a Lua error, which its pcall can catch.
        return Engine::Lua::Guard(L,
                                  [L]
                                  {
                                      const std::string name = luaL_checkstring(L, 2);
                                      const auto results = VelkLua::CallMethod(ScriptTable::At(L, 1), name, 10,
                                                                               std::string("from host"));
                                      lua_pushinteger(L, static_cast<lua_Integer>(results.size()));
                                      // Copies the arguments by absolute index after the call. Had
                                      // CallMethod disturbed the caller's slots, the copies would
                                      // differ from what the script passed. With the count in
                                      // front, that makes 4 return values.
                                      for (int i = 1; i <= 3; ++i)
                                          lua_pushvalue(L, i);
                                      return 4;
                                  });
    }

    /// makeThroughHost(classTable): host code that makes an instance and returns it.
    static int MakeThroughHost(lua_State* L)
    {
        return Engine::Lua::Guard(L,
                                  [L]
                                  {
                                      const ScriptTable instance = VelkLua::CreateInstance(ScriptTable::At(L, 1));
                                      instance.Push(L);
                                      return 1;
                                  });
    }
};

TEST_F(ScriptCalls, CreateInstanceCallsTheClassTableAndLeavesTheStackAsItWas)
{
    Lua(R"lua(
        Hero = setmetatable({}, {__call = function(class) made = (made or 0) + 1 return {kind = "hero"} end})
        Failing = setmetatable({}, {__call = function() error("no heroes today") end})
    )lua");
    // The baseline for the stack checks below, taken once the Lua chunk has finished.
    const int top = Script().Top();
    // Hero is a table and not a function, so the call has to go through its __call metamethod.
    const ScriptTable hero = VelkLua::CreateInstance(Global("Hero"));
    EXPECT_EQ(Script().Top(), top);
    ASSERT_TRUE(hero);
    hero.Push(Script().L());
    lua_getfield(Script().L(), -1, "kind");
    EXPECT_STREQ(lua_tostring(Script().L(), -1), "hero");
    lua_settop(Script().L(), top);
    EXPECT_EQ(Eval("made"), "1");

    try
    {
        VelkLua::CreateInstance(Global("Failing"));
        ADD_FAILURE() << "a failing constructor called from host code must fail";
    }
    catch (const Engine::ScriptFailure& failure)
    {
        EXPECT_EQ(failure.Message(), "unprotected error in call to Lua API (test:3: no heroes today)");
    }
    EXPECT_EQ(Script().Top(), top);
}

// Also from a coroutine: the error must reach the coroutine's own protected call, not one of the main state's.
TEST_F(ScriptCalls, InsideAScriptCallAFailingConstructorIsThatScriptsError)
{
    // The same function runs once directly and once inside a coroutine. It makes a working
    // instance after the failed one, which shows that the state is still usable after the error.
    Lua(R"lua(
        Failing = setmetatable({}, {__call = function() error("no heroes today") end})
        Hero = setmetatable({}, {__call = function() return {kind = "hero"} end})
        function attempt()
            local ok, message = pcall(makeThroughHost, Failing)
            return tostring(ok) .. " " .. tostring(message):match("no heroes today"), makeThroughHost(Hero).kind
        end
        outcome, kind = attempt()
        resumed, inCoroutine, kindInCoroutine = coroutine.resume(coroutine.create(attempt))
        resumed = tostring(resumed)
    )lua");
    EXPECT_EQ(Eval("outcome"), "false no heroes today");
    EXPECT_EQ(Eval("kind"), "hero");
    // coroutine.resume puts its own true before the two results of attempt, so there are three
    // values to check.
    EXPECT_EQ(Eval("resumed .. ', ' .. inCoroutine .. ', ' .. kindInCoroutine"), "true, false no heroes today, hero");
}

TEST_F(ScriptCalls, CallMethodGivesNoneOneOrEveryResult)
{
    Lua(R"lua(
        View = {
            none = function() end,
            one = function(n, text) return n + 1 end,
            several = function(n, text) return n, text, "third" end,
            fails = function() error("view broke") end,
            notAFunction = 42,
        }
    )lua");
    const ScriptTable view = Global("View");
    EXPECT_TRUE(VelkLua::CallMethod(view, "none").empty());
    // The argument 1 goes in as a number and comes back as 1 + 1 = 2, without a decimal point
    // because it stayed an integer.
    EXPECT_EQ(Texts(VelkLua::CallMethod(view, "one", 1)), std::vector<std::string>{"2"});
    EXPECT_EQ(Texts(VelkLua::CallMethod(view, "several", 7, std::string("seven"))),
              (std::vector<std::string>{"7", "seven", "third"}));
    // An error raised by the called function does not reach the caller. It is logged and the
    // result list is empty, the same answer as for a function that returns nothing.
    log.Expect("view broke");
    EXPECT_TRUE(VelkLua::CallMethod(view, "fails").empty());

    const int top = Script().Top();
    // An empty handle is quietly ignored, whereas an absent member and a member that is not a
    // function throw different exceptions. All three must leave the stack top unchanged.
    EXPECT_TRUE(VelkLua::CallMethod(ScriptTable(), "one", 1).empty());
    EXPECT_THROW(VelkLua::CallMethod(view, "missing"), Engine::NullReferenceFailure);
    EXPECT_THROW(VelkLua::CallMethod(view, "notAFunction"), Engine::InvalidCastFailure);
    EXPECT_EQ(Script().Top(), top);

    // A class whose instances refuse unknown members: the refusal is the script's error, and the call yields nothing.
    Lua(R"lua(
        Strict = setmetatable({}, {__index = function(_, name) error("no member " .. name) end})
        Inherits = setmetatable({}, {__index = View})
    )lua");
    log.Expect("no member Missing");
    EXPECT_TRUE(VelkLua::CallMethod(Global("Strict"), "Missing").empty());
    // The method is found through __index, so the lookup honours metatables. With 4 passed in, one
    // returns 4 + 1 = 5.
    EXPECT_EQ(Texts(VelkLua::CallMethod(Global("Inherits"), "one", 4)), std::vector<std::string>{"5"});
    EXPECT_EQ(Script().Top(), top);
}

TEST_F(ScriptCalls, CallMethodFromHostCodeInsideAScriptCallKeepsTheCallersValues)
{
    Lua(R"lua(
        local target = {
            record = function(n, text) seen = n .. " " .. text return 1, 2 end,
            fails = function() error("target broke") end,
        }
        local keep = "a local"
        local count, first, second, third = callThroughHost(target, "record", "third argument")
        outcome = table.concat({count, tostring(first == target), second, third, keep, seen}, " | ")
    )lua");
    // record returns 1 and 2, so the count is 2. The three arguments come back unchanged, and seen
    // shows that both host values arrived in order.
    EXPECT_EQ(Eval("outcome"), "2 | true | record | third argument | a local | 10 from host");

    log.Expect("target broke");
    Lua(R"lua(
        local target = {fails = function() error("target broke") end}
        local count, _, second, third = callThroughHost(target, "fails", "still here")
        failed = table.concat({count, second, third}, " ")
    )lua");
    // The failed call yields 0 results, yet the host function goes on and still finds its
    // arguments in place.
    EXPECT_EQ(Eval("failed"), "0 fails still here");
    // Here the absent member does become an error of the calling script, and the message must name
    // the member.
    EXPECT_NE(ErrorOf("callThroughHost({}, 'absent', 1)").find("absent"), std::string::npos);
}

TEST_F(ScriptCalls, ALeftOverStackValueIsLoggedOncePerNewTop)
{
    lua_State* L = Script().L();
    // One frame passes with nothing left over, so the messages below stem from the values pushed
    // afterwards.
    Frame();
    log.Expect("Some function not remove temp value(string) from lua stack. You should fix it.");
    lua_pushstring(L, "left over");
    Frames(3);
    log.Expect("Some function not remove temp value(table) from lua stack. You should fix it.");
    // The string stays beneath the table. The new top is what triggers the second message, and its
    // type is the one named.
    lua_newtable(L);
    Frames(3);
    // Back to an empty stack: there is no value left to name.
    log.Expect("Some function not remove temp value(no value) from lua stack. You should fix it.");
    lua_settop(L, 0);
    Frames(3);
    // Nine frames ran with three different tops, which must give three messages and not nine.
    EXPECT_EQ(log.Of(Engine::LogKind::Error).size(), 3u);
}

} // namespace

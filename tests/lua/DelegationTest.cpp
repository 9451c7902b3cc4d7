/*
 * Checks how Lua functions become host callbacks and how those behave when called. Scripts assign
 * functions to event fields, to a field holding one callback, or pass them as parameters; the host
 * then calls them through SetCount, Transform, RunLater or directly. The tests cover the write
 * forms, the identity and lifetime of a function held by the host, result checks, and errors,
 * coroutines and foreign threads. Each error that a callback is meant to log is announced with
 * watch.Expect before it is raised.
 */
#include "BoundFixture.h"
#include "base/Failure.h"
#include "lua/LuaDelegation.h"

#include <functional>
#include <thread>

namespace
{
using Engine::Callback;
using Engine::Lua::LuaDelegation;
using Engine::Lua::ScriptCallback;
using Testing::Node;
using DelegationTest = Testing::BoundFixture;

TEST_F(DelegationTest, EventFieldsTakeEveryWriteForm)
{
    // A "+=" mark adds, and any other mark tried here removes one occurrence. Two adds give a2 b2
    // b2, one removal a3 b3. Removing a new function changes nothing, { "other", a } takes out a
    // and leaves b4, and { 42, b } and { nil, b } each take out b, so steps 5 and 6 log nothing. A
    // bare function replaces the whole list and nil empties it.
    Run(R"(
        log = {}
        local function a(v) log[#log + 1] = "a" .. v end
        local function b(v) log[#log + 1] = "b" .. v end
        local function step(v) node:SetCount(v) end

        node.onChanged = a                  step(1)
        node.onChanged = { "+=", b }
        node.onChanged = { "+=", b }        step(2)
        node.onChanged = { "-=", b }        step(3)
        node.onChanged = { "-=", function() end }
        node.onChanged = { "other", a }     step(4)
        node.onChanged = { 42, b }          step(5)
        node.onChanged = { "+=", b }
        node.onChanged = { nil, b }         step(6)
        node.onChanged = b
        node.onChanged = nil                step(7)
        result = table.concat(log, " ")
    )");
    EXPECT_EQ(Eval("result"), "a1 a2 b2 b2 a3 b3 b4");
    EXPECT_TRUE(node.onChanged.Empty());
}

// A field of one callback takes the same forms as an event: what it holds after adding is called in order, the
// last one's result counts, and a removal takes out one occurrence.
TEST_F(DelegationTest, AFieldOfOneCallbackAddsAndRemovesLikeAnEvent)
{
    Run(R"(
        log = {}
        function double(v) log[#log + 1] = "d" return v * 2 end
        function inc(v) log[#log + 1] = "i" return v + 1 end
        node.transform = double
        node.transform = { "+=", inc }
        node.transform = { "+=", double }
    )");
    // Each function gets the original argument, not the result before it. For double, inc, double
    // the last gives 5 * 2 = 10.
    EXPECT_EQ(node.Transform(5), 10);
    Run("node.transform = { '-=', double }");
    // The removal took the last double, leaving double, inc: the result is 5 + 1 = 6. Had the
    // first one gone, it would still be 10.
    EXPECT_EQ(node.Transform(5), 6);
    Run("node.transform = { '-=', function() end }");
    EXPECT_EQ(node.Transform(5), 6) << "removing what was never added changes nothing";
    Run("node.transform = { nil, inc }");
    EXPECT_EQ(node.Transform(5), 10);
    // The four calls log did, di, di and d.
    EXPECT_EQ(Eval("table.concat(log)"), "diddidid");
    Run("node.transform = { '-=', double }");
    EXPECT_FALSE(node.transform);

    // A handler that rewrites the field while the host calls it: the walk finishes over what it started with.
    Run(R"(
        log = {}
        node.transform = function(v) node.transform = nil log[#log + 1] = "first" return v end
        node.transform = { "+=", inc }
    )");
    // The first function empties the field, yet inc still runs and its 1 + 1 is the result. The
    // field is empty once the call is over.
    EXPECT_EQ(node.Transform(1), 2);
    EXPECT_EQ(Eval("table.concat(log, ' ')"), "first i");
    EXPECT_FALSE(node.transform);
}

TEST_F(DelegationTest, HostCallbackObjectsAreAssignedAsTheyAre)
{
    int seen = 0;
    // onChanged passes an int, so the first callback fits it and the second, which takes nothing,
    // raises a cast error instead of being adapted.
    state.Set("hostCallback", Callback<void(int)>([&](int value) { seen = value; }));
    state.Set("otherCallback", Callback<void()>([] {}));
    Run("node.onChanged = hostCallback; node:SetCount(8)");
    EXPECT_EQ(seen, 8);
    EXPECT_NE(ErrorOf("node.onChanged = otherCallback").find("InvalidCastException"), std::string::npos);

    Run("node.onChanged = io.stdout"); // userdata that is not a host object counts as none
    EXPECT_TRUE(node.onChanged.Empty());
}

TEST_F(DelegationTest, WrongKindsOfValueAreRefused)
{
    struct Case
    {
        const char* code;
        const char* error;
    };
    // Assigning nil to a field clears it, but Later called without its argument is refused. In the
    // table form the message names the type found in the second place.
    for (const Case& c : {
             Case{"node.onChanged = 5", "expect valid Delegate"},
             Case{"node.onChanged = 'text'", "expect valid Delegate"},
             Case{"node.onChanged = true", "expect valid Delegate"},
             Case{"node.onChanged = coroutine.create(print)", "expect valid Delegate"},
             Case{"node:Later()", "expect valid Delegate"},
             Case{"node.onChanged = { '+=', nil }", "function expected as the second element, got nil"},
             Case{"node.onChanged = { '+=', 5 }", "function expected as the second element, got number"},
         })
    {
        const std::string error = ErrorOf(c.code);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.code << ": " << error;
    }
}

TEST_F(DelegationTest, OneScriptFunctionIsOneCallbackWhileTheHostHoldsIt)
{
    // probe has weak keys, so it shows whether f is alive without keeping it alive. f is local, so
    // after this script only the host's callbacks hold it.
    Run(R"(
        probe = setmetatable({}, { __mode = "k" })
        local function f() end
        probe[f] = true
        node:Later(f)
        node:Later({ "+=", f })
        node:Later({ "-=", f })
        node:Later(function() end)
    )");
    ASSERT_EQ(node.pending.size(), 4u);
    EXPECT_EQ(node.pending[0], node.pending[1]);
    EXPECT_EQ(node.pending[0], node.pending[2]) << "a parameter takes the function, whatever the mark";
    EXPECT_EQ(node.pending[0].target(), node.pending[1].target());
    // Equal callbacks have to hash alike, or a hashed container would miss one of them.
    EXPECT_EQ(std::hash<Callback<void()>>{}(node.pending[0]), std::hash<Callback<void()>>{}(node.pending[2]));
    EXPECT_FALSE(node.pending[0] == node.pending[3]);

    // The function stays alive while the host holds a callback made from it, and goes only after the
    // per-frame release once the host lets go.
    Run("collectgarbage()");
    EXPECT_EQ(Eval("next(probe) ~= nil"), "true");
    node.pending.clear();
    Run("collectgarbage()");
    EXPECT_EQ(Eval("next(probe) ~= nil"), "true");
    state.ReleasePending();
    Run("collectgarbage()");
    EXPECT_EQ(Eval("next(probe) == nil"), "true");
}

TEST_F(DelegationTest, AFunctionServesOneCallbackType)
{
    // Later takes a callback without arguments and onChanged one with an int. While pending holds
    // the first, the same function cannot become the second, and the failed write leaves the field
    // empty.
    Run("function shared() end; node:Later(shared)");
    const std::string error = ErrorOf("node.onChanged = shared");
    EXPECT_NE(error.find("InvalidCastException"), std::string::npos) << error;
    EXPECT_TRUE(node.onChanged.Empty());

    // Once the host lets go, the function is free to serve another type.
    node.pending.clear();
    // Clearing the host's list is enough for this; ReleasePending need not be called first.
    Run("node.onChanged = shared");
    EXPECT_EQ(node.onChanged.Count(), 1u);
}

TEST_F(DelegationTest, ResultsAreCheckedByTheCallbackType)
{
    Run("node.transform = function(v) return v * 2 end");
    EXPECT_EQ(node.Transform(4), 8);
    // Reading the callback back yields the Lua function itself, so the script can call it
    // directly: 1 * 2 = 2.
    Run("assert(node:Transform(5) == 10 and node:GetTransform()(1) == 2, 'a made callback comes back as its "
        "function')");

    Run("node.transform = function(v) return tostring(v + 1) end");
    EXPECT_EQ(node.Transform(1), 2) << "a numeric string converts";

    // A function that returns nothing fails the int check. The host gets that as an exception,
    // while a script calling Transform gets it as a Lua error with the text below.
    Run("node.transform = function() end");
    EXPECT_THROW(node.Transform(1), Engine::ScriptFailure);
    const std::string error = ErrorOf("node:Transform(1)");
    EXPECT_NE(error.find("bad result of a script callback (integer expected, got no value)"), std::string::npos)
        << error;

    // Only strings that read as numbers convert, so "2" passed above and 'many' fails.
    Run("node.transform = function() return 'many' end");
    EXPECT_THROW(node.Transform(1), Engine::ScriptFailure);

    // A script error is logged with its traceback, and then the missing result is the result check's error.
    watch.Expect("transform broke");
    Run("node.transform = function() error('transform broke') end");
    EXPECT_THROW(node.Transform(1), Engine::ScriptFailure);
}

TEST_F(DelegationTest, EveryResultTypeHasItsCheck)
{
    // Finds a global function by name, turns it into a callback of the type passed in, and pops it
    // again. Each case uses a function of its own, because one function cannot serve two callback
    // types at a time.
    auto adapt = [&](const char* function, auto& callback)
    {
        ASSERT_EQ(state.PushGlobal(function), LUA_TFUNCTION);
        EXPECT_EQ(LuaDelegation::checkDelegate(state.L(), -1, callback), 0);
        lua_pop(state.L(), 1);
    };
    // notBoolean returns 1, which Lua counts as true but the boolean check refuses. letter returns
    // 0x10041, whose low 16 bits are 0x0041, the code of 'A'.
    Run(R"(
        function yes() return true end
        function notBoolean() return 1 end
        function half(x) return x / 2 end
        function letter() return 0x10041 end
        function record() return Test.Style() end
        function noRecord() return 5 end
    )");
    Callback<bool()> boolean;
    adapt("yes", boolean);
    EXPECT_TRUE(boolean());
    Callback<bool()> wrongBoolean;
    adapt("notBoolean", wrongBoolean);
    EXPECT_THROW(wrongBoolean(), Engine::ScriptFailure);
    Callback<float(float)> number;
    adapt("half", number);
    EXPECT_FLOAT_EQ(number(3.0f), 1.5f);
    Callback<char16_t()> character;
    adapt("letter", character);
    EXPECT_EQ(character(), u'A') << "a character is a 16-bit code";
    Callback<Testing::Style()> style;
    adapt("record", style);
    EXPECT_EQ(style().name, "plain");
    Callback<Testing::Style()> noStyle;
    adapt("noRecord", noStyle);
    EXPECT_THROW(noStyle(), Engine::ScriptFailure);
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(DelegationTest, ACallbackWhoseReferenceNoLongerHoldsAFunctionFails)
{
    Run("node.transform = function(v) return v end");
    // Reaches the script side of the callback to learn its registry slot. The signature has to
    // match the field's, or the cast gives null.
    auto* script = dynamic_cast<ScriptCallback<int(int)>*>(node.transform.target().get());
    ASSERT_NE(script, nullptr);
    // Puts the number 5 into the slot where the function was, so the callback's reference is still
    // there but no longer leads to a function.
    lua_pushinteger(state.L(), 5);
    lua_rawseti(state.L(), LUA_REGISTRYINDEX, script->Record().Function().Id());
    // Caught by hand because the message is compared as well as the type.
    try
    {
        node.Transform(1);
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::ScriptFailure& failure)
    {
        EXPECT_EQ(failure.Message(), "Call invalid function.");
    }
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(DelegationTest, ScriptErrorsInsideCallbacksNeverReachTheHost)
{
    // One expectation for the call made by the script and one for the call made by the host.
    watch.Expect("handler broke");
    watch.Expect("handler broke");
    Run(R"(
        node.onChanged = function() error("handler broke") end
        node:SetCount(1)
        after = "the script went on"
    )");
    // This callback returns nothing, so no result check follows the logged error. That is the
    // difference from transform, whose missing result throws.
    EXPECT_NO_THROW(node.SetCount(2));
    EXPECT_EQ(Eval("after"), "the script went on");
    const auto errors = watch.Of(Engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos);
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(DelegationTest, CallbacksMadeInsideACoroutineBelongToTheMainState)
{
    watch.Expect("raised in a coroutine");
    // The coroutine runs to its yield, ends on the second resume and is collected, all before the
    // host calls the first function. A callback tied to the coroutine's own state would then have
    // nothing to run on. The error inside SetCount is logged and does not stop the coroutine, as
    // both resumes succeed.
    Run(R"(
        ran = 0
        local co = coroutine.create(function()
            node:Later(function() ran = ran + 1 end)
            node.onChanged = function() error("raised in a coroutine") end
            node:SetCount(3)
            coroutine.yield()
        end)
        assert(coroutine.resume(co))
        assert(coroutine.resume(co) and coroutine.status(co) == "dead")
        co = nil
        collectgarbage()
    )");
    const auto errors = watch.Of(Engine::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos);
    // RunLater keeps the pending list, so the second call runs the function again and ran reaches
    // 2.
    node.RunLater();
    node.RunLater();
    EXPECT_EQ(Eval("ran"), "2");
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(DelegationTest, CallbacksRaisedOnAnotherThreadAreRefused)
{
    // One function has no result and one returns an int, to see what each kind of refusal hands
    // back.
    Run("ran = false; node:Later(function() ran = true end); node.transform = function() return 1 end");
    watch.Expect("Can't call lua function in bg thread");
    watch.Expect("Can't call lua function in bg thread");
    int result = -1;
    std::thread(
        [&]
        {
            node.RunLater();
            result = node.Transform(1);
        })
        .join();
    // The refused call returns 0, neither the function's 1 nor the initial -1, and nothing is
    // thrown; an exception leaving the thread would end the program. The join comes first, so
    // result is settled when read.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Eval("ran"), "false");
}

TEST_F(DelegationTest, StaticEventFieldsLiveOnTheClassTable)
{
    // A static event takes the same forms as a field of an object: a bare function, "+=" and nil.
    // The added function runs after the first, giving "second SECOND".
    Run("heard = {}; Test.Node.onLog = function(text) heard[#heard + 1] = text end");
    Node::OnLog().Invoke("first");
    Run("Test.Node.onLog = { '+=', function(text) heard[#heard + 1] = text:upper() end }");
    Node::OnLog().Invoke("second");
    Run("Test.Node.onLog = nil");
    Node::OnLog().Invoke("third");
    EXPECT_EQ(Eval("table.concat(heard, ' ')"), "first second SECOND");
    // The event belongs to the class and not to the fixture's node, so a handler left in it would
    // outlast this test's script state.
    EXPECT_TRUE(Node::OnLog().Empty());
}

} // namespace

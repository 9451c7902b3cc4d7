/*
 * Checks how host objects, numbers, containers and errors cross into Lua and back. Tests place
 * extra objects in the state with Set, then run chunks whose Lua asserts count as test failures,
 * because Run reports any script error. Failures that are wanted are read as text through ErrorOf,
 * often by way of the Expect table.
 */
#include "BoundFixture.h"

#include <new>

namespace
{
using Testing::Node;
using Testing::Stone;
using Testing::Values;
struct Case
{
    const char* code;
    const char* error;
};

class ObjectTest : public Testing::BoundFixture
{
protected:
    /// Each piece of code fails with an error that contains the given text.
    void Expect(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
        {
            // ErrorOf gives "<no error>" for code that succeeds, so a row whose code runs without
            // trouble fails here too.
            const std::string error = ErrorOf(c.code);
            EXPECT_NE(error.find(c.error), std::string::npos) << c.code << "\n  gave: " << error;
        }
    }
};

TEST_F(ObjectTest, OneHostObjectIsOneScriptValue)
{
    // The same objects arrive by several routes: a plain pointer, a handle and a base-class
    // pointer. rawequal and table keys both ignore __eq, so the asserts hold only if the routes
    // yield the very same Lua value.
    state.Set("again", &node);
    state.Set("handle", Engine::Handle<Node>(&node));
    state.Set("leafAsNode", static_cast<Node*>(&leaf));
    Run(R"(
        assert(rawequal(node, again) and rawequal(node, handle) and rawequal(node:Self(), node))
        assert(rawequal(leaf, leafAsNode))
        local seen = { [node] = "node", [leaf] = "leaf" }
        assert(seen[again] == "node" and seen[leafAsNode] == "leaf")
        assert(node:Nobody() == nil)
    )");
}

TEST_F(ObjectTest, DestroyedEngineObjectsPushNilAndFailWhenUsed)
{
    // `held` must be taken before Destroy, because a push after it yields nil and would leave no
    // stale value to use.
    Run("held = node");
    node.Destroy();
    state.Set("pushedAgain", &node);
    EXPECT_EQ(Eval("pushedAgain"), "nil");
    const char* gone = "NullReferenceException: The object has been destroyed but you are still trying to access it";
    for (const char* code : {"held:Add(1)", "return held.count", "held.count = 1", "leaf:Describe(held)"})
        EXPECT_NE(ErrorOf(code).find(gone), std::string::npos) << code << ": " << ErrorOf(code);
}

TEST_F(ObjectTest, ANewObjectInTheMemoryOfADestroyedOneIsANewScriptValue)
{
    // One buffer serves both nodes, so `second` has exactly the address `first` had. A lookup by
    // address alone would hand back the old script value.
    alignas(Node) unsigned char memory[sizeof(Node)];
    Node* first = new (memory) Node("first");
    state.Set("first", first);
    // Ends the object but not its storage. The script value `first` stays behind and must report
    // the loss rather than read the new node's name.
    first->~Node();
    Node* second = new (memory) Node("second");
    state.Set("second", second);
    Run("assert(not rawequal(first, second) and second.name == 'second')");
    EXPECT_NE(ErrorOf("return first.name").find("NullReferenceException"), std::string::npos);
    second->~Node();
}

TEST_F(ObjectTest, SharedObjectsLiveAsLongAsAScriptHoldsThem)
{
    Run("counter = Test.Values.MakeCounter(0); shared = Test.Values.SharedNode()");
    Run("collectgarbage()");
    EXPECT_FALSE(Values::LastCounter().expired());
    EXPECT_FALSE(Values::LastSharedNode().expired());
    Run("assert(counter:Next() == 2 and shared.name == 'shared')");
    // Dropping the globals and collecting in the same chunk frees both objects at once, with no
    // call to ReleasePending.
    Run("counter = nil; shared = nil; collectgarbage()");
    EXPECT_TRUE(Values::LastCounter().expired());
    EXPECT_TRUE(Values::LastSharedNode().expired());
}

TEST_F(ObjectTest, HostFailuresAndBadSelvesBecomeScriptErrors)
{
    Stone stone;
    state.Set("stone", &stone);
    // Dot calls hand over self explicitly. Nil, a number, a table and a foreign userdata count as
    // no self, while a host object of an unrelated type gets a cast error. The last two rows send
    // wrong selves through __index, the path of a field read.
    Expect({
        {"node:Fail()", "InvalidOperationException: the node refuses"},
        {"node:FailPlainly()", "plain trouble"},
        {"node.Add(nil, 1)", "expect self, but get null"},
        {"node.Add(5, 1)", "expect self, but get null"},
        {"node.Add({}, 1)", "expect self, but get null"},
        {"node.Add(io.stdout, 1)", "expect self, but get null"},
        {"node.Add(stone, 1)", "InvalidCastException: Unable to cast object of type 'Test.Stone' to type 'Test.Node'"},
        {"return getmetatable(node).__index(io.stdout, 'count')", "expect self, but get null"},
        {"return getmetatable(node).__index(stone, 'count')", "InvalidCastException"},
    });
    EXPECT_EQ(node.count, 0);
}

TEST_F(ObjectTest, ArgumentErrorsNameTheArgumentAndTheMember)
{
    Stone stone;
    state.Set("stone", &stone);
    // Arguments are numbered without self, so in node:Add('x') the string is #1. A host object of
    // the wrong type is reported by its bound name, a foreign one just as userdata.
    Expect({
        {"node:Add('x')", "bad argument #1 to 'Add' (number expected, got string)"},
        {"node:Add()", "bad argument #1 to 'Add' (number expected, got no value)"},
        {"node:Add(1.5)", "bad argument #1 to 'Add' (number has no integer representation)"},
        {"node:Describe(nil)", "bad argument #1 to 'Describe' (Test.Node expected, got nil)"},
        {"node:Describe(stone)", "bad argument #1 to 'Describe' (Test.Node expected, got Test.Stone)"},
        {"node:Describe(io.stdout)", "bad argument #1 to 'Describe' (Test.Node expected, got userdata)"},
        {"Test.Values.Int('1')", "bad argument #1 to 'Int' (number expected, got string)"},
        {"Test.Vector2(1, 'x')", "bad argument #2 to 'Test.Vector2' (number expected, got string)"},
    });
}

TEST_F(ObjectTest, ForeignUserdataIsNeverTakenForAHostObject)
{
    // Calls the finalizer of node's metatable by hand. It must leave the file alone, but it
    // empties the Counter, so the later Next finds no self instead of reaching a dead object.
    Run(R"(
        local collect = getmetatable(node).__gc
        collect(io.stdout)
        assert(io.stdout ~= nil and io.type(io.stdout) == "file", "the file is untouched")
        local copy = Test.Counter(3)
        collect(copy)
        local ok, message = pcall(copy.Next, copy)
        assert(not ok and message:find("expect self, but get null"), message)
        assert(not pcall(Test.Values.Sum, io.stdout))
    )");
}

TEST_F(ObjectTest, NumbersConvertByTheirKindAndRange)
{
    // An integral float passes as an integer, so 3.0 becomes 3. 2^63 is one more than
    // math.maxinteger, hence the float. In this raw string \0 is an escape for Lua to read, so the
    // chunk itself holds no zero byte that would cut it short.
    Run(R"(
        local V = Test.Values
        assert(V.Int(3.0) == 3 and math.type(V.Int(3.0)) == "integer")
        assert(V.Int8(127) == 127 and V.UInt32(4294967295) == 4294967295)
        assert(V.Int64(math.maxinteger) == math.maxinteger)
        assert(V.UInt64(2^63) == 2^63, "unsigned beyond the signed range travels as a float")
        assert(V.Float(1e300) == math.huge and V.Float(-1e300) == -math.huge)
        assert(V.Float(0.1) ~= 0.1 and V.Double(0.1) == 0.1)
        assert(V.Not(false) == true)
        assert(V.Text(nil) == "[]" and V.Text("a\0b") == "[a\0b]")
    )");
    // 2^31 is 2147483648, one above the largest 32-bit int. Negative numbers are refused for
    // unsigned types instead of wrapping, and neither truthiness nor Lua's own number-to-string
    // coercion applies.
    Expect({
        {"Test.Values.Int(2^31)", "integer out of range"},
        {"Test.Values.Int8(128)", "integer out of range"},
        {"Test.Values.UInt32(-1)", "integer out of range"},
        {"Test.Values.UInt64(-1)", "integer out of range"},
        {"Test.Values.Int(0/0)", "number has no integer representation"},
        {"Test.Values.Not(nil)", "boolean expected, got nil"},
        {"Test.Values.Not(0)", "boolean expected, got number"},
        {"Test.Values.Text(5)", "string expected, got number"},
    });
}

TEST_F(ObjectTest, ContainersCrossAsTablesStringsAndHostLists)
{
    // Bytes become a Lua string, while lists and dictionaries stay host objects read through Count
    // and getItem. Tally of a = 1 and b = 2 has three entries, since it also holds total = 3.
    Run(R"(
        local V = Test.Values
        assert(V.ByteCount("a\0b") == 3)
        local bytes = V.Bytes()
        assert(type(bytes) == "string" and bytes == "a\0b\255")
        assert(V.Sum({ 1, 2, 3 }) == 6 and V.Sum(nil) == 0 and V.Sum({}) == 0)
        local words = V.Words()
        assert(type(words) == "userdata" and words.Count == 3 and words:getItem(0) == "alpha")
        assert(words:getItem(2) == "gamma")
        assert(V.Sum(V.Range(4)) == 6, "a host list is accepted for a list")
        local tally = V.Tally({ a = 1, b = 2 })
        assert(tally.Count == 3 and tally:getItem("total") == 3 and tally:ContainsKey("a"))
        assert(not tally:ContainsKey("zzz"))
        local twice = V.Twice({ x = 1, y = 2 })
        assert(getmetatable(twice).__name == "Test.Vector2" and twice.x == 2 and twice.y == 4)
        local fromArray = V.Twice({ 3, 4 })
        assert(fromArray.x == 6 and fromArray.y == 8)
        assert(V.Twice(Test.Vector2(1, 1)).y == 2)
        local count, text = V.Pair()
        assert(count == 3 and text == "three")
        assert(V.Maybe(true) == 9 and V.Maybe(false) == nil)
    )");
    // Elements of a Lua table are numbered from 1, so 'x' is element 2, while getItem counts from
    // 0, so 3 is just past a list of 3.
    Expect({
        {"Test.Values.Sum({ 1, 'x' })", "bad argument #1 to 'Sum' (element 2 of the table has the wrong type: string)"},
        {"Test.Values.Sum(Test.Values.Words())", "bad argument #1 to 'Sum'"},
        {"Test.Values.Words():getItem(3)", "ArgumentOutOfRangeException: Index 3 is outside a list of 3"},
        {"Test.Values.Words():getItem(-1)", "ArgumentOutOfRangeException"},
        {"Test.Values.Tally({ 1, 2 })", "an entry of the table has the wrong type"},
        {"Test.Values.Tally({}):getItem('x')", "ArgumentException: The given key was not present in the dictionary"},
        {"Test.Values.Twice({ x = 'a' })", "bad argument #1 to 'Twice' (vector expected, got table)"},
        {"Test.Values.Twice(5)", "bad argument #1 to 'Twice'"},
    });
}

TEST_F(ObjectTest, InOutAndOutParametersComeBackAfterTheResult)
{
    node.count = 12;
    // The return value comes first, then what the method writes: Remove(60) gives true and then
    // 160. select("#") counts nils too, so it shows that TryGet returns two values even for
    // "other".
    Run(R"(
        local removed, id = node:Remove(60)
        assert(removed == true and id == 160)
        removed, id = node:Remove(10)
        assert(removed == false and id == 110)
        local found, value = node:TryGet("count")
        assert(found == true and value == 12)
        assert(select("#", node:TryGet("other")) == 2)
        assert(select("#", node:SetCount(1)) == 0, "nothing to return, nothing returned")
        assert(select("#", Test.Values.Pair()) == 2)
    )");
}

} // namespace

/*
 * Checks what classes, enums and value records registered from C++ look like to scripts. Most
 * assertions run inside Lua on the fixture's node and leaf, and the C++ side then reads the same
 * objects to see that the writes arrived. The tests go from the class tables and the per-class
 * instance tables in the registry to property access, inheritance, reopening a class, construction
 * and copies of records. Where Top() is compared with 0, the point is that a call, even a failing
 * one, leaves the Lua stack balanced.
 */
#include "lua/Class.h"

#include "BoundFixture.h"
#include "base/Failure.h"

namespace
{
using namespace Engine::Lua;
using Testing::Counter;
using Testing::Leaf;
using Testing::Node;
using Testing::Twig;
using ClassTest = Testing::BoundFixture;

// Empty types that give Class something of its own to register, so that the order of registration
// and a blocked path can be tried without touching the shared test classes.
struct Outer
{
};
struct Inner
{
};

TEST_F(ClassTest, ClassTablesAreMadeOrReusedAlongTheirPaths)
{
    Run(R"(
        assert(type(Test.Node) == "table" and type(Test.Leaf) == "table")
        assert(Test.Node.Proxy():Where() == "proxy", "a class inside another class's table")
        assert(Test.Node.Version() == "1.0")
    )");

    // An inner class registered first leaves a plain table that its outer class then takes over.
    Class<Inner>(state, "Nest.Outer.Inner").Constructor<>();
    // Remembers the table itself. The later comparison is by identity, so it would fail if
    // registering Outer put a new table in place of the plain one.
    Run("inner = Nest.Outer.Inner");
    Class<Outer>(state, "Nest.Outer").Constructor<>();
    Run("assert(Nest.Outer.Inner == inner and Nest.Outer() ~= nil and Nest.Outer.Inner() ~= nil)");

    // A number on the path cannot hold a class table, so registering under it throws instead of
    // overwriting the global.
    Run("Blocked = 5");
    EXPECT_THROW(Class<Outer>(state, "Blocked.Outer"), Engine::ArgumentFailure);
    EXPECT_EQ(state.Top(), 0);
}

TEST_F(ClassTest, InstanceTablesAreKeptUnderTheClassKeyAndLinkToTheNearestRegisteredAncestor)
{
    // The keys are handed over as globals so that the script can index the registry with them. A
    // key is the C++ type name, "Testing::Node", while __name holds the script path, "Test.Node".
    state.Set("nodeKey", ClassKey<Node>());
    state.Set("leafKey", ClassKey<Leaf>());
    state.Set("objectKey", ClassKey<Engine::Object>());
    EXPECT_EQ(ClassKey<Node>(), "Testing::Node");
    Run(R"(
        local registry = debug.getregistry()
        assert(type(registry[nodeKey].Add) == "function" and registry[leafKey].Kind ~= nil)
        assert(registry[leafKey].Add == nil, "inherited members stay with their class")
        assert(registry[leafKey].__parent == registry[nodeKey])
        assert(registry[nodeKey].__parent == registry[objectKey])
        assert(type(registry[objectKey].__parent) == "table", "the chain ends at the base object table")
        assert(getmetatable(node).__name == "Test.Node")
    )");
}

TEST_F(ClassTest, PropertiesReadWriteAndRefuseWhatTheyDoNotAllow)
{
    // doubled works on count in both directions: writing 4 stores 8 in count, and reading then
    // gives 16.
    Run(R"(
        node.count = 5
        assert(node.count == 5 and node.total == 5 and node.id == 7)
        node.level = 9
        node.doubled = 4
        assert(node.count == 8 and node.doubled == 16)
        node.name = "renamed"
        assert(node.name == "renamed", "an inherited property")
        assert(Test.Node.version == "1.0", "a static getter")
        Test.Values.limit = 11
        assert(Test.Values.limit == 11)
        Test.Values.custom = "mine"
        assert(rawget(Test.Values, "custom") == "mine", "scripts may add to class tables")
    )");
    EXPECT_EQ(node.count, 8);
    EXPECT_EQ(node.name(), "renamed");
    EXPECT_EQ(Testing::g_Limit, 11);

    // Dotted paths reach static properties and object properties through the same accessors.
    state.Set("Test.Values.limit", 12);
    state.Set("node.count", 13);
    EXPECT_EQ(Testing::g_Limit, 12);
    EXPECT_EQ(node.count, 13);
    // PushGlobal returns the type and leaves the value on the stack, hence the pop after reading
    // it.
    EXPECT_EQ(state.PushGlobal("node.total"), LUA_TNUMBER);
    EXPECT_EQ(lua_tointeger(state.L(), -1), 13);
    lua_pop(state.L(), 1);
    state.Set("Test.Node.Proxy.tag", std::string("through two class tables"));
    EXPECT_EQ(Eval("rawget(Test.Node.Proxy, 'tag')"), "through two class tables");
    // SetGlobal takes its value from the stack. The value has to be gone even when the path is
    // missing and the call throws, or Top() below would be 1.
    lua_pushinteger(state.L(), 1);
    EXPECT_THROW(state.SetGlobal("Test.Node.missing.tag"), Engine::ArgumentFailure);
    EXPECT_EQ(state.Top(), 0);

    struct Case
    {
        const char* code;
        const char* error;
    };
    // Messages are matched with their case: a failed read says "Can not find", a failed write "can
    // not find". Kind belongs to Leaf, so a plain node does not answer it.
    for (const Case& c : {
             Case{"node.id = 1", "property id is read only"},
             Case{"node.total = 1", "property total is read only"},
             Case{"node.Add = 1", "property Add is read only"},
             Case{"return node.level", "property level is write only"},
             Case{"return node.onChanged", "property onChanged is write only"},
             Case{"return Test.Node.onLog", "property onLog is write only"},
             Case{"return node.nothing", "Can not find nothing"},
             Case{"node.nothing = 1", "can not find nothing"},
             Case{"return node[1]", "Can not find 1"},
             Case{"node.count = 'many'", "bad argument #1 to 'count' (number expected, got string)"},
             Case{"return node:Kind()", "Can not find Kind"},
         })
    {
        EXPECT_NE(ErrorOf(c.code).find(c.error), std::string::npos) << c.code << " -> " << ErrorOf(c.code);
    }
    EXPECT_EQ(Eval("Test.Node.nothing"), "nil") << "class tables answer nil for what they lack";
}

TEST_F(ClassTest, ObjectsAnswerTheMembersOfTheirAncestors)
{
    Twig twig("twig");
    // The pointer is passed as a Node*, yet the script sees Test.Leaf: the metatable follows the
    // object's real type up to the nearest registered class.
    state.Set("twig", static_cast<Node*>(&twig));
    Run(R"(
        assert(leaf:Add(2) == 2 and leaf.count == 2 and leaf.depth == 1 and leaf:Kind() == "leaf")
        assert(leaf.name == "leaf")
        assert(getmetatable(twig).__name == "Test.Leaf", "an unregistered class answers as its ancestor")
        assert(twig:Kind() == "leaf" and twig:Greet("you") == "hello you from twig")

        local loud = Test.Values.MakeCounter(1)
        assert(getmetatable(loud).__name == "Test.LoudCounter" and loud:Shout() == "loud!")
        local veryLoud = Test.Values.MakeCounter(2)
        assert(getmetatable(veryLoud).__name == "Test.LoudCounter" and veryLoud:Shout() == "very!")
        assert(veryLoud:Next() == 4 and veryLoud:Kind() == "loud")
    )");
}

TEST_F(ClassTest, MembersPatchedIntoAnInstanceTableReachItsObjects)
{
    state.Set("nodeKey", ClassKey<Node>());
    // The patch goes into the registry's table for Node, not into Test.Node. With count at 4 Twice
    // gives 8, and the leaf finds it through its parent.
    Run(R"(
        debug.getregistry()[nodeKey].Twice = function(self) return self.count * 2 end
        node.count = 4
        assert(node:Twice() == 8 and leaf.Twice ~= nil)
    )");
}

TEST_F(ClassTest, AReopenedClassGainsMembersAndObjectsSeeThemAtOnce)
{
    Run("assert(leaf:Add(1) == 1)"); // fills the member cache of leaves
    // Without a path Class reopens an existing registration. The new Add subtracts, so the leaf
    // goes from 1 back to 0; a stale cached Add would give 2.
    Class<Node>(state).Method("Add", Extension(+[](Node& self, int a) { return self.count -= a; }));
    Class<Node>(state).Method("Fresh", Extension(+[](const Node&) { return std::string("fresh"); }));
    Run("assert(leaf:Add(1) == 0 and leaf:Fresh() == 'fresh' and node:Fresh() == 'fresh')");

    struct Unregistered
    {
    };
    // Reopening needs an earlier registration, so a type that never had one throws.
    EXPECT_THROW(Class<Unregistered>{state}, Engine::InvalidOperationFailure);
}

TEST_F(ClassTest, ConstructorsAreTriedLikeOverloads)
{
    // The arguments pick the constructor: none, a number, or a number and a string.
    Run(R"(
        local plain, started, named = Test.Counter(), Test.Counter(5), Test.Counter(6, "six")
        assert(plain.value == 0 and started.value == 5 and named.value == 6 and named.name == "six")
        assert(plain:Next() == 1)
        local made = Test.Node("made")
        assert(made.name == "made" and made:Add(3) == 3)
        local v = Test.Vector2(1.5, 2)
        assert(v.x == 1.5 and v.y == 2)
    )");
    // Of the objects made above only the node is kept in the nursery, where the count of 3 shows
    // that the script worked on that very object.
    ASSERT_EQ(nursery.nodes.size(), 1u);
    EXPECT_EQ(nursery.nodes[0]->count, 3);

    // Arguments that fit no constructor give one message; Stone and Leaf, which scripts cannot
    // create, give another.
    EXPECT_NE(ErrorOf("Test.Counter('five')").find("New object failed."), std::string::npos);
    EXPECT_NE(ErrorOf("Test.Counter(1, 2, 3)").find("New object failed."), std::string::npos);
    EXPECT_NE(ErrorOf("Test.Stone()").find("Can't new this object"), std::string::npos);
    EXPECT_NE(ErrorOf("Test.Leaf()").find("Can't new this object"), std::string::npos);
}

TEST_F(ClassTest, EnumsAreTablesOfIntegers)
{
    // Enum values are plain integers in both directions, so a bare 1 is accepted as an argument,
    // while 0.5 is refused for having no integer form.
    Run(R"(
        assert(Test.Ease.BounceOut == 5 and math.type(Test.Ease.SineIn) == "integer")
        assert(Test.Values.NextEase(Test.Ease.None) == Test.Ease.SineIn)
        assert(math.type(Test.Values.NextEase(1)) == "integer")
    )");
    EXPECT_NE(ErrorOf("Test.Values.NextEase(0.5)").find("number has no integer representation"), std::string::npos);
}

TEST_F(ClassTest, ValueRecordsAreCopiesThatScriptsChangeOnTheirOwn)
{
    // Changes to a copy reach the node only through the last line, which assigns the whole record
    // back. That is why C++ sees alpha 0.25 and the name "mine", while popup, set on a temporary,
    // is still false.
    Run(R"(
        local style = node.style
        style.alpha = 0.25
        style.name = "mine"
        assert(style.alpha == 0.25 and node.style.alpha == 1, "the script changed its copy only")
        node.style.popup = true
        assert(node.style.popup == false, "a temporary copy")
        assert(node.style ~= node.style, "each read is a copy of its own")
        node.style = style
    )");
    EXPECT_FLOAT_EQ(node.style.alpha, 0.25f);
    EXPECT_EQ(node.style.name, "mine");
    EXPECT_FALSE(node.style.popup);
}

} // namespace

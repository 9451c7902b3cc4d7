/*
 * Binds the test classes to their Lua names in a given state and defines the factories that make
 * nodes and counters. RegisterTestClasses stores the caller's nursery in a file-wide pointer, and
 * the node factory appends to it later, so registration has to come before a script constructs a
 * node. MakeCounter and SharedNode hand out shared references and leave only a weak pointer
 * behind, which tells whether the object still lives.
 */
#include "TestClasses.h"

#include "lua/Class.h"

namespace Testing
{
namespace
{
using namespace Engine::Lua;

// Shared by all states: registering again with another nursery sends the nodes of earlier states
// there too.
Nursery* s_Nursery = nullptr;

// The nursery owns the node and the script side gets a bare pointer. When the vector grows it
// moves the unique_ptrs, not the nodes, so pointers handed out earlier stay valid.
Node* MakeNode(const std::string& name)
{
    s_Nursery->nodes.push_back(std::make_unique<Node>(name));
    return s_Nursery->nodes.back().get();
}

int Doubled(const Node& node)
{
    return node.count * 2;
}

// Writes count directly, so onChanged is not raised as it is by SetCount. Writing 3 stores a count
// of 6, which Doubled then reports as 12.
void SetHalf(Node& node, int half)
{
    node.count = half * 2;
}

struct Proxy
{
    std::string Where() const { return "proxy"; }
};
} // namespace

int g_Limit = 3;

// Kind 0 gives a Counter with value 1, kind 1 a LoudCounter with value 2, and any other number,
// negative ones included, a VeryLoudCounter with value 3. The return type is the base in each
// case, so the real class shows only at run time.
Engine::Ref<Counter> Values::MakeCounter(int kind)
{
    Engine::Ref<Counter> counter;
    if (kind == 0)
        counter = Engine::MakeRef<Counter>(1);
    else if (kind == 1)
        counter = Engine::MakeRef<LoudCounter>(2, "loud");
    else
        counter = Engine::MakeRef<VeryLoudCounter>(3, "very");
    // Held weakly, so this slot does not keep the counter alive once the last reference is gone.
    LastCounter() = counter;
    return counter;
}

Engine::Ref<Node> Values::SharedNode()
{
    auto node = Engine::MakeRef<Node>("shared");
    LastSharedNode() = node;
    return node;
}

// Returns the slot by reference, so MakeCounter can assign to it. There is one slot, and each new
// counter replaces the one before.
std::weak_ptr<Counter>& Values::LastCounter()
{
    static std::weak_ptr<Counter> last;
    return last;
}

std::weak_ptr<Node>& Values::LastSharedNode()
{
    static std::weak_ptr<Node> last;
    return last;
}

void RegisterTestClasses(State& state, Nursery& nursery)
{
    s_Nursery = &nursery;
    Class<Engine::Object>(state, "Engine.Object").Property("name", &Engine::Object::name, &Engine::Object::SetName);

    // "level" has no getter, and writing it raises onChanged through SetCount, while "count" is
    // bound to the field itself. Out marks the parameter of TryGet that scripts leave out; Remove
    // has a plain int& because its argument goes both ways.
    Class<Node>(state, "Test.Node")
        .Constructor(&MakeNode)
        .Property("count", &Node::count)
        .Property("id", &Node::id)
        .Property("total", &Node::Count)
        .Property("level", nullptr, &Node::SetCount)
        .Property("doubled", &Doubled, &SetHalf)
        .Property("style", &Node::style)
        .Property("version", &Node::Version)
        .Event("onChanged", &Node::onChanged)
        .Event("transform", &Node::transform)
        .Event("onLog", &Node::OnLog)
        .Method("Add", &Node::Add)
        .Method("SetCount", &Node::SetCount)
        .Method("Greet", &Node::Greet)
        .Method("Transform", &Node::Transform)
        .Method("GetTransform", &Node::GetTransform)
        .Method("Fail", &Node::Fail)
        .Method("FailPlainly", &Node::FailPlainly)
        .Method("Self", &Node::Self)
        .Method("Nobody", &Node::Nobody)
        .Method("Describe", &Node::Describe)
        .Method("Remove", &Node::Remove)
        .Method("TryGet", Overload<const std::string&, Out<int&>>(&Node::TryGet))
        .Method("Which", Overload<int>(&Node::Which), Overload<int, int>(&Node::Which))
        .Method("Later", &Node::Later)
        .Method("RunLater", &Node::RunLater)
        .Method("Halve", Extension(+[](Node& node) { return node.count / 2; }))
        .Method("Version", &Node::Version);
    Class<Proxy>(state, "Test.Node.Proxy").Constructor<>().Method("Where", &Proxy::Where);
    Class<Leaf, Node>(state, "Test.Leaf").Property("depth", &Leaf::depth).Method("Kind", &Leaf::Kind);
    Class<Stone>(state, "Test.Stone");

    Class<Counter>(state, "Test.Counter")
        .Constructor<>()
        .Constructor<int>()
        .Constructor<int, std::string>()
        .Property("value", &Counter::value)
        .Property("name", &Counter::name)
        .Method("Next", &Counter::Next)
        .Method("Kind", &Counter::Kind);
    Class<LoudCounter, Counter>(state, "Test.LoudCounter").Method("Shout", &LoudCounter::Shout);

    Class<Style>(state, "Test.Style")
        .Constructor<>()
        .Property("popup", &Style::popup)
        .Property("alpha", &Style::alpha)
        .Property("name", &Style::name);
    Class<glm::vec2>(state, "Test.Vector2")
        .Constructor<float, float>()
        .Property("x", &glm::vec2::x)
        .Property("y", &glm::vec2::y);
    // These numbers are written by hand and have to match the Ease enumerators. The gap before 5
    // means that a value is not the same as its position.
    Enum<Ease>(state, "Test.Ease", {{"None", 0}, {"SineIn", 1}, {"BounceOut", 5}});

    // Each Overload names the parameter types, since &Picker::Pick alone would be ambiguous. A
    // Leaf fits both Leaf* and Node*.
    Class<Picker>(state, "Test.Picker")
        .Method("Pick", Overload<int>(&Picker::Pick), Overload<float>(&Picker::Pick),
                Overload<const std::string&>(&Picker::Pick), Overload<bool>(&Picker::Pick),
                Overload<Leaf*>(&Picker::Pick), Overload<Node*>(&Picker::Pick),
                Overload<const std::vector<int>&>(&Picker::Pick),
                Overload<const Engine::Callback<void()>&>(&Picker::Pick), Overload<int, int>(&Picker::Pick),
                Overload<const std::string&, int>(&Picker::Pick), Overload<float, float>(&Picker::Pick),
                Overload<const Style&, int>(&Picker::Pick));

    Class<Values>(state, "Test.Values")
        .Method("Int", &Values::Int)
        .Method("Int8", &Values::Int8)
        .Method("UInt32", &Values::UInt32)
        .Method("Int64", &Values::Int64)
        .Method("UInt64", &Values::UInt64)
        .Method("Float", &Values::Float)
        .Method("Double", &Values::Double)
        .Method("Not", &Values::Not)
        .Method("Text", &Values::Text)
        .Method("NextEase", &Values::NextEase)
        .Method("ByteCount", &Values::ByteCount)
        .Method("Bytes", &Values::Bytes)
        .Method("Sum", &Values::Sum)
        .Method("Words", &Values::Words)
        .Method("Range", &Values::Range)
        .Property("limit", &g_Limit)
        .Method("Tally", &Values::Tally)
        .Method("Twice", &Values::Twice)
        .Method("Pair", &Values::Pair)
        .Method("Maybe", &Values::Maybe)
        .Method("MakeCounter", &Values::MakeCounter)
        .Method("SharedNode", &Values::SharedNode);
}

} // namespace Testing

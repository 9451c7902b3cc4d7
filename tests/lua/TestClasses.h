#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Failure.h"
#include "base/Object.h"
#include "base/Ref.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Engine::Lua
{
class State;
}

namespace Testing
{

/// A value record: scripts hold copies.
struct Style
{
    bool popup = false;
    float alpha = 1.0f;
    std::string name = "plain";
};

/// An engine object with a bit of everything that bindings declare.
class Node : public Engine::Object
{
public:
    explicit Node(std::string name = "node") : Object(std::move(name)) {}

    void Destroy() { MarkDestroyed(); }

    int count = 0;
    const int id = 7;
    Style style;
    Engine::Event<int> onChanged;
    Engine::Callback<int(int)> transform;

    int Add(int amount) { return count += amount; }
    void SetCount(int value)
    {
        count = value;
        onChanged.Invoke(value);
    }
    int Count() const { return count; }
    std::string Greet(const std::string& who) const { return "hello " + who + " from " + name(); }
    int Transform(int value) const { return transform(value); }
    Engine::Callback<int(int)> GetTransform() const { return transform; }
    void Fail() const { throw Engine::InvalidOperationFailure("the node refuses"); }
    void FailPlainly() const { throw std::runtime_error("plain trouble"); }
    Node* Self() { return this; }
    Node* Nobody() { return nullptr; }
    std::string Describe(Node& other) const { return name() + " sees " + other.name(); }

    /// In-out: the script passes id and gets it back changed.
    bool Remove(int& value)
    {
        value += 100;
        return value > 150;
    }
    /// Out: the script passes only the key.
    bool TryGet(const std::string& key, int& value) const
    {
        if (key != "count")
            return false;
        value = count;
        return true;
    }

    std::string Which(int) const { return "one"; }
    std::string Which(int, int) const { return "two"; }

    /// Keeps callbacks to raise later, as a scheduler would.
    void Later(Engine::Callback<void()> callback) { pending.push_back(std::move(callback)); }
    void RunLater()
    {
        for (const auto& callback : pending)
            callback();
    }
    std::vector<Engine::Callback<void()>> pending;

    static std::string Version() { return "1.0"; }
    static Engine::Event<std::string>& OnLog()
    {
        static Engine::Event<std::string> event;
        return event;
    }
};

class Leaf : public Node
{
public:
    using Node::Node;
    int depth = 1;
    std::string Kind() const { return "leaf"; }
};

/// Registered with no binding of its own: scripts see it as a Leaf.
class Twig : public Leaf
{
public:
    using Leaf::Leaf;
};

/// Unrelated to nodes, for cast failures.
class Stone : public Engine::Object
{
public:
    Stone() : Object("stone") {}
};

/// A plain shared object.
class Counter
{
public:
    Counter() = default;
    explicit Counter(int start) : value(start) {}
    Counter(int start, std::string label) : value(start), name(std::move(label)) {}
    virtual ~Counter() = default;

    int value = 0;
    std::string name = "counter";
    int Next() { return ++value; }
    virtual std::string Kind() const { return "counter"; }
};

class LoudCounter : public Counter
{
public:
    using Counter::Counter;
    std::string Kind() const override { return "loud"; }
    std::string Shout() const { return name + "!"; }
};

/// Not registered: answers as a LoudCounter.
class VeryLoudCounter : public LoudCounter
{
public:
    using LoudCounter::LoudCounter;
};

enum class Ease
{
    None = 0,
    SineIn = 1,
    BounceOut = 5,
};

/// Static overloads of one name, each telling which one ran.
struct Picker
{
    static std::string Pick(int) { return "int"; }
    static std::string Pick(float) { return "float"; }
    static std::string Pick(const std::string&) { return "string"; }
    static std::string Pick(bool) { return "bool"; }
    static std::string Pick(Leaf*) { return "leaf"; }
    static std::string Pick(Node*) { return "node"; }
    static std::string Pick(const std::vector<int>&) { return "list"; }
    static std::string Pick(const Engine::Callback<void()>&) { return "callback"; }
    static std::string Pick(int, int) { return "int,int"; }
    static std::string Pick(const std::string&, int) { return "string,int"; }
    static std::string Pick(float, float) { return "float,float"; }
    static std::string Pick(const Style&, int) { return "style,int"; }
};

/// Static functions over the value conversions.
struct Values
{
    static int Int(int value) { return value; }
    static std::int8_t Int8(std::int8_t value) { return value; }
    static std::uint32_t UInt32(std::uint32_t value) { return value; }
    static std::int64_t Int64(std::int64_t value) { return value; }
    static std::uint64_t UInt64(std::uint64_t value) { return value; }
    static float Float(float value) { return value; }
    static double Double(double value) { return value; }
    static bool Not(bool value) { return !value; }
    static std::string Text(const std::string& value) { return "[" + value + "]"; }
    static Ease NextEase(Ease value) { return value == Ease::None ? Ease::SineIn : Ease::BounceOut; }
    static std::size_t ByteCount(const std::vector<std::uint8_t>& bytes) { return bytes.size(); }
    static std::vector<std::uint8_t> Bytes() { return {'a', 0, 'b', 255}; }
    static int Sum(const std::vector<int>& values)
    {
        int sum = 0;
        for (int value : values)
            sum += value;
        return sum;
    }
    static std::vector<std::string> Words() { return {"alpha", "beta", "gamma"}; }
    static std::vector<int> Range(int count)
    {
        std::vector<int> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.push_back(i);
        return values;
    }
    static std::map<std::string, int> Tally(const std::map<std::string, int>& counts)
    {
        auto result = counts;
        result["total"] = 0;
        for (const auto& [key, value] : counts)
            result["total"] += value;
        return result;
    }
    static glm::vec2 Twice(const glm::vec2& value) { return value * 2.0f; }
    static std::tuple<int, std::string> Pair() { return {3, "three"}; }
    static std::optional<int> Maybe(bool give)
    {
        if (give)
            return 9;
        return std::nullopt;
    }
    static Engine::Ref<Counter> MakeCounter(int kind);
    static Engine::Ref<Node> SharedNode();
    static std::weak_ptr<Counter>& LastCounter();
    static std::weak_ptr<Node>& LastSharedNode();
};

/// A static variable that scripts see as a property of the class table.
extern int g_Limit;

/// Owns the nodes that scripts make through the node factory.
struct Nursery
{
    std::vector<std::unique_ptr<Node>> nodes;
};

/// Registers all of the above in `state`; `nursery` keeps the nodes that scripts construct.
void RegisterTestClasses(Engine::Lua::State& state, Nursery& nursery);

} // namespace Testing

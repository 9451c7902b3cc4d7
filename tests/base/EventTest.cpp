/*
 * Tests callbacks and the events that hold lists of them. A callback is either bound to an object
 * and a method or wraps a function, and its identity decides what an event removes and what a hash
 * set finds. An event calls its handlers in the order they were added, working from the list as it
 * stood when the invocation began. Handlers may therefore edit the event, or even destroy it,
 * while it runs.
 */
#include "base/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_set>

namespace
{
// Derives from Engine::Object so that a callback bound to it can tell when it has ended.
struct Counter : Engine::Object
{
    int hits = 0;
    void Hit(int amount) { hits += amount; }
};
} // namespace

TEST(Callback, IdentityIsTheTargetAndMethodOrTheSharedFunction)
{
    Counter a, b;
    auto fromA = Engine::Callback<void(int)>::Bind(a, &Counter::Hit);
    auto againA = Engine::Callback<void(int)>::Bind(a, &Counter::Hit);
    auto fromB = Engine::Callback<void(int)>::Bind(b, &Counter::Hit);
    EXPECT_EQ(fromA, againA);
    EXPECT_NE(fromA, fromB);
    // Equal callbacks must have equal hashes, or the set below would not find againA through the
    // stored fromA.
    EXPECT_EQ(fromA.Hash(), againA.Hash());

    Engine::Callback<void(int)> lambda = [](int) {
    };
    // A copy shares the function of its source and equals it; a separately made lambda differs
    // even though its body is the same.
    Engine::Callback<void(int)> same = lambda;
    Engine::Callback<void(int)> other = [](int) {
    };
    EXPECT_EQ(lambda, same);
    EXPECT_NE(lambda, other);

    std::unordered_set<Engine::Callback<void(int)>> set{fromA, lambda};
    EXPECT_TRUE(set.contains(againA));
    EXPECT_FALSE(set.contains(other));
}

TEST(Callback, BoundToAnEngineObjectFailsAfterItsEndInsteadOfDangling)
{
    Engine::Callback<void(int)> callback;
    {
        Counter counter;
        callback = Engine::Callback<void(int)>::Bind(counter, &Counter::Hit);
        callback(2);
        EXPECT_EQ(counter.hits, 2);
    }
    // The counter ended with its block, so the call must throw instead of reaching the old memory.
    // A callback that was never given a target throws in the same way.
    EXPECT_THROW(callback(1), Engine::NullReferenceFailure);
    EXPECT_THROW(Engine::Callback<void()>()(), Engine::NullReferenceFailure);
}

TEST(Event, AddRemoveSetFollowTheMulticastRules)
{
    Engine::Event<int> event;
    std::string trace;
    Engine::Event<int>::Handler x = [&](int)
    {
        trace += 'x';
    };
    Engine::Event<int>::Handler y = [&](int)
    {
        trace += 'y';
    };
    event.Add(x);
    event.Add(y);
    event.Add(x);
    event.Invoke(0);
    EXPECT_EQ(trace, "xyx");

    EXPECT_TRUE(event.Remove(x)); // the last occurrence goes
    trace.clear();
    event.Invoke(0);
    EXPECT_EQ(trace, "xy");

    EXPECT_FALSE(event.Remove([](int) {}));
    // Set drops the whole list, here x and y, before it puts in the one handler.
    event.Set(y);
    trace.clear();
    event.Invoke(0);
    EXPECT_EQ(trace, "y");
    event.Set(nullptr);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, HandlersEditingTheListCountFromTheNextInvocation)
{
    auto event = std::make_unique<Engine::Event<>>();
    std::string trace;
    Engine::Event<>::Handler late = [&]
    {
        trace += 'L';
    };
    Engine::Event<>::Handler second = [&]
    {
        trace += '2';
    };
    Engine::Event<>::Handler first = [&]
    {
        trace += '1';
        // Although removed here, second still runs in this round, which gives "12". The next round
        // calls first and the one late added before, hence "1L".
        event->Remove(second);
        event->Add(late);
    };
    event->Add(first);
    event->Add(second);
    event->Invoke();
    EXPECT_EQ(trace, "12");
    trace.clear();
    event->Invoke();
    EXPECT_EQ(trace, "1L"); // the second "late" was added during this invocation

    // A handler may destroy the event that raised it.
    Engine::Event<>::Handler destroyer = [&]
    {
        // This frees the event while its Invoke is still running. The handler after it is called
        // all the same, so the invocation must keep its list alive by itself and not touch the
        // event again.
        event.reset();
    };
    event->Set(destroyer);
    event->Add(second);
    trace.clear();
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(trace, "2");
}

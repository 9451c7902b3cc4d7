/*
 * Checks the two object pools by numbering objects, so that a reused one can be told from a new
 * one. The tests take and return objects, then compare pointers, the count of objects made and the
 * trace that the get and release callbacks write. Weak pointers show whether the pool still owns
 * something it should have let go.
 */
#include "client/core/ClassPool.h"
#include "client/core/ObjectPool.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct Thing
{
    int serial = 0;
};

// A pool of things numbered as they are made, with a trace of its callbacks.
struct CountingPool
{
    int made = 0;
    std::vector<std::string> trace;
    // The callbacks hold `this`, so a CountingPool must stay where it was built: a copy's pool
    // would still write to the first one's trace. `made` and `trace` stand above the pool so that
    // they outlive it.
    Velk::ObjectPool<Engine::Ref<Thing>> pool{[this]
                                              {
                                                  auto thing = Engine::MakeRef<Thing>();
                                                  thing->serial = ++made;
                                                  return thing;
                                              },
                                              [this](const Engine::Ref<Thing>& thing)
                                              { trace.push_back("get " + std::to_string(thing->serial)); },
                                              [this](const Engine::Ref<Thing>& thing)
                                              {
                                                  trace.push_back("release " + std::to_string(thing->serial));
                                              }};
};
} // namespace

TEST(ObjectPool, ASecondReleaseIsIgnored)
{
    CountingPool counting;
    auto thing = counting.pool.Get();
    counting.pool.Release(thing);
    counting.pool.Release(thing);
    EXPECT_EQ(counting.pool.Get(), thing);
    // `thing` is still held here, so a new object cannot share its address; equal pointers would
    // mean a second pool entry.
    EXPECT_NE(counting.pool.Get(), thing) << "the object was pooled twice";
    EXPECT_EQ(counting.made, 2);
    EXPECT_EQ(counting.trace, (std::vector<std::string>{"get 1", "release 1", "get 1", "get 2"}));
}

TEST(ObjectPool, TakesTheLastReturnedFirst)
{
    CountingPool counting;
    auto first = counting.pool.Get();
    auto second = counting.pool.Get();
    auto third = counting.pool.Get();
    // Serials go back as 1, 3, 2 and come out as 2, 3, 1, which matches neither the order of
    // making nor its reverse.
    for (const auto& thing : {first, third, second})
        counting.pool.Release(thing);
    EXPECT_EQ(counting.pool.Get(), second);
    EXPECT_EQ(counting.pool.Get(), third);
    EXPECT_EQ(counting.pool.Get(), first);
    EXPECT_EQ(counting.made, 3);
}

// A free object is held by the pool alone; taking it again must not leave a second owner behind.
TEST(ObjectPool, ObjectsOutOfThePoolAreNotKeptAlive)
{
    CountingPool counting;
    auto thing = counting.pool.Get();
    counting.pool.Release(thing);
    counting.pool.Release(counting.pool.Get());
    thing = counting.pool.Get();
    std::weak_ptr<Thing> watch = thing;
    thing.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ObjectPool, DisposeDropsFreeObjectsWithoutCallbacks)
{
    CountingPool counting;
    auto thing = counting.pool.Get();
    counting.pool.Release(thing);
    // Once `thing` is reset, the pool's free entry is the last owner, so the watch can expire only
    // if Dispose drops it.
    std::weak_ptr<Thing> watch = thing;
    thing.reset();
    counting.trace.clear();
    counting.pool.Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(counting.trace.empty());
    // The pool still works after Dispose: it makes a second object, hence serial 2.
    EXPECT_EQ(counting.pool.Get()->serial, 2);
}

// The release callback may use the pool: here it takes another object and gives it back at once.
TEST(ObjectPool, CallbacksMayUseThePool)
{
    // The callback is built before the pool exists, so it reaches it through a pointer that is set
    // before the first release.
    Velk::ObjectPool<Engine::Ref<Thing>>* self = nullptr;
    int releases = 0;
    Velk::ObjectPool<Engine::Ref<Thing>> pool([] { return Engine::MakeRef<Thing>(); }, nullptr,
                                              [&](const Engine::Ref<Thing>&)
                                              {
                                                  // The nested release runs this callback again;
                                                  // without the count it would recurse without end.
                                                  if (++releases == 1)
                                                      self->Release(self->Get());
                                              });
    self = &pool;
    auto thing = pool.Get();
    pool.Release(thing);
    EXPECT_EQ(releases, 2);
    // Both results live until the comparison is done, so equal pointers would mean that one object
    // was pooled twice.
    EXPECT_NE(pool.Get(), pool.Get());
}

TEST(ObjectPool, NeedsACreateCallback)
{
    EXPECT_THROW(Velk::ObjectPool<Engine::Ref<Thing>>(nullptr), Engine::ArgumentFailure);
}

TEST(ClassPool, MakesNewObjectsWithTheDefaultConstructor)
{
    int gets = 0;
    // The serial goes 1, 0, 2: set on get, cleared on release, set again on reuse.
    Velk::ClassPool<Thing> pool([&](const Engine::Ref<Thing>& thing) { thing->serial = ++gets; },
                                [](const Engine::Ref<Thing>& thing) { thing->serial = 0; });
    auto thing = pool.Get();
    EXPECT_EQ(thing->serial, 1);
    pool.Release(thing);
    EXPECT_EQ(thing->serial, 0);
    EXPECT_EQ(pool.Get(), thing);
    EXPECT_EQ(thing->serial, 2);
    EXPECT_NE(Velk::ClassPool<Thing>().Get(), nullptr);
}

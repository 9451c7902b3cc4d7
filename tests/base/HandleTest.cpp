/*
 * Tests handles that notice the end of the object they point to. An object can end by being marked
 * destroyed while its memory remains, or by its destructor, and either way its handles test false
 * and throw on access.
 */
#include "base/Handle.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
// Makes MarkDestroyed public, so that a test can end the object without freeing it.
struct Thing : Engine::Object
{
    using Object::MarkDestroyed;
    int value = 7;
};
} // namespace

TEST(Handle, TestsFalseAndFailsOnceTheTargetIsDestroyed)
{
    auto thing = std::make_unique<Thing>();
    Engine::Handle<Thing> handle(thing.get());
    // A copy of its own, since the copy is what goes false too.
    const Engine::Handle<Thing> copy = handle; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle->value, 7);

    thing->MarkDestroyed();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(copy);
    // Two handles to the same object stay equal after its end, though both now test false.
    EXPECT_EQ(handle, copy);
    EXPECT_THROW(handle->value, Engine::NullReferenceFailure);

    thing.reset(); // freeing the memory later changes nothing for the handles
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.TryGet(), nullptr);
}

TEST(Handle, OutlivesItsTargetAndTheTargetOutlivesItsHandles)
{
    Engine::Handle<Thing> survivor;
    {
        Thing thing;
        survivor = Engine::Handle<Thing>(thing);
        {
            // The end of one handle must affect neither the target nor the other handles to it.
            Engine::Handle<Thing> shortLived(thing);
        }
        EXPECT_TRUE(survivor);
    }
    EXPECT_FALSE(survivor);
    EXPECT_THROW(survivor.Get(), Engine::NullReferenceFailure);
    Engine::Handle<Thing> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty.Get(), Engine::NullReferenceFailure);
}

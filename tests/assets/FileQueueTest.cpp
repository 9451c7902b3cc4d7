/*
 * Drives the asynchronous archive queue, the object pool and the scene loader through a running
 * player, frame by frame. The FileQueue tests push opens whose callbacks append to a shared list,
 * then step frames and compare that list with the asking order. The Pool tests follow objects
 * through borrow, return and destruction, and the Scenes test checks when a load takes effect and
 * when its callback runs. Much of this work completes in a later frame, so the frame steps between
 * a call and its check are part of the test.
 */
#include "AssetsFixture.h"
#include "client/app/VelkHelper.h"
#include "client/assets/AssetsFileAsync.h"
#include "client/assets/SceneHelper.h"
#include "client/assets/SceneObjectPool.h"
#include "content/ArchiveWriter.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;

namespace
{
// The calls list records the callbacks in the order in which they ran. Record and the lambdas
// capture the fixture or its locals, so these must outlive the queued items.
class FileQueue : public Testing::AssetsFixture
{
protected:
    std::vector<std::string> calls;

    // Archives of very different sizes, so that they finish in another order than they were asked for.
    std::string Archive(const std::string& name, std::size_t size)
    {
        const std::string path = temp / name;
        std::string bytes(size, 'x');
        // 7919 leaves 15 when divided by 26, so the letters go a, p, e, t and pass through all 26
        // before they repeat.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + (i * 7919) % 26);
        Engine::ArchiveWriter::Write(path, {{"data.bytes", bytes}});
        return path;
    }
    // The text encodes both callback arguments: "A+" is an open with the head flag set, "B" one
    // without it, and "C(none)" an open that gave no archive.
    AssetsFileAsync::Opened Record(const std::string& name)
    {
        return AssetsFileAsync::Opened([this, name](bool head, Engine::Ref<Engine::AssetArchive> archive)
                                       { calls.push_back(name + (head ? "+" : "") + (archive ? "" : "(none)")); });
    }
    // Steps frames until at least this many callbacks have run. Surplus callbacks do not fail
    // here, so tests that care step further frames and compare the whole list.
    bool Wait(std::size_t count)
    {
        return FramesUntil([&] { return calls.size() >= count; });
    }
};

TEST_F(FileQueue, CallsBackInAskingOrderOnceEach)
{
    const std::string big = Archive("big.awb", 3'000'000);
    const std::string small = Archive("small.awb", 10);
    // The second Init must not make the queue call anything twice.
    AssetsFileAsync::Init();
    AssetsFileAsync::Init();
    AssetsFileAsync::PushLoad(true, big, Record("A"));
    AssetsFileAsync::PushLoad(false, small, Record("B"));
    log.Expect("missing.awb");
    AssetsFileAsync::PushLoad(false, temp / "missing.awb", Record("C"));
    ASSERT_TRUE(Wait(3));
    // Extra frames give a repeated callback the chance to show up before the list is compared.
    Frames(5);
    EXPECT_THAT(calls, ElementsAre("A+", "B", "C(none)"));
}

TEST_F(FileQueue, OnePlaceDoesNotBlockTheQueue)
{
    const std::string path = Archive("a.awb", 10);
    // With a single place, the queue moves on only if a finished open gives its place back;
    // otherwise the second item would never start.
    AssetsFileAsync::SetProcessMax(1);
    AssetsFileAsync::Init();
    for (const char* name : {"1", "2", "3", "4"})
        AssetsFileAsync::PushLoad(false, path, Record(name));
    ASSERT_TRUE(Wait(4));
    EXPECT_THAT(calls, ElementsAre("1", "2", "3", "4"));
}

TEST_F(FileQueue, OpensBeyondTheLimitWaitForAFreePlace)
{
    const std::string path = Archive("a.awb", 10);
    // The pass in which each item was called back; the queue is stepped by hand, with time for the opens.
    std::vector<int> passOf(21, -1);
    int pass = 0;
    // Init is not called in this test; the loop below is what steps the queue.
    for (int i = 1; i <= 20; ++i)
        AssetsFileAsync::PushLoad(false, path,
                                  AssetsFileAsync::Opened(
                                      [&, i](bool, Engine::Ref<Engine::AssetArchive>)
                                      {
                                          passOf[static_cast<std::size_t>(i)] = pass;
                                          calls.push_back(std::to_string(i));
                                      }));
    // The bound of 1000 passes makes a stuck queue end in a failed assertion instead of a hang.
    // The pass number rises after the step, so items called back in the same step share one value.
    for (; calls.size() < 20 && pass < 1000; ++pass)
    {
        AssetsFileAsync::UpdateLoad();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(calls.size(), 20u);
    EXPECT_EQ(calls.front(), "1");
    EXPECT_EQ(calls.back(), "20");
    EXPECT_LT(passOf[1], passOf[16]) << "the sixteenth open starts only once one of the fifteen has left";
}

TEST_F(FileQueue, CallbacksMayClearOrStepTheQueue)
{
    const std::string path = Archive("a.awb", 10);
    AssetsFileAsync::Init();
    AssetsFileAsync::PushLoad(false, path,
                              AssetsFileAsync::Opened(
                                  [this](bool, Engine::Ref<Engine::AssetArchive>)
                                  {
                                      calls.emplace_back("1");
                                      // Steps the queue from inside its own callback. Item 1 must
                                      // already count as handled by then, or it would be called a
                                      // second time.
                                      AssetsFileAsync::UpdateLoad();
                                  }));
    AssetsFileAsync::PushLoad(false, path, Record("2"));
    AssetsFileAsync::PushLoad(false, path,
                              AssetsFileAsync::Opened(
                                  [this](bool, Engine::Ref<Engine::AssetArchive>)
                                  {
                                      calls.emplace_back("3");
                                      // Clearing from inside a callback must drop the item still
                                      // waiting behind this one while the queue is in the middle
                                      // of its step.
                                      AssetsFileAsync::Clear();
                                  }));
    AssetsFileAsync::PushLoad(false, path, Record("removed"));
    ASSERT_TRUE(Wait(3));
    Frames(10);
    EXPECT_THAT(calls, ElementsAre("1", "2", "3"));
}

TEST_F(FileQueue, InitRevivesTheQueueAfterASoftRestart)
{
    const std::string path = Archive("a.awb", 10);
    AssetsFileAsync::Init();
    // The frames after the reload let the restart take effect; the following Init must then start
    // the queue again rather than treat it as already running.
    VelkHelper::Reload();
    Frames(3);
    AssetsFileAsync::Init();
    AssetsFileAsync::PushLoad(false, path, Record("after"));
    ASSERT_TRUE(Wait(1));
    EXPECT_THAT(calls, ElementsAre("after"));
}

class Pool : public Testing::AssetsFixture
{
protected:
    // The prefab is written in the constructor, so it exists before a test body asks a pool for
    // it.
    Pool() { temp.Write("package/resources/UI/Item.prefab", R"({ "name": "Item" })"); }
};

TEST_F(Pool, LendsCopiesAndTakesThemBack)
{
    SceneObjectPool pool("items");
    ASSERT_TRUE(pool.container());
    EXPECT_EQ(pool.container()->name(), "#ObjectPool#items");
    EXPECT_EQ(pool.BorrowObject("UI/Missing"), nullptr);

    int resets = 0;
    Engine::SceneObject* first =
        pool.BorrowObject("UI/Item", SceneObjectPool::Reset([&](Engine::SceneObject*) { ++resets; }));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Item");
    pool.ReturnObject(first);
    // A returned object is parked under the pool's container, not destroyed.
    EXPECT_EQ(first->transform().parent(), &pool.container()->transform());
    pool.ReturnObject(first); // a second return is ignored
    EXPECT_EQ(pool.BorrowObject("UI/Item"), first);
    // If the second return had stored the object again, two borrowers would now hold the same one.
    EXPECT_NE(pool.BorrowObject("UI/Item"), first) << "returned once, lent once";
    EXPECT_EQ(resets, 1);
}

TEST_F(Pool, NeverLendsADestroyedObjectAndDestroysForeignOnes)
{
    SceneObjectPool pool("items");
    Engine::SceneObject* copy = pool.BorrowObject("UI/Item");
    pool.ReturnObject(copy);
    // The object is destroyed while it lies in the pool. After the frame the pool holds a dead
    // entry, which it must pass over in favour of a new copy.
    Engine::Destroy(copy);
    Frame();
    Engine::SceneObject* next = pool.BorrowObject("UI/Item");
    ASSERT_TRUE(next);

    // A Handle turns empty when its object is destroyed, which a raw pointer could not show. This
    // object did not come from the pool, so returning it must destroy it instead of storing it.
    Engine::Handle<Engine::SceneObject> foreign = &Engine::SceneObject::Create("Foreign");
    pool.ReturnObject(foreign.TryGet());
    Frame();
    EXPECT_FALSE(foreign);

    Engine::Handle<Engine::SceneObject> container = pool.container();
    pool.Dispose();
    Frame();
    EXPECT_FALSE(container);
}

// Adds nothing to the fixture; it gives the scene test a suite name of its own.
class Scenes : public Testing::AssetsFixture
{
};

TEST_F(Scenes, ALoadedSceneIsNotLoadedAgainAndBecomesActiveAFrameLater)
{
    temp.Write("package/resources/Levels/Town.scene", R"({ "name": "Square" })");
    Assets::inited(); // the store installs the scene source
    bool done = false;
    SceneHelper::LoadScene("Levels/Town", true, SceneHelper::Completed([&] { done = true; }));
    ASSERT_TRUE(SceneHelper::IsSceneLoaded("Levels/Town"));
    // The scene counts as loaded as soon as the call returns, but the callback has to wait for a
    // later frame.
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
    // The scene is named after its path; "Square" from the file is the name of an object inside
    // it.
    EXPECT_EQ(SceneHelper::GetActiveScene().name(), "Levels/Town");
    EXPECT_TRUE(Engine::SceneObject::Find("Square"));

    // The second request must still run its callback, yet leave the number of scenes unchanged.
    const int scenes = Engine::SceneManager::sceneCount();
    done = false;
    SceneHelper::LoadSceneAsync("Levels/Town", SceneHelper::Completed([&] { done = true; }));
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), scenes);
    EXPECT_TRUE(SceneHelper::UnloadScene("Levels/Town"));
    EXPECT_FALSE(SceneHelper::IsSceneLoaded("Levels/Town"));
}
} // namespace

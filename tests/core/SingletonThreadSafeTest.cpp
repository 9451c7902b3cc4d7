/*
 * Checks that SingletonThreadSafe builds one instance when eight threads ask for it at once, and
 * that it refuses and retries as the plain Singleton does. The race test needs no ServiceHost; the
 * other test creates one, with a log watch for the messages.
 */
#include "client/core/SingletonThreadSafe.h"

#include "base/Failure.h"
#include "support/LogWatch.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{
class Registry
{
public:
    static inline std::atomic<int> made{0};
    int value = 42;

private:
    friend class Velk::SingletonThreadSafe<Registry>;
    Registry()
    {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // a wide window for a second maker
    }
};

class Public
{
public:
    Public() = default;
};

class FailsOnce
{
public:
    static inline int attempts = 0;

private:
    friend class Velk::SingletonThreadSafe<FailsOnce>;
    FailsOnce()
    {
        if (++attempts == 1)
            throw Engine::InvalidOperationFailure("not yet");
    }
};
} // namespace

TEST(SingletonThreadSafe, ThreadsRacingForTheFirstReadShareOneInstance)
{
    std::vector<Registry*> seen(8, nullptr);
    std::vector<std::thread> readers;
    // The vector has its full size before the threads start, so the captured references stay valid
    // and each thread writes to a slot of its own.
    for (Registry*& slot : seen)
        readers.emplace_back([&slot] { slot = Velk::SingletonThreadSafe<Registry>::Instance(); });
    // The slots may be read without a lock once the threads that write them are joined.
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(Registry::made.load(), 1);
    for (Registry* instance : seen)
    {
        ASSERT_EQ(instance, seen.front());
        EXPECT_EQ(instance->value, 42);
    }
}

TEST(SingletonThreadSafe, RefusalsAndFailuresAreAnsweredAsBySingleton)
{
    Engine::ServiceHost host;
    Testing::LogWatch watch;
    watch.Expect("单例 Singleton<Public> 类中没有定义 private 或 protected 构造函数，单例创建失败!");
    EXPECT_EQ(Velk::SingletonThreadSafe<Public>::Instance(), nullptr);
    // The expected text says Singleton, not SingletonThreadSafe, for this template too.
    watch.Expect("游戏内部错误。单例 Singleton<FailsOnce> 创建失败：InvalidOperationException: not yet");
    EXPECT_EQ(Velk::SingletonThreadSafe<FailsOnce>::Instance(), nullptr);
    EXPECT_NE(Velk::SingletonThreadSafe<FailsOnce>::Instance(), nullptr);
}

/*
 * Checks when Velk::Singleton creates an instance, refuses a type, or tries again after a failed
 * construction. The probe classes count or record their own constructor runs in static members,
 * which outlive a test, so tests that compare counts reset them first. An instance belongs to the
 * ServiceHost current at the read, which here plays the part of one player. Messages are announced
 * to the log watch before the read that logs them.
 */
#include "client/core/Singleton.h"

#include "base/Failure.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace
{
class Settings
{
public:
    static inline int made = 0;
    static inline int ended = 0;
    ~Settings() { ++ended; }

private:
    friend class Velk::Singleton<Settings>;
    Settings() { ++made; }
};

class OpenToAll
{
public:
    OpenToAll() = default;
};

// Has no constructor without arguments, and is refused with the same message as a type whose
// default constructor is public.
class NeedsArguments
{
public:
    explicit NeedsArguments(int) {}
};

// Fails the first time it is made.
class Flaky
{
public:
    static inline int attempts = 0;

private:
    friend class Velk::Singleton<Flaky>;
    Flaky()
    {
        if (++attempts == 1)
            throw Engine::IOFailure("settings file is locked");
    }
};

class SelfReader
{
public:
    // Starts as a non-null marker that is not dereferenced, so a null at the end must come from
    // the read inside the constructor.
    static inline SelfReader* seenInside = reinterpret_cast<SelfReader*>(1);

private:
    friend class Velk::Singleton<SelfReader>;
    SelfReader() { seenInside = Velk::Singleton<SelfReader>::Instance(); }
};

class SingletonTest : public testing::Test
{
protected:
    Engine::ServiceHost host;
    Testing::LogWatch watch;
};
} // namespace

TEST_F(SingletonTest, MakesOneInstancePerPlayerAtTheFirstRead)
{
    Settings::made = Settings::ended = 0;
    Settings* first = Velk::Singleton<Settings>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Velk::Singleton<Settings>::Instance(), first);
    EXPECT_EQ(Settings::made, 1);
    {
        Engine::ServiceHost nextPlayer;
        EXPECT_NE(Velk::Singleton<Settings>::Instance(), nullptr);
        EXPECT_EQ(Settings::made, 2);
    }
    EXPECT_EQ(Settings::ended, 1) << "the instance ends with its player";
    // The inner host has ended, so the outer host's instance is answered again, with no third
    // construction.
    EXPECT_EQ(Velk::Singleton<Settings>::Instance(), first);
}

TEST_F(SingletonTest, ATypeWithoutAHiddenConstructorIsRefusedAtEveryRead)
{
    for (int read = 0; read < 2; ++read)
    {
        watch.Expect("单例 Singleton<OpenToAll> 类中没有定义 private 或 protected 构造函数，单例创建失败!");
        EXPECT_EQ(Velk::Singleton<OpenToAll>::Instance(), nullptr);
    }
    watch.Expect("单例 Singleton<NeedsArguments> 类中没有定义 private 或 protected 构造函数，单例创建失败!");
    EXPECT_EQ(Velk::Singleton<NeedsArguments>::Instance(), nullptr);
}

TEST_F(SingletonTest, AFailedConstructionIsLoggedAndTriedAgainAtTheNextRead)
{
    Flaky::attempts = 0;
    watch.Expect("游戏内部错误。单例 Singleton<Flaky> 创建失败：IOException: settings file is locked");
    EXPECT_EQ(Velk::Singleton<Flaky>::Instance(), nullptr);
    // The throw left no instance behind, so this read runs the constructor a second time and
    // succeeds.
    EXPECT_NE(Velk::Singleton<Flaky>::Instance(), nullptr);
    EXPECT_EQ(Flaky::attempts, 2);
}

TEST_F(SingletonTest, AReadFromInsideTheConstructorAnswersNull)
{
    SelfReader* made = Velk::Singleton<SelfReader>::Instance();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(SelfReader::seenInside, nullptr);
}

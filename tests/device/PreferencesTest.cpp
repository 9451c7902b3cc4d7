/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed process. A
 * restart is played by calling Run twice: each call builds a player over the same folder, and the
 * values are saved when that player is destroyed, even without a call to Save. Tests that need a
 * damaged file write it directly between two runs.
 */
#include "device/Preferences.h"

#include "scene/Application.h"
#include "scene/Player.h"
#include "support/LogWatch.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Engine::Preferences;
namespace fs = std::filesystem;

/// Each run of the game is a fresh player over the same data folder, as a restart is.
class PreferencesTest : public ::testing::Test
{
protected:
    // The process id and test name keep tests that run at the same time out of each other's
    // folder.
    fs::path folder = fs::temp_directory_path() / ("velk-prefs-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path file() const { return folder / "preferences.json"; }

    /// Runs `body` inside one run of the game.
    template <class F>
    void Run(F body)
    {
        // Locals are destroyed in reverse order, so the player goes last and its closing save
        // happens after the log watch has ended. The paths must be set before `body` touches a
        // preference.
        Engine::Player player;
        Testing::LogWatch log;
        Engine::Application::SetPaths("", folder.string(), "", "");
        body(log);
    }
    void Write(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
};

TEST_F(PreferencesTest, ValuesOfEachKindSurviveARestart)
{
    Run(
        [](auto&)
        {
            Preferences::SetInt("level", 12);
            Preferences::SetFloat("volume", 0.25f);
            Preferences::SetString("name", "Ana \xE2\x9C\x93 \"quoted\"\n");
            // Set and deleted within one run: the key must not come back from the file.
            Preferences::SetInt("gone", 1);
            Preferences::DeleteKey("gone");
        });
    Run(
        [](auto&)
        {
            EXPECT_EQ(Preferences::GetInt("level"), 12);
            EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
            EXPECT_EQ(Preferences::GetString("name"), "Ana \xE2\x9C\x93 \"quoted\"\n");
            EXPECT_FALSE(Preferences::HasKey("gone"));
        });
}

TEST_F(PreferencesTest, BytesThatAreNoUtf8AreSavedAsReplacementCharacters)
{
    // Scripts hand over any bytes; the save at shut-down must not fail on them.
    Run([](auto&) { Preferences::SetString("bad \xFF key", "a\xC3"); });
    Run(
        [](auto&)
        {
            // The stray byte in the key and the cut-off sequence in the value each turn into
            // U+FFFD, whose UTF-8 bytes are EF BF BD. The key is therefore found only under its
            // new spelling.
            EXPECT_EQ(Preferences::GetString("bad \xEF\xBF\xBD key"), "a\xEF\xBF\xBD");
            EXPECT_FALSE(Preferences::HasKey("bad \xFF key"));
        });
}

TEST_F(PreferencesTest, AKeyHoldsOneValueAndOtherKindsReadAsTheFallback)
{
    Run(
        [](auto&)
        {
            // The string replaces the number instead of being kept beside it, so reading the key
            // as an int or float gives the fallback.
            Preferences::SetInt("key", 3);
            Preferences::SetString("key", "three");
            EXPECT_EQ(Preferences::GetInt("key", -1), -1);
            EXPECT_EQ(Preferences::GetFloat("key", 2.5f), 2.5f);
            EXPECT_EQ(Preferences::GetString("key"), "three");
            EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
            Preferences::DeleteAll();
            EXPECT_FALSE(Preferences::HasKey("key"));
            Preferences::Save();
        });
    Run([](auto&) { EXPECT_FALSE(Preferences::HasKey("key")); });
}

TEST_F(PreferencesTest, AnUnreadableFileIsReportedAndReplacedOnTheNextSave)
{
    // A stored value is an object that names its kind. One entry of the wrong shape is reported
    // and skipped, and the others still load.
    Write(R"({"level": {"int": 4}, "odd": [1, 2]})");
    Run(
        [this](Testing::LogWatch& log)
        {
            log.Expect(file().string() + ": the value of 'odd' is unreadable");
            EXPECT_EQ(Preferences::GetInt("level"), 4);
        });
    // When the file as a whole cannot be parsed, the run starts with no values and its save
    // overwrites the file.
    Write("{ not json");
    Run(
        [this](Testing::LogWatch& log)
        {
            log.Expect(file().string() + " is not a JSON object");
            EXPECT_FALSE(Preferences::HasKey("level"));
            Preferences::SetInt("level", 5);
        });
    Run([](auto&) { EXPECT_EQ(Preferences::GetInt("level"), 5); });
}

TEST_F(PreferencesTest, AFailedWriteNamesTheFileAndKeepsTheValues)
{
    Run(
        [this](Testing::LogWatch& log)
        {
            Preferences::SetInt("level", 1);
            // Saving goes through a ".tmp" file beside the real one. A folder with something in it
            // under that name makes the write fail, whatever the user's rights.
            fs::create_directories(file().string() + ".tmp/blocked");
            log.Expect("cannot write " + file().string());
            Preferences::Save();
            EXPECT_EQ(Preferences::GetInt("level"), 1);
            // With the obstacle gone, the save at the end of this run succeeds, which the next run
            // relies on.
            fs::remove_all(file().string() + ".tmp");
        });
    Run([](auto&) { EXPECT_EQ(Preferences::GetInt("level"), 1) << "saved again when the player ended"; });
}

TEST_F(PreferencesTest, AKillDuringAWriteLosesNoOldValue)
{
    Run(
        [](auto&)
        {
            for (int i = 0; i < 200; ++i)
                Preferences::SetInt("old" + std::to_string(i), i);
        });
    // A child keeps rewriting the file with growing values and is killed at some moment inside that work.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        // The child never leaves its loop, so it cannot return into the test framework; only the
        // kill ends it. Over the five attempts the parent waits 3, 10, 17, 24 and 31 ms before
        // that.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            Engine::Player player;
            Engine::Application::SetPaths("", folder.string(), "", "");
            for (int round = 0;; ++round)
            {
                // The filler runs from 0 to 49000 characters and starts over, so the file's size
                // keeps changing between writes.
                Preferences::SetString("filler", std::string(static_cast<std::size_t>(round % 50) * 1000, 'x'));
                Preferences::Save();
            }
        }
        ::usleep(static_cast<useconds_t>(3000 + attempt * 7000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Runs after the child has been reaped, so nobody else is writing the file. The fallback
        // -1 is none of the stored values 0 to 199, so a lost key shows even for "old0".
        Run(
            [](auto&)
            {
                for (int i = 0; i < 200; ++i)
                    ASSERT_EQ(Preferences::GetInt("old" + std::to_string(i), -1), i);
            });
    }
}

} // namespace

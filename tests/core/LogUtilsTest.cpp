/*
 * Exercises the two outputs of LogUtils: the engine log, which LogWatch records, and a file log
 * that queues lines and writes them later. The first line queued starts the file log, which
 * announces its path; the lines reach the file when the timer fires, on Close or when the player
 * ends. Tests read the announced or the single existing file afterwards and compare messages
 * without their stamps. Close is final for the running player, so each test begins with a new one
 * and an empty folder.
 */
#include "client/core/LogUtils.h"

#include "base/Services.h"
#include "scene/Application.h"
#include "support/LogWatch.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Velk::LogUtils;
using LType = Velk::LogUtils::LType;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& file)
{
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The message part of each line, after "Level(time): ".
std::vector<std::string> Messages(const std::vector<std::string>& lines)
{
    std::vector<std::string> messages;
    // Takes the first "): " in the line, so a message may contain the same characters itself. For
    // example, "Info(<time>): first" gives "first". The lines must carry the prefix.
    for (const std::string& line : lines)
        messages.push_back(line.substr(line.find("): ") + 3));
    return messages;
}

// A player whose persistent data folder is a fresh temporary one, and whose file log flushes only when a test
// says so (closing, or ending the player), unless the test sets a short period.
class LogUtilsTest : public testing::Test
{
protected:
    LogUtilsTest()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
        // temporary.
        std::string pattern = (fs::temp_directory_path() / "velk-log-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Engine::Application::SetPaths("", folder.string(), "", "");
        // An hour is far longer than a test, so the timer does not write behind its back. The host
        // already exists here, because members are initialised before the constructor body.
        LogUtils::SetFlushPeriod(1h);
    }
    ~LogUtilsTest() override
    {
        // The player ends first because that may still write queued lines into the folder;
        // removing the folder earlier would pull it away from under them.
        EndPlayer();
        fs::remove_all(folder);
    }

    /// Ends the player, which writes what is still queued.
    void EndPlayer()
    {
        // The watch goes before the host it was created under. Resetting an empty pointer does
        // nothing, so a test may call this itself before the destructor does. AnnouncedFile needs
        // the watch and must be called earlier.
        watch.reset();
        host.reset();
    }

    /// The file that the log announced when it started.
    fs::path AnnouncedFile() const
    {
        for (const std::string& message : watch->Of(Engine::LogKind::Log))
            if (message.starts_with("logFile Path:"))
                return message.substr(std::string("logFile Path:").size());
        ADD_FAILURE() << "the file log did not announce its file";
        return {};
    }

    std::vector<fs::path> LogFiles() const
    {
        std::vector<fs::path> files;
        // The Logs folder is missing when no line was ever queued, and iterating over a missing
        // folder would throw.
        if (fs::exists(folder / "Logs"))
            for (const auto& entry : fs::directory_iterator(folder / "Logs"))
                files.push_back(entry.path());
        return files;
    }

    fs::path TheLogFile() const
    {
        // EXPECT does not leave the function, so the empty case still needs an answer of its own
        // below.
        const auto files = LogFiles();
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    fs::path folder;
    // Declared before the watch, so the host is built first.
    std::unique_ptr<Engine::ServiceHost> host = std::make_unique<Engine::ServiceHost>();
    std::unique_ptr<Testing::LogWatch> watch = std::make_unique<Testing::LogWatch>();
};
} // namespace

TEST_F(LogUtilsTest, LinesWaitInTheQueueAndReachTheFileTogetherInOrder)
{
    LogUtils::Log2File("first", LType::Info);
    LogUtils::Log2File("second", LType::Warning);
    // The path is announced when the log starts, before the file exists.
    const fs::path file = AnnouncedFile();
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the flush";
    LogUtils::Log2File("third", LType::Fatal);
    LogUtils::Close();
    EXPECT_EQ(Messages(ReadLines(file)), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(LogUtilsTest, TheFileIsNamedByItsFileTimeAndEachLineCarriesLevelAndTime)
{
    LogUtils::Log2File("hello", LType::Warning);
    // A value without a level name is written as its number, which the check for "7" below relies
    // on.
    LogUtils::Log2File("odd level", static_cast<LType>(7));
    LogUtils::Close();
    const fs::path file = TheLogFile();

    const long long ticksSince1601 = std::stoll(file.stem().string());
    // File time counts steps of 100 nanoseconds from 1601, while the system clock counts from
    // 1970. The ratio 1/10'000'000 gives the step, and the constant added at the end is the
    // distance between the two starting points.
    const long long ticksNow = std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count() +
                               116444736000000000LL;
    EXPECT_EQ(file.extension(), ".log");
    EXPECT_NEAR(static_cast<double>(ticksSince1601), static_cast<double>(ticksNow), 600e7) << "within a minute";
    EXPECT_EQ(file.parent_path(), folder / "Logs");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Group 1 is the level and group 2 the message; \w also matches a digit, so a numeric level
    // passes.
    const std::regex stamped(R"(^(\w+)\(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\): (.*)$)");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, stamped)) << lines[0];
    EXPECT_EQ(match[1], "Warning");
    EXPECT_EQ(match[2], "hello");
    ASSERT_TRUE(std::regex_match(lines[1], match, stamped)) << lines[1];
    EXPECT_EQ(match[1], "7");

    const auto info = watch->Of(Engine::LogKind::Log);
    // Two lines were queued but the file is announced once.
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], "logFile Path:" + file.string());
}

TEST_F(LogUtilsTest, AfterCloseNothingIsQueuedWrittenOrStarted)
{
    LogUtils::Log2File("kept", LType::Normal);
    LogUtils::Close();
    const fs::path file = TheLogFile();
    // Queued after Close, so it must neither reach the old file nor start a new one; the second
    // Close and the end of the player must not bring it back.
    LogUtils::Log2File("dropped", LType::Normal);
    LogUtils::Close();
    EndPlayer();
    EXPECT_EQ(LogFiles().size(), 1u);
    EXPECT_EQ(Messages(ReadLines(file)), std::vector<std::string>{"kept"});
}

TEST_F(LogUtilsTest, ClosingBeforeTheFirstLineMeansNoFileAtAll)
{
    // Close counts even though the log has not started yet: the line after it creates no file.
    LogUtils::Close();
    LogUtils::Log2File("dropped", LType::Normal);
    EndPlayer();
    EXPECT_TRUE(LogFiles().empty());
}

// The mended loss: a normal exit writes what the timer had not yet flushed.
TEST_F(LogUtilsTest, LinesStillQueuedWhenThePlayerEndsAreWritten)
{
    LogUtils::Log2File("last words", LType::Error);
    const fs::path file = AnnouncedFile();
    EndPlayer();
    EXPECT_EQ(Messages(ReadLines(file)), std::vector<std::string>{"last words"});
}

// The timer thread appends while the main thread keeps writing; every line arrives once, in order.
TEST_F(LogUtilsTest, TheTimerThreadAppendsWhileLinesKeepComing)
{
    // Replaces the hour set by the fixture, so that flushes fall between the writes.
    LogUtils::SetFlushPeriod(2ms);
    std::vector<std::string> written;
    for (int i = 0; i < 400; ++i)
    {
        written.push_back("line " + std::to_string(i));
        LogUtils::Log2File(written.back(), LType::Normal);
        // Pauses at 0, 50 and so on up to 350, eight times in all. Each pause is longer than the
        // flush period, which gives the timer a chance to write part of the lines while more are
        // still to come.
        if (i % 50 == 0)
            std::this_thread::sleep_for(3ms);
    }
    const fs::path file = AnnouncedFile();
    // The deadline ends the wait if lines go missing; the comparison below then shows which ones.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (ReadLines(file).size() < written.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(Messages(ReadLines(file)), written) << "flushed by the timer, without Close";
}

TEST_F(LogUtilsTest, TheEngineLogFaceFollowsTheLevelAndCanBeSwitchedOff)
{
    LogUtils::Log("plain");
    LogUtils::Log("info", LType::Info);
    LogUtils::LogWarning("careful");
    watch->Expect("broken");
    LogUtils::LogError("broken");
    watch->Expect("fatal");
    LogUtils::Log("fatal", LType::Fatal);
    watch->Expect("odd");
    // An unknown level goes out as an error in the engine log.
    LogUtils::Log("odd", static_cast<LType>(9));
    // The last argument holds back this one call, so no error is expected for it.
    LogUtils::Log("hidden", LType::Error, false);
    EXPECT_EQ(watch->Messages(), (std::vector<std::string>{"Log: plain", "Log: info", "Warning: careful",
                                                           "Error: broken", "Error: fatal", "Error: odd"}));

    watch->Clear();
    // Switches off the engine log only; the file log goes on taking lines.
    LogUtils::EnableLog(false);
    LogUtils::LogError("silenced");
    LogUtils::Log2File("to the file only", LType::Normal);
    LogUtils::Close();
    EXPECT_EQ(watch->Of(Engine::LogKind::Error), std::vector<std::string>{});
    EXPECT_EQ(Messages(ReadLines(TheLogFile())), std::vector<std::string>{"to the file only"});
}

TEST_F(LogUtilsTest, DeletingAMissingFileAnswersFalseAndBlocksNothing)
{
    EXPECT_FALSE(LogUtils::DeleteLog((folder / "nothing.log").string()));
    EXPECT_FALSE(LogUtils::DeleteLog(folder.string())) << "a folder is not a log";
    LogUtils::Log2File("still works", LType::Normal);
    LogUtils::Close();
    const fs::path file = TheLogFile();
    EXPECT_EQ(Messages(ReadLines(file)), std::vector<std::string>{"still works"});
    EXPECT_TRUE(LogUtils::DeleteLog(file.string()));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(LogUtilsTest, AFolderThatCannotBeMadeIsReportedWithItsPath)
{
    const fs::path blocker = folder / "not-a-folder";
    // A plain file stands where the data folder should be, so no Logs folder can be made inside
    // it.
    std::ofstream(blocker) << "x";
    Engine::Application::SetPaths("", blocker.string(), "", "");
    watch->Expect("cannot create the folder " + blocker.string() + "/Logs/");
    LogUtils::Log2File("lost", LType::Normal);
    // The second error belongs to Close, because the queued line is not written until then.
    watch->Expect("cannot write the log file " + blocker.string() + "/Logs/");
    LogUtils::Close();
}

/*
 * Passes messages to the engine log and, separately, collects lines for a log file. The first file
 * message chooses the file and starts a timer; after that, lines are queued and written in batches
 * by the timer thread. A mutex guards what both threads touch. A write failure is parked as text
 * until a later call on the main thread reports it. Closing clears the file name, after which file
 * messages are dropped.
 */
#include "client/core/LogUtils.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "client/core/DeviceClock.h"
#include "client/core/PeriodicTimer.h"
#include "scene/Application.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fmt/chrono.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace Velk
{
namespace
{
// Windows file times count 100-nanosecond ticks from 1601-01-01 UTC; this many lie before 1970.
constexpr std::int64_t kFileTimeAtUnixEpoch = 116444736000000000;

// Shared with the timer thread: `mutex` guards the queue, the file name, the failure text and the file itself.
struct LogUtilsState
{
    std::mutex mutex;
    std::vector<std::string> queue;
    std::string fileName; // empty before the file log starts and after it is closed
    // Holds the latest failure only; empty when there is nothing to report.
    std::string writeFailure;

    // Also set by `Close`, so closing before the first file message keeps the file log from
    // starting at all.
    bool isInit = false;
    bool enableLog = true;
    // Handed to the timer when the file log starts, so it has to be set before the first file
    // message.
    std::chrono::milliseconds period{10'000};
    std::unique_ptr<PeriodicTimer> timer;

    ~LogUtilsState();
};

LogUtilsState& State()
{
    return Engine::Service<LogUtilsState>();
}

std::string LevelName(LogUtils::LType level)
{
    switch (level)
    {
    case LogUtils::LType::Normal:
        return "Normal";
    case LogUtils::LType::Info:
        return "Info";
    case LogUtils::LType::Warning:
        return "Warning";
    case LogUtils::LType::Error:
        return "Error";
    case LogUtils::LType::Fatal:
        return "Fatal";
    }
    // Reached only by a number outside the named levels, which is then shown as that number.
    return std::to_string(static_cast<int>(level));
}

std::string LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", local);
}

std::string FileTimeName()
{
    const auto sinceUnixEpoch = std::chrono::floor<DeviceClock::Ticks>(std::chrono::system_clock::now());
    // One second after the start of 1970 is 10000000 ticks and gives the name
    // 116444736010000000.log.
    return std::to_string(sinceUnixEpoch.time_since_epoch().count() + kFileTimeAtUnixEpoch) + ".log";
}

// One open, append and close for everything queued; runs on the timer thread and on the main thread.
void Flush(LogUtilsState& state)
{
    std::lock_guard lock(state.mutex);
    if (state.fileName.empty() || state.queue.empty())
        return;
    // Append mode creates a missing file and keeps what earlier flushes wrote.
    std::FILE* file = std::fopen(state.fileName.c_str(), "a");
    if (!file)
    {
        state.writeFailure = fmt::format("LogUtils: cannot write the log file {}: {}", state.fileName,
                                         std::generic_category().message(errno));
        // Dropping the lines keeps the queue from growing for as long as the file cannot be
        // opened.
        state.queue.clear();
        return;
    }
    for (const std::string& line : state.queue)
    {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
    }
    // Written text may still sit in the stream's buffer, so an error such as a full disk can first
    // show on closing.
    if (std::fclose(file) != 0)
        state.writeFailure = fmt::format("LogUtils: cannot write the log file {}", state.fileName);
    state.queue.clear();
}

// The engine log is main-thread only, so the timer thread leaves its failure here for the main thread to report.
void ReportWriteFailure(LogUtilsState& state)
{
    std::string failure;
    {
        std::lock_guard lock(state.mutex);
        // The swap empties the parked text, so a failure is reported once, and the engine log is
        // called after the lock is released.
        failure.swap(state.writeFailure);
    }
    if (!failure.empty())
        Engine::Log::Error(failure);
}

void Start(LogUtilsState& state)
{
    state.isInit = true;
    const std::string path = LogUtils::GetLogPersistentDataPath(FileTimeName());
    {
        std::lock_guard lock(state.mutex);
        state.fileName = path;
    }
    Engine::Log::Info("logFile Path:" + path);
    // The callback holds a reference to the state, so the timer must not outlive it.
    state.timer = std::make_unique<PeriodicTimer>(state.period, [&state] { Flush(state); });
}

// Lines still queued when the player ends are written, not lost.
LogUtilsState::~LogUtilsState()
{
    // The timer goes first because its callback uses this state; the last flush then takes what is
    // still queued.
    timer.reset();
    Flush(*this);
    ReportWriteFailure(*this);
}
} // namespace

void LogUtils::Log(const std::string& message, LType level, bool showInEditor)
{
    // Either switch drops the message altogether, errors included.
    if (!State().enableLog || !showInEditor)
        return;
    switch (level)
    {
    case LType::Normal:
    case LType::Info:
        Engine::Log::Info(message);
        return;
    case LType::Warning:
        Engine::Log::Warning(message);
        return;
    case LType::Error:
    case LType::Fatal:
        // Errors, fatal messages and numbers outside the named levels all end at the error log
        // below.
        break;
    }
    Engine::Log::Error(message);
}

void LogUtils::Log(const std::string& message, LType level)
{
    Log(message, level, true);
}

void LogUtils::Log(const std::string& message)
{
    Log(message, LType::Normal, true);
}

void LogUtils::LogWarning(const std::string& message)
{
    Log(message, LType::Warning, true);
}

void LogUtils::LogError(const std::string& message)
{
    Log(message, LType::Error, true);
}

void LogUtils::EnableLog(bool enable)
{
    // Affects only messages to the engine log; `Log2File` does not ask this switch.
    State().enableLog = enable;
}

void LogUtils::Log2File(const std::string& message, LType level)
{
    auto& state = State();
    if (!state.isInit)
        Start(state);
    {
        std::lock_guard lock(state.mutex);
        // An empty name at this point means the log was closed, and queued lines would never be
        // written.
        if (!state.fileName.empty())
            state.queue.push_back(fmt::format("{}({}): {}", LevelName(level), LocalTimeText(), message));
    }
    ReportWriteFailure(state);
}

void LogUtils::Close()
{
    auto& state = State();
    state.isInit = true;
    // Must come before the name is cleared, since a flush without a file name writes nothing. The
    // timer stays, but its later flushes return at once.
    Flush(state);
    {
        std::lock_guard lock(state.mutex);
        state.fileName.clear();
    }
    ReportWriteFailure(state);
}

bool LogUtils::DeleteLog(const std::string& path)
{
    auto& state = State();
    // Held during the deletion so that it cannot overlap a flush. If the current log file is
    // deleted, the next flush with queued lines creates it again.
    std::lock_guard lock(state.mutex);
    std::error_code error;
    // The overloads with an error code turn a missing path or a refused deletion into false
    // instead of an exception.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return std::filesystem::remove(path, error);
}

std::string LogUtils::GetLogPersistentDataPath(const std::string& fileName)
{
    const std::string folder = Engine::Application::persistentDataPath() + "/Logs/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error. After a real one the path is still returned, and the failure
    // shows again when the file is opened.
    if (error)
        Engine::Log::Error("LogUtils: cannot create the folder {}: {}", folder, error.message());
    return folder + fileName;
}

void LogUtils::SetFlushPeriod(std::chrono::milliseconds period)
{
    if (period.count() <= 0)
        throw Engine::ArgumentOutOfRangeFailure("LogUtils.SetFlushPeriod: the period must be positive");
    State().period = period;
}

} // namespace Velk

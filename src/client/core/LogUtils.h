#pragma once

#include <chrono>
#include <string>

namespace Velk
{

/// An optional log with two faces. `Log` and its kin pass leveled messages on to the engine log; `EnableLog`
/// switches that face on and off as a whole. `Log2File` is the file log: its first call starts a file of this run
/// under "Logs/" in the persistent data folder, and every line is queued with the local time of the call and
/// appended by a timer thread every 10 seconds, so writing a line costs only a queue append. `Close` writes what is
/// queued and ends the file log for the rest of the run; so does the end of the player.
///
/// Main thread only, but for the timer's flush. A file that cannot be written is reported on the main thread at
/// the next `Log2File` or `Close`; its lines are dropped.
class LogUtils
{
public:
    enum class LType : int
    {
        Normal = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
        Fatal = 4,
    };

    /// Nothing when the face is off or `showInEditor` is false. `Normal` and `Info` go to the engine log as plain
    /// messages, `Warning` as a warning, anything else as an error.
    static void Log(const std::string& message, LType level, bool showInEditor);
    static void Log(const std::string& message, LType level);
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void EnableLog(bool enable);

    /// Queues "Level(yyyy-MM-dd HH:mm:ss): message" for the file.
    static void Log2File(const std::string& message, LType level);
    static void Close();
    /// Deletes a file; false when there is none (or it cannot be deleted).
    static bool DeleteLog(const std::string& path);
    /// The path of `fileName` in the "Logs" folder of the persistent data folder, which is created when missing.
    static std::string GetLogPersistentDataPath(const std::string& fileName);

    /// How often the timer appends the queue to the file: 10 seconds unless set before the file log starts.
    static void SetFlushPeriod(std::chrono::milliseconds period);
};

} // namespace Velk

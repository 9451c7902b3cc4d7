#pragma once

#include "base/Event.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Engine
{

/// The kinds of message, numbered as scripts and crash reports see them.
enum class LogKind : int
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

const char* LogKindName(LogKind kind) noexcept;

/// The engine log, the one report channel: each message goes to the terminal as one line and then to the hook.
/// A kind whose stack traces are on also records where the message came from. Main thread only, like its hook;
/// before any player runs, messages go to the terminal alone.
class Log
{
public:
    /// Raised for every message: text, stack trace (empty unless switched on for the kind) and kind.
    static Event<const std::string&, const std::string&, LogKind>& Hook();

    static void Write(LogKind kind, std::string_view message);
    static void Info(std::string_view message) { Write(LogKind::Log, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }
    static void Exception(std::string_view message) { Write(LogKind::Exception, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void SetStackTraceEnabled(LogKind kind, bool enabled);
    static bool StackTraceEnabled(LogKind kind);

    /// Whether messages reach the terminal; tests that expect errors keep the hook and silence the echo.
    static void SetEcho(bool echo);
};

} // namespace Engine

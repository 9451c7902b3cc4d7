/*
 * Sends a message to the terminal and then, if anyone listens, to the hook with an optional stack
 * trace. The hook and the switches live in a service of the current host, so a new host starts
 * with no handlers and everything switched on. Without a host, writing still echoes, while
 * reaching the hook or a switch fails.
 */
#include "base/Log.h"

#include "base/Services.h"

#include <array>
#include <cstdio>
#include <execinfo.h>
#include <memory>

namespace Engine
{
namespace
{
struct LogState
{
    Event<const std::string&, const std::string&, LogKind> hook;
    std::array<bool, 5> stackTraces{true, true, true, true, true};
    bool echo = true;
};

std::size_t KindIndex(LogKind kind) noexcept
{
    // A negative kind wraps to a huge unsigned value, so one test covers both ends: -1 and 5 both
    // land on slot 0, the one for errors.
    const auto index = static_cast<std::size_t>(kind);
    return index < 5 ? index : 0;
}

std::string CaptureStackTrace()
{
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The symbols come as one allocated block, so a single free releases all the strings. If that
    // allocation fails the pointer is null and the trace stays empty.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // The first two frames are this function and Log::Write.
    for (int i = 2; symbols && i < count; ++i)
    {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

void Echo(LogKind kind, std::string_view message)
{
    std::FILE* stream = kind == LogKind::Log ? stdout : stderr;
    if (kind == LogKind::Log)
        fmt::print(stream, "{}\n", message);
    else
        fmt::print(stream, "{}: {}\n", LogKindName(kind), message);
    std::fflush(stream);
}
} // namespace

const char* LogKindName(LogKind kind) noexcept
{
    switch (kind)
    {
    case LogKind::Error:
        return "Error";
    case LogKind::Assert:
        return "Assert";
    case LogKind::Warning:
        return "Warning";
    case LogKind::Log:
        return "Log";
    case LogKind::Exception:
        return "Exception";
    }
    return "Error";
}

Event<const std::string&, const std::string&, LogKind>& Log::Hook()
{
    return Service<LogState>().hook;
}

void Log::Write(LogKind kind, std::string_view message)
{
    // Asked first because Service would throw when no host is alive.
    if (!ServiceHost::Exists())
    {
        Echo(kind, message);
        return;
    }
    auto& state = Service<LogState>();
    if (state.echo)
        Echo(kind, message);
    // Leaving here spares the text copy and the costly stack walk when nobody listens.
    if (state.hook.Empty())
        return;
    const std::string text(message);
    const std::string trace = state.stackTraces[KindIndex(kind)] ? CaptureStackTrace() : std::string();
    state.hook.Invoke(text, trace, kind);
}

void Log::SetStackTraceEnabled(LogKind kind, bool enabled)
{
    Service<LogState>().stackTraces[KindIndex(kind)] = enabled;
}

bool Log::StackTraceEnabled(LogKind kind)
{
    return Service<LogState>().stackTraces[KindIndex(kind)];
}

void Log::SetEcho(bool echo)
{
    Service<LogState>().echo = echo;
}

} // namespace Engine

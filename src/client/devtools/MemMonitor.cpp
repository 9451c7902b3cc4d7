#include "client/devtools/MemMonitor.h"

#include "base/Log.h"
#include "client/devtools/MemoryFigures.h"
#include "scene/Application.h"
#include "scene/Time.h"

#include <fmt/format.h>

namespace Optimize
{

MemMonitor::~MemMonitor()
{
    MemMonitor::Fini();
}

std::string MemMonitor::FilePath()
{
    return Engine::Application::persistentDataPath() + "/MemState.txt";
}

bool MemMonitor::Init()
{
    if (mfs)
        return true;
    const std::string path = FilePath();
    // A new file, or, when one is there from an earlier run, that one emptied.
    mfs = std::fopen(path.c_str(), "wx");
    if (!mfs)
        mfs = std::fopen(path.c_str(), "w");
    if (!mfs)
    {
        Engine::Log::Error("memory log {}: cannot be written", path);
        return false;
    }
    std::fputs("managed heap, managed used, script heap\n", mfs);
    std::fflush(mfs);
    mLastTime = Engine::Time::time();
    return true;
}

void MemMonitor::Update()
{
    if (!mfs || Engine::Time::time() - mLastTime < 1.0f)
        return;
    mLastTime = Engine::Time::time();
    WriteLine();
}

void MemMonitor::WriteLine()
{
    const auto heap = static_cast<std::uint32_t>(MemoryFigures::managedHeapSize());
    const auto used = static_cast<std::uint32_t>(MemoryFigures::managedUsedSize());
    // Through 64 bits, so that a heap past 4 GiB wraps like the other two figures instead of overflowing.
    const auto script =
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(MemoryFigures::scriptHeapKilobytes() * 1000));
    const std::string line = fmt::format("{}, {}, {}\n", heap, used, script);
    std::fputs(line.c_str(), mfs);
    std::fflush(mfs);
}

void MemMonitor::Fini()
{
    if (!mfs)
        return;
    std::fclose(mfs);
    mfs = nullptr;
}

} // namespace Optimize

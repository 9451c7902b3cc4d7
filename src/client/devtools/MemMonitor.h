#pragma once

#include "client/devtools/SubModule.h"

#include <cstdio>
#include <string>

namespace Optimize
{

/// The memory log: "/MemState.txt" under the persistent data directory, truncated when it is brought up, then
/// a line of the allocator's heap and used sizes and the script heap in bytes at most once a second of game time.
/// Main thread only.
class MemMonitor : public SubModule
{
public:
    ~MemMonitor() override;

    /// Opens the file and writes the header; true when it is open. A file that cannot be written is an error
    /// naming it, and false.
    bool Init() override;
    void Update() override;
    void Fini() override;

    static std::string FilePath();
    bool open() const noexcept { return mfs != nullptr; }

private:
    void WriteLine();

    float mLastTime = 0;
    std::FILE* mfs = nullptr;
};

} // namespace Optimize

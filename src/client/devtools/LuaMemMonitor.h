#pragma once

#include "client/devtools/SubModule.h"

#include <string>

namespace Optimize
{

/// A call trace of the script state's memory: a hook on every script call and return that writes, at each
/// return, the function last called (source, name, line), the allocator's used and heap sizes and the script heap
/// in kilobytes to "/zorbel_lua_MEM.txt" under the persistent data directory, a record a line. Heavy; for a
/// developer chasing a leak. Main thread only.
class LuaMemMonitor : public SubModule
{
public:
    /// Installs the hook; false without a script state or when the chunk fails (logged).
    bool Init() override;

    static std::string FilePath();
};

} // namespace Optimize

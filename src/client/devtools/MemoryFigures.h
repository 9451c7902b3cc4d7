#pragma once

#include <cstdint>

namespace Optimize
{

/// The memory figures the developer tools show and log. The "managed" heap is the process allocator's: the bytes
/// it holds from the system and the bytes of it in use. The script heap is the script state's, 0 before the state
/// exists. Main thread only.
struct MemoryFigures
{
    static std::uint64_t managedHeapSize();
    static std::uint64_t managedUsedSize();
    /// The script collector's count, in kilobytes.
    static double scriptHeapKilobytes();

    /// Gives the allocator's free memory back to the system: the nearest the host has to a managed collection.
    static void CollectManaged();
    /// A full collection of the script state; nothing before the state exists.
    static void CollectScript();
};

} // namespace Optimize

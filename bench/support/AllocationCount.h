#pragma once

namespace Allocations
{

/// How many times the program's global `operator new` has run so far. A benchmark program that links the
/// counting allocator (`velk_bench(... COUNTS_ALLOCATIONS)`) reads it before and after the work it measures.
long long Count();

} // namespace Allocations

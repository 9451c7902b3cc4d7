#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long long> g_Allocations{0};
} // namespace

long long Allocations::Count()
{
    return g_Allocations.load(std::memory_order_relaxed);
}

// The replaced global allocation functions count every allocation. They take memory from malloc; the compiler,
// inlining the library's own news, cannot see that and calls the free below mismatched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

#include "bench/support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> gAllocations{0};
std::atomic<std::int64_t> gAllocatedBytes{0};

// Out of line, so that the compiler does not pair an inlined new expression with free().
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

std::int64_t Bench::Allocations() noexcept { return gAllocations.load(std::memory_order_relaxed); }
std::int64_t Bench::AllocatedBytes() noexcept { return gAllocatedBytes.load(std::memory_order_relaxed); }

// Every heap allocation of the program is counted.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gAllocatedBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

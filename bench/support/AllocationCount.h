// Heap allocations of a benchmark program, for the benchmarks that must allocate nothing or little.
// Linking bench_allocations replaces operator new with one that counts every allocation.
#pragma once

#include <cstdint>

namespace Bench {

// Number of heap allocations that the program has made so far.
std::int64_t Allocations() noexcept;
// Number of bytes that those allocations asked for.
std::int64_t AllocatedBytes() noexcept;

}  // namespace Bench

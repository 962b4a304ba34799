/*
 * Computes a full heap's next capacity before Grow allocates or moves anything, so an overflow
 * leaves the array intact.
 */
#include "tolvane/PriorityQueue.h"

#include <string>

namespace Tolvane::Detail {

std::int32_t GrownHeapCapacity(std::int32_t capacity, std::int32_t factor, std::int32_t addend) {
    // 64-bit arithmetic keeps the product exact for the check below; 10 * 5 + 1 gives 51.
    const std::int64_t next = std::int64_t{capacity} * factor + addend;
    if (next > std::numeric_limits<std::int32_t>::max()) {
        throw Core::OverflowException("PriorityQueue cannot grow beyond " + std::to_string(capacity) +
                                      " slots: the next capacity exceeds the largest 32-bit count");
    }
    return static_cast<std::int32_t>(next);
}

}  // namespace Tolvane::Detail

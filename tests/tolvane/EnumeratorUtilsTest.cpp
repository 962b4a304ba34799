/*
 * Checks the wrapper that turns a single enumerator into a sequence usable in a range-for. The
 * wrapper does not restart: each walk goes on where the previous one left the shared enumerator.
 */
#include "tolvane/EnumeratorUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/IEnumerable.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"

namespace {

using Tolvane::EnumeratorUtils;

// Tests the limit right after storing an item, so the enumerator is not advanced past the last
// item returned.
std::vector<int32_t> Walk(const Core::IEnumerable<int32_t>& sequence, std::size_t limit = SIZE_MAX) {
    std::vector<int32_t> out;
    for (int32_t v : sequence) {
        out.push_back(v);
        if (out.size() == limit) break;
    }
    return out;
}

TEST(EnumeratorUtils, AsEnumerableHandsOutTheOneEnumeratorItWasGiven) {
    const auto list = Core::New<Core::List<int32_t>>(Core::List<int32_t>{1, 2, 3, 4});
    const auto enumerator = list->GetEnumerator();
    const auto sequence = EnumeratorUtils::AsEnumerable(enumerator);
    EXPECT_EQ(sequence.GetEnumerator(), enumerator);
    EXPECT_EQ(static_cast<const Core::IEnumerable<int32_t>&>(sequence).GetEnumerator(), enumerator);

    // The first walk stops after 2, the second picks up at 3, and the third finds nothing left.
    EXPECT_EQ(Walk(sequence, 2), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Walk(sequence), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(Walk(sequence).empty());
    EXPECT_EQ(sequence.GetEnumerator(), enumerator);
}

TEST(EnumeratorUtils, AsEnumerableOfNoEnumeratorIsAnEmptySequence) {
    const auto sequence = EnumeratorUtils::AsEnumerable(Core::Ref<Core::IEnumerator<int32_t>>());
    EXPECT_EQ(sequence.GetEnumerator(), nullptr);
    EXPECT_TRUE(Walk(sequence).empty());
}

}  // namespace

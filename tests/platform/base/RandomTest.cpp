/*
 * Checks that equal seeds give Core::Random equal sequences and that Next keeps to its bound.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

TEST(Random, SeedFixesTheSequenceAndNextStaysBelowItsBound) {
    Core::Random a(42);
    Core::Random b(42);
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    std::set<std::int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        first.push_back(a.Next(5));
        second.push_back(b.Next(5));
        seen.insert(first.back());
    }
    EXPECT_EQ(first, second);
    // Comparing with the full set shows both that no draw leaves 0 to 4 and that 200 draws reach
    // each value.
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(1), 0);
    EXPECT_THROW(a.Next(-1), Core::ArgumentOutOfRangeException);
}

}  // namespace

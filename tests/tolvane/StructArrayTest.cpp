#include "tolvane/StructArray.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Exceptions.h"

namespace {

using Tolvane::StructArray;

struct Point {
    float x = 0;
    float y = 0;
};

TEST(StructArray, SlotsAreWrittenInPlaceAndCheckedByIndex) {
    StructArray<Point> points(3);
    EXPECT_EQ(points.Length(), 3);
    points.Ref(1).x = 1.5f;
    points[2].y = 2.5f;
    EXPECT_EQ(points[1].x, 1.5f);
    EXPECT_EQ(points.Ref(2).y, 2.5f);
    EXPECT_EQ(points[0].x, 0.0f);
    for (std::int32_t bad : {-1, 3, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THROW(points.Ref(bad), Core::IndexOutOfRangeException) << bad;
        EXPECT_THROW(points[bad], Core::IndexOutOfRangeException) << bad;
    }
    EXPECT_THROW(StructArray<int>(-1), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(StructArray<int>().Length(), 0);
}

TEST(StructArray, EnsureAccessGrowsAndKeepsTheElements) {
    StructArray<int> values;
    values.EnsureAccess(5);
    EXPECT_EQ(values.Length(), 128);
    values[5] = 7;
    values[127] = 9;
    values.EnsureAccess(127);
    EXPECT_EQ(values.Length(), 128);
    values.EnsureAccess(128);
    EXPECT_EQ(values.Length(), 256);
    values.EnsureAccess(1000);
    EXPECT_EQ(values.Length(), 1001);
    EXPECT_EQ(values[5], 7);
    EXPECT_EQ(values[127], 9);
    EXPECT_EQ(values[1000], 0);
    for (std::int32_t bad : {-1, 2146435071, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_THROW(values.EnsureAccess(bad), Core::ArgumentOutOfRangeException) << bad;
    }
    EXPECT_EQ(values.Length(), 1001);
}

TEST(StructArray, GrowthStopsAtTheLargestLength) {
    using Tolvane::Detail::GrownStructLength;
    constexpr std::int32_t max = 2146435071;
    EXPECT_EQ(GrownStructLength(0, 0, 128, max), 128);
    EXPECT_EQ(GrownStructLength(200, 200, 128, max), 400);
    EXPECT_EQ(GrownStructLength(1'500'000'000, 1'500'000'000, 128, max), max);
    EXPECT_EQ(GrownStructLength(10, max - 1, 128, max), max);
}

}  // namespace

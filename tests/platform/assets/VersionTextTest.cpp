/*
 * Checks a filter that admits plain version labels and refuses empty, dot-only, path-like, spaced,
 * query-like and percent-escaped text.
 */
#include "platform/assets/VersionText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VersionText, VersionTextIsRestricted) {
    for (const char* good : {"1.0.0", "2024-01-01_3", "v7"})
        EXPECT_TRUE(Assets::IsSafeVersionText(good)) << good;
    for (const char* bad : {"", ".", "..", "1/2", "1 0", "1?t=2", "%2e%2e"}) {
        EXPECT_FALSE(Assets::IsSafeVersionText(bad)) << bad;
    }
    // A digit is acceptable, so only the length can refuse these 65.
    EXPECT_FALSE(Assets::IsSafeVersionText(std::string(65, '1')));
}

}  // namespace

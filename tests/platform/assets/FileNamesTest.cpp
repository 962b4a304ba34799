/*
 * Checks which texts pass as a plain file name or as a version, and that a refusal names the text
 * it refused.
 */
#include "platform/assets/FileNames.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"

namespace {

TEST(FileNames, OnlyPlainNamesPass) {
    struct Case {
        // A std::string, since one case contains a zero byte: built with length 3 it keeps all
        // three characters, where a C string would end after the "a".
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"aot2hot.bundle", true},
        {"a..b", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"x/..", false},
        {"/etc/passwd", false},
        {"dir/file", false},
        {"dir\\file", false},
        {"C:file", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Assets::IsPlainFileName(c.name), c.plain) << c.name;
    }
}

TEST(FileNames, RequireNamesTheFaultyName) {
    try {
        Assets::RequirePlainFileName("../x", "manifest file name");
        FAIL() << "no exception";
    } catch (const Core::FormatException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("\"../x\""), std::string::npos) << e.Message().ToUtf8();
    }
}

TEST(FileNames, VersionTextIsRestricted) {
    for (const char* good : {"1.0.0", "2024-01-01_3", "v7"})
        EXPECT_TRUE(Assets::IsSafeVersionText(good)) << good;
    for (const char* bad : {"", ".", "..", "1/2", "1 0", "1?t=2", "%2e%2e"}) {
        EXPECT_FALSE(Assets::IsSafeVersionText(bad)) << bad;
    }
    // Length counts too: these 65 digits are refused although each character alone is allowed.
    EXPECT_FALSE(Assets::IsSafeVersionText(std::string(65, '1')));
}

}  // namespace

#include "platform/files/FileNames.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"

namespace {

TEST(FileNames, OnlyPlainNamesPass) {
    struct Case {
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
        {"a\nb", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::IsPlainFileName(c.name), c.plain) << c.name;
    }
}

TEST(FileNames, RequireNamesTheFaultyName) {
    try {
        Files::RequirePlainFileName("../x", "manifest file name");
        FAIL() << "no exception";
    } catch (const Core::FormatException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("\"../x\""), std::string::npos) << e.Message().ToUtf8();
    }
}

}  // namespace

/*
 * Checks that a manifest survives being written and parsed again, and that the parser refuses
 * faulty ones with a message that names the fault. The first test sends a sample through
 * WriteManifest and ParseManifest, while the second feeds hand-made JSON to the parser alone.
 */
#include "platform/assets/PackageManifest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"

namespace {

// Has the 64 hex digits of a SHA-256 digest, which is enough here because no file is hashed.
const std::string kDigest(64, 'a');

Assets::PackageManifest Sample() {
    Assets::PackageManifest m;
    m.package = "DefaultPackage";
    m.version = "1.0.2";
    // The assets cover bytes 0 to 9 and 10 to 29, so the second ends exactly at the file's size,
    // which is allowed.
    m.files.push_back({"aot2hot.bundle", 30, kDigest, {"Aot2Hot"}, {{"A/x.bytes", 0, 10}, {"A/s.scene", 10, 20}}});
    m.files.push_back({"tables.bundle", 0, kDigest, {}, {}});
    return m;
}

TEST(PackageManifest, WrittenTextReadsBack) {
    Assets::PackageManifest back = Assets::ParseManifest(Assets::WriteManifest(Sample()));
    EXPECT_EQ(back.package, "DefaultPackage");
    EXPECT_EQ(back.version, "1.0.2");
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_TRUE(back.files[0].HasTag("Aot2Hot"));
    EXPECT_FALSE(back.files[1].HasTag("Aot2Hot"));
    auto where = back.Find("A/s.scene");
    ASSERT_TRUE(where);
    EXPECT_EQ(where->file->name, "aot2hot.bundle");
    EXPECT_EQ(where->asset->offset, 10u);
    EXPECT_EQ(where->asset->size, 20u);
    EXPECT_FALSE(back.Find("missing"));
}

// Each case breaks one rule of the format; the message must name what is wrong.
TEST(PackageManifest, RejectsFaultyManifestsNamingTheFault) {
    // `name`, `size` and `assets` go in as raw JSON, so a case can pass an escaped zero byte or a
    // negative number; only `sha` gets its quotes here.
    auto file = [](std::string name, std::string size, std::string sha, std::string assets) {
        return R"({"package":"P","version":"1","files":[{"name":)" + name + R"(,"size":)" + size + R"(,"sha256":")" +
               sha + R"(","tags":[],"assets":)" + assets + "}]}";
    };
    // Several rows aim at overflow. Offset 5 with size 18446744073709551615 wraps to 4 in 64 bits,
    // which a plain sum would accept as inside 10 bytes. The two sizes of 5000000000000000000 each
    // fit a signed 64-bit number, but their total does not.
    struct Case {
        std::string json;
        std::string fault;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"version":"1","files":[]})", "\"package\""},
        {R"({"package":"P","version":"../1","files":[]})", "bad version"},
        {file(R"("../x")", "1", kDigest, "[]"), "\"../x\""},
        {file(R"("/abs/x")", "1", kDigest, "[]"), "\"/abs/x\""},
        {file(R"("a\u0000b")", "1", kDigest, "[]"), "not a plain file name"},
        {file(R"("f")", "-1", kDigest, "[]"), "\"size\""},
        {file(R"("f")", "1", "ABC", "[]"), "bad sha256"},
        {file(R"("f")", "18446744073709551615", kDigest, "[]"), "too large"},
        {R"({"package":"P","version":"1","files":[{"name":"f","size":5000000000000000000,"sha256":")" + kDigest +
             R"(","tags":[],"assets":[]},{"name":"g","size":5000000000000000000,"sha256":")" + kDigest +
             R"(","tags":[],"assets":[]}]})",
         "too large"},
        {file(R"("f")", "10", kDigest, R"([{"address":"a","offset":5,"size":6}])"), "outside file"},
        {file(R"("f")", "10", kDigest, R"([{"address":"a","offset":18446744073709551615,"size":2}])"), "outside file"},
        {file(R"("f")", "10", kDigest, R"([{"address":"a","offset":5,"size":18446744073709551615}])"), "outside file"},
        {file(R"("f")", "10", kDigest, R"([{"address":"a","offset":0,"size":1},{"address":"a","offset":1,"size":1}])"),
         "listed twice"},
    };
    for (const Case& c : cases) {
        try {
            Assets::ParseManifest(c.json);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const Core::FormatException& e) {
            EXPECT_NE(e.Message().ToUtf8().find(c.fault), std::string::npos) << e.Message().ToUtf8();
        }
    }
}

}  // namespace

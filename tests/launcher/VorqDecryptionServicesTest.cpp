#include "launcher/VorqDecryptionServices.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

using Aot::VorqDecryptionServices;
using Core::ByteArray;

Core::Ref<const ByteArray> Sample(std::size_t n) {
    auto bytes = Core::New<ByteArray>(n);
    for (std::size_t i = 0; i < n; ++i)
        (*bytes)[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return bytes;
}

TEST(VorqDecryptionServices, TwiceGivesTheInputBackAndLeavesItUnchanged) {
    for (std::size_t n : {0u, 1u, 7u, 255u, 256u, 257u, 1000u}) {
        auto input = Sample(n);
        const ByteArray before = *input;
        auto once = VorqDecryptionServices::Decrypt(input);
        ASSERT_EQ(once->size(), n);
        EXPECT_NE(once.get(), input.get());
        EXPECT_EQ(*input, before) << n;
        EXPECT_EQ(*VorqDecryptionServices::Decrypt(once), before) << n;
    }
}

TEST(VorqDecryptionServices, MaskDependsOnIndexAndLength) {
    struct Case {
        std::size_t n;
        std::vector<std::uint8_t> masks;
    };
    std::vector<std::uint8_t> identity(256);
    std::iota(identity.begin(), identity.end(), 0);
    // 300 = 0x12C: the low byte 0x2C is ORed into every index.
    std::vector<std::uint8_t> n300(300);
    for (std::size_t i = 0; i < 300; ++i)
        n300[i] = static_cast<std::uint8_t>((i | 300) & 255);
    const Case cases[] = {{3, {3, 3, 3}}, {4, {4, 5, 6, 7}}, {5, {5, 5, 7, 7, 5}}, {256, identity}, {300, n300}};
    for (const Case& c : cases) {
        // Zero bytes scramble to the masks themselves.
        auto out = VorqDecryptionServices::Decrypt(Core::New<ByteArray>(c.n, 0));
        EXPECT_EQ(*out, c.masks) << c.n;
    }
}

TEST(VorqDecryptionServices, NullRaisesNullReference) {
    EXPECT_THROW(VorqDecryptionServices::Decrypt(nullptr), Core::NullReferenceException);
}

}  // namespace

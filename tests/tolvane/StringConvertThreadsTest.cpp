#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/Dictionary.h"
#include "platform/base/List.h"
#include "tests/tolvane/StringConvertFixtures.h"
#include "tolvane/StringConvert.h"

using namespace StringConvertFixtures;
using Core::String;
using Core::TypeOf;
using Tolvane::StringConvert;

namespace {

// The built-in parsers are registered at the first conversion of the process; threads whose first
// conversions come at once wait for that one registration instead of reading half-made parse slots.
// (Each test runs in a process of its own, so nothing here has converted before.)
TEST(StringConvertThreads, FirstConversionsOfSeveralThreadsAtOnceReadTheBuiltInParsers) {
    std::vector<std::int64_t> sums(8);
    {
        std::vector<std::jthread> threads;
        for (std::int64_t& sum : sums) {
            threads.emplace_back([&sum] {
                sum = StringConvert::To<std::int32_t>(u" -7 ") + StringConvert::To<std::int64_t>(u"40") +
                      (StringConvert::To<bool>(u"True") ? 1 : 0);
            });
        }
    }
    for (const std::int64_t sum : sums)
        EXPECT_EQ(sum, 34);
}

// Once registration is over, threads that read and write values at the same time each get what one
// thread alone gets: no conversion keeps state of its own between calls.
TEST(StringConvertThreads, ConversionsAfterRegistrationAgreeAcrossThreads) {
    const String texts[] = {u"1,2;3", u" -7 ", u"Red;Blue,4", u"a:1,b=2.5", u"Read, Exec"};
    const auto convertAll = [&texts] {
        std::vector<String> out;
        for (const String& text : texts) {
            out.push_back(StringConvert::ToString(StringConvert::To(text, TypeOf<Core::List<std::int32_t>>())));
            out.push_back(StringConvert::ToString(StringConvert::To(text, TypeOf<Core::Array<ColorType>>())));
            out.push_back(StringConvert::ToString(StringConvert::To(text, TypeOf<Core::Dictionary<String, double>>())));
            out.push_back(StringConvert::ToString(StringConvert::To(text, TypeOf<Perm>())));
            Core::Ref<Core::List<double>> list;
            StringConvert::To(text, list);
            out.push_back(StringConvert::ToString(list));
        }
        return out;
    };
    const std::vector<String> expected = convertAll();
    std::vector<std::vector<String>> results(8);
    {
        std::vector<std::jthread> threads;
        for (std::vector<String>& result : results) {
            threads.emplace_back([&result, &convertAll] {
                for (int round = 0; round < 50; ++round)
                    result = convertAll();
            });
        }
    }
    for (const std::vector<String>& result : results)
        EXPECT_EQ(result, expected);
}

}  // namespace

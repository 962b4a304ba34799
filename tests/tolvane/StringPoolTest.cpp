#include "tolvane/StringPool.h"

#include <gtest/gtest.h>

#include <barrier>
#include <string>
#include <thread>
#include <vector>

using Core::String;
using Tolvane::StringPool;

TEST(StringPool, FirstStoredInstanceIsTheAnswerUntilClear) {
    StringPool pool;
    const String first(u"name");
    const String second(u"name");
    ASSERT_FALSE(String::ReferenceEquals(first, second));

    EXPECT_TRUE(pool.IsInterned(first).IsNull());
    EXPECT_TRUE(pool.IsInterned(first).IsNull());
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(first), first));
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(second), first));
    EXPECT_TRUE(String::ReferenceEquals(pool.IsInterned(second), first));

    EXPECT_TRUE(pool.Intern(String()).IsNull());
    EXPECT_TRUE(pool.IsInterned(String()).IsNull());
    const String empty(u"");
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(empty), empty));
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(String(u"")), empty));

    pool.Clear();
    EXPECT_TRUE(pool.IsInterned(first).IsNull());
    EXPECT_TRUE(pool.IsInterned(empty).IsNull());
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(second), second));
    EXPECT_TRUE(String::ReferenceEquals(pool.Intern(first), second));
}

TEST(StringPool, TextsAreComparedByCodeUnits) {
    StringPool pool;
    const String texts[] = {String(u"Name"), String(u"name"), String(u"\u00E9"), String(u"e\u0301")};
    for (const auto& text : texts)
        EXPECT_TRUE(String::ReferenceEquals(pool.Intern(text), text));
    for (const auto& text : texts)
        EXPECT_TRUE(String::ReferenceEquals(pool.IsInterned(String(text.View())), text));
}

TEST(StringPool, PoolsAreIndependentAndDefaultIsOneObject) {
    StringPool a;
    StringPool b;
    const String text(u"only in a");
    a.Intern(text);
    EXPECT_TRUE(b.IsInterned(text).IsNull());
    EXPECT_EQ(StringPool::Default().get(), StringPool::Default().get());
    EXPECT_NE(StringPool::Default().get(), &a);
}

TEST(StringPool, ThreadsInterningEqualTextsAtOnceAllReceiveOneStoredInstance) {
    constexpr int Threads = 8;
    constexpr int Texts = 500;
    StringPool pool;
    std::vector<std::vector<String>> given(Threads), received(Threads);
    for (auto& texts : given) {
        for (int i = 0; i < Texts; ++i)
            texts.push_back(String::FromUtf8("text " + std::to_string(i)));
    }
    std::barrier start(Threads);
    std::vector<std::jthread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (const auto& text : given[t])
                received[t].push_back(pool.Intern(text));
        });
    }
    workers.clear();

    for (int i = 0; i < Texts; ++i) {
        const String stored = pool.IsInterned(given[0][i]);
        int owners = 0;
        for (int t = 0; t < Threads; ++t) {
            EXPECT_TRUE(String::ReferenceEquals(received[t][i], stored)) << i;
            owners += String::ReferenceEquals(given[t][i], stored) ? 1 : 0;
        }
        EXPECT_EQ(owners, 1) << i;
    }
}

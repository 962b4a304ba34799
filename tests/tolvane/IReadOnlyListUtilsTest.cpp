/*
 * Checks the queries on read-only lists: searching, converting and comparing by index. Much of the
 * input is IndexedOnly, which has just a count and indexed read, so these calls compile only while
 * the queries need nothing more. Standard vectors and the platform list and its read-only view go
 * through the same functions. Queries without a match give -1, false or the element type's
 * default.
 */
#include "tolvane/IReadOnlyListUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "tests/tolvane/ListFixtures.h"

namespace {

using Core::String;
using Tolvane::IReadOnlyListUtils;
using TolvaneTest::IndexedOnly;

TEST(IReadOnlyListUtils, IndexOfFindsTheFirstEqualOrTheFirstNull) {
    // The null and the letter a both occur twice, so a search that ran from the end would give 3
    // and 4 instead of 1 and 0.
    const IndexedOnly<String> list({u"a", String(), u"b", String(), u"a"});
    struct Case {
        String value;
        std::int32_t index;
    };
    const Case cases[] = {{u"a", 0}, {String(), 1}, {u"b", 2}, {u"", -1}, {u"c", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToUtf8());
        EXPECT_EQ(IReadOnlyListUtils::IndexOf(list, c.value), c.index);
        EXPECT_EQ(IReadOnlyListUtils::Contains(list, c.value), c.index != -1);
    }
    // A null value is an ordinary search key: with no null in the list it is not found, and
    // nothing fails.
    EXPECT_EQ(IReadOnlyListUtils::IndexOf(IndexedOnly<String>({u"a"}), String()), -1);

    // The same queries through the platform's read-only view, element by element through ItemAt.
    const Core::Ref<Core::IReadOnlyList<String>> view =
        Core::New<Core::List<String>>(Core::List<String>{u"a", String(), u"b", String(), u"a"});
    for (const auto& c : cases)
        EXPECT_EQ(IReadOnlyListUtils::IndexOf(view, c.value), c.index);
}

TEST(IReadOnlyListUtils, FindQueriesGiveTheFirstMatchOrNothing) {
    const IndexedOnly<int> list({3, 8, 5, 8});
    struct Case {
        std::function<bool(const int&)> match;
        std::int32_t index;
        int found;
    };
    // In {3, 8, 5, 8} the first element above 4 is 8 at index 1. Without a match Find gives 0,
    // which a caller cannot tell from a stored 0, whereas FindIndex gives -1.
    const Case cases[] = {
        {[](int v) { return v > 4; }, 1, 8},
        {[](int v) { return v == 5; }, 2, 5},
        {[](int v) { return v > 100; }, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IReadOnlyListUtils::FindIndex(list, c.match), c.index);
        EXPECT_EQ(IReadOnlyListUtils::Find(list, c.match), c.found);
        EXPECT_EQ(IReadOnlyListUtils::Exists(list, c.match), c.index != -1);
    }
    // For strings the default given when nothing matches is null.
    const std::vector<String> names{u"x"};
    EXPECT_TRUE(IReadOnlyListUtils::Find(names, [](const String& s) { return s == u"y"; }).IsNull());
}

TEST(IReadOnlyListUtils, MissingArgumentsFailOnlyWhenReached) {
    const std::vector<int> empty;
    const std::function<bool(const int&)> noMatch;
    const std::function<int(const int&)> noConverter;
    // With no elements the empty functions are not called, so these queries return their normal
    // result for an empty list.
    EXPECT_EQ(IReadOnlyListUtils::FindIndex(empty, noMatch), -1);
    EXPECT_EQ(IReadOnlyListUtils::Find(empty, noMatch), 0);
    EXPECT_TRUE(IReadOnlyListUtils::ConvertAll(empty, noConverter)->Count() == 0);
    EXPECT_TRUE(IReadOnlyListUtils::SequenceEqual(empty, empty, std::function<bool(const int&, const int&)>{}));

    const std::vector<int> one{1};
    // One element is enough to reach the missing callable. The parameter names are part of the
    // contract, since the helper compares them with the exception.
    const TolvaneTest::NullArgumentCase cases[] = {
        {"list", [] { IReadOnlyListUtils::IndexOf(Core::Ref<std::vector<int>>(), 1); }},
        {"other", [&] { IReadOnlyListUtils::SequenceEqual(one, Core::Ref<std::vector<int>>()); }},
        {"match", [&] { IReadOnlyListUtils::Exists(one, noMatch); }},
        {"converter", [&] { IReadOnlyListUtils::ConvertAll(one, noConverter); }},
    };
    TolvaneTest::ExpectArgumentNull(cases);
}

TEST(IReadOnlyListUtils, ConvertAllAppendsToTheGivenOutputOrASizedNewOne) {
    const IndexedOnly<int32_t> list({1, 2, 3});
    // The result type is wider than the source, so the output's element type must come from the
    // converter or the given output.
    const auto tenfold = [](int32_t v) { return static_cast<int64_t>(v) * 10; };

    // The -1 already there shows that results are appended and the output is not cleared first.
    // The same reference comes back, so a caller can use either one.
    auto given = Core::New<std::vector<int64_t>>(std::vector<int64_t>{-1});
    const auto result = IReadOnlyListUtils::ConvertAll(list, tenfold, given);
    EXPECT_EQ(result, given);
    EXPECT_EQ(*given, (std::vector<int64_t>{-1, 10, 20, 30}));

    const Core::Ref<Core::List<int64_t>> fresh = IReadOnlyListUtils::ConvertAll(list, tenfold);
    EXPECT_EQ(fresh->Items(), (std::vector<int64_t>{10, 20, 30}));
    // The capacity equals the source count, so the new list is sized once up front and need not
    // grow while it is filled.
    EXPECT_EQ(fresh->Capacity(), 3);
    // A null output reference counts as none given: a new vector is made, of the type that the
    // reference names.
    EXPECT_EQ(IReadOnlyListUtils::ConvertAll(list, tenfold, Core::Ref<std::vector<int64_t>>())->size(), 3u);
}

TEST(IReadOnlyListUtils, SequenceEqualComparesCountsFirstThenEachIndex) {
    struct Case {
        std::vector<int> list;
        std::vector<int> other;
        bool equal;
        int calls;
    };
    // Different counts decide the result with no comparison at all. With equal counts the walk
    // stops at the first difference: {1, 9, 3} against {1, 2, 3} takes two calls and never looks
    // at the last pair.
    const Case cases[] = {
        {{}, {}, true, 0},
        {{1, 2}, {1}, false, 0},
        {{1}, {1, 2}, false, 0},
        {{1, 2, 3}, {1, 2, 3}, true, 3},
        {{1, 9, 3}, {1, 2, 3}, false, 2},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const auto counting = [&](int a, int b) {
            ++calls;
            return a == b;
        };
        EXPECT_EQ(IReadOnlyListUtils::SequenceEqual(c.list, c.other, counting), c.equal);
        EXPECT_EQ(calls, c.calls);
        // The two sides may be different list kinds, and a null comparer falls back to default
        // equality.
        EXPECT_EQ(IReadOnlyListUtils::SequenceEqual(IndexedOnly<int>(c.list), c.other), c.equal);
        EXPECT_EQ(IReadOnlyListUtils::SequenceEqual(Core::List<int>(c.list), c.other,
                                                    Core::Ref<Core::IEqualityComparer<int>>()),
                  c.equal);
    }
}

}  // namespace

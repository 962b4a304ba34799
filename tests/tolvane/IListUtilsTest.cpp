/*
 * Checks the in-place list operations: adding without duplicates, replacing, appending ranges,
 * resizing and shuffling. Tests that depend on the container run through a typed fixture, once for
 * the platform list and once for std::vector; the others use standard vectors. Comparers and index
 * functions passed in record their calls, so the tests fix the number, order and arguments of the
 * calls as well as the resulting list.
 */
#include "tolvane/IListUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "tests/tolvane/ListFixtures.h"

namespace {

using Tolvane::IListUtils;
using Ints = std::vector<int>;

// The list kinds that the in-place operations are run on: the platform's list and the standard one.
template <typename L>
class IListUtilsOn : public ::testing::Test {
protected:
    // Make and Items hide how each list kind is built and read, so one test body serves both. Test
    // bodies call them through this-> because the fixture is a base that depends on the type
    // parameter.
    static L Make(const Ints& items) { return L(items); }
    static Ints Items(const L& list) { return Ints(list.begin(), list.end()); }
};
using ListKinds = ::testing::Types<Core::List<int>, std::vector<int>>;
TYPED_TEST_SUITE(IListUtilsOn, ListKinds);

// Equal when the last digits are equal.
class LastDigit final : public Core::IEqualityComparer<int> {
public:
    bool Equals(const int& a, const int& b) const override { return a % 10 == b % 10; }
    // Values that Equals treats as the same must hash alike: 12 and 22 both give 2.
    std::size_t GetHashCode(const int& v) const override { return static_cast<std::size_t>(v % 10); }
};

TYPED_TEST(IListUtilsOn, AddUniqueScansWithTheComparerBeforeAppending) {
    struct Case {
        Ints list;
        int value;
        Ints expected;
        int calls;
    };
    // The scan stops at the first match. Looking for 1 in {1, 2} takes one call, while looking for
    // 2, or for the absent 3, takes two. An empty list appends without calling the comparer.
    const Case cases[] = {
        {{}, 1, {1}, 0},
        {{1, 2}, 2, {1, 2}, 2},
        {{1, 2}, 1, {1, 2}, 1},
        {{1, 2}, 3, {1, 2, 3}, 2},
    };
    using Comparer = Core::Ref<Core::IEqualityComparer<int>>;
    for (const auto& c : cases) {
        auto list = this->Make(c.list);
        std::vector<std::pair<int, int>> args;
        // The new value comes first and the list element second; a comparer that is not symmetric
        // depends on this order.
        IListUtils::AddUnique(list, c.value, [&](int value, int element) {
            args.emplace_back(value, element);
            return value == element;
        });
        EXPECT_EQ(this->Items(list), c.expected);
        ASSERT_EQ(static_cast<int>(args.size()), c.calls);
        for (std::size_t i = 0; i < args.size(); ++i) {
            EXPECT_EQ(args[i], std::make_pair(c.value, c.list[i]));
        }
        // A null comparer reference must behave like the default equality, and so must leaving the
        // argument out.
        for (const Comparer& comparer : {Comparer(), Comparer(Core::EqualityComparer<int>::Default())}) {
            auto byDefault = this->Make(c.list);
            IListUtils::AddUnique(byDefault, c.value, comparer);
            EXPECT_EQ(this->Items(byDefault), c.expected);
        }
        auto leftOut = this->Make(c.list);
        IListUtils::AddUnique(leftOut, c.value);
        EXPECT_EQ(this->Items(leftOut), c.expected);
    }
    // By last digit 22 equals 12 and is not added, while 23 matches neither element and is. The
    // comparer is passed once as an object and once by reference.
    auto digits = this->Make({1, 12});
    IListUtils::AddUnique(digits, 22, LastDigit());
    IListUtils::AddUnique(digits, 23, Core::Ref<LastDigit>(Core::New<LastDigit>()));
    EXPECT_EQ(this->Items(digits), (Ints{1, 12, 23}));
}

TEST(IListUtils, ReplaceStoresAtTheFirstMatchOnly) {
    struct Case {
        Ints list;
        int value;
        bool replaced;
        Ints afterReplace;
        Ints afterReplaceOrAdd;
    };
    // Elements match when they share the value's last digit.
    const auto sameDigit = [](int value, int element) { return value % 10 == element % 10; };
    // With 32, the element 12 at index 1 is the first match and is overwritten; 22 matches as well
    // but stays. ReplaceOrAdd differs from Replace just when nothing matches, where it appends.
    const Case cases[] = {
        {{}, 5, false, {}, {5}},
        {{1, 12, 22}, 32, true, {1, 32, 22}, {1, 32, 22}},
        {{1, 2}, 3, false, {1, 2}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto list = c.list;
        EXPECT_EQ(IListUtils::Replace(list, c.value, sameDigit), c.replaced);
        EXPECT_EQ(list, c.afterReplace);
        list = c.list;
        IListUtils::ReplaceOrAdd(list, c.value, sameDigit);
        EXPECT_EQ(list, c.afterReplaceOrAdd);
    }
}

TEST(IListUtils, MissingArgumentsFailOnlyWhenReached) {
    const std::function<bool(const int&, const int&)> none;
    Ints empty;
    // An empty list has no element to compare and a single element needs no swap, so the empty
    // functions and the null generator in these calls are not reached and do not fail.
    IListUtils::AddUnique(empty, 1, none);
    EXPECT_EQ(empty, Ints{1});
    EXPECT_FALSE(IListUtils::Replace(Ints{}, 1, none));
    IListUtils::Shuffle(Ints{7}, std::function<int(int)>{});
    IListUtils::Shuffle(Ints{7}, Core::Ref<Core::Random>());

    Ints two{1, 2};
    // Two elements are enough for the missing callable to be needed. The check after the cases
    // shows that the failing calls left the list as it was.
    const TolvaneTest::NullArgumentCase cases[] = {
        {"list", [] { IListUtils::AddUnique(Core::Ref<Ints>(), 1); }},
        {"list", [] { IListUtils::Resize(static_cast<Ints*>(nullptr), 1); }},
        {"comparer", [&] { IListUtils::AddUnique(two, 3, none); }},
        {"comparer", [&] { IListUtils::ReplaceOrAdd(two, 3, none); }},
        {"randomNextN", [&] { IListUtils::Shuffle(two, std::function<int(int)>{}); }},
        {"random", [&] { IListUtils::Shuffle(two, Core::Ref<Core::Random>()); }},
    };
    TolvaneTest::ExpectArgumentNull(cases);
    EXPECT_EQ(two, (Ints{1, 2}));
}

TEST(IListUtils, AddRangeTakesAReadOnlyListByIndexAndAnyRangeInOrder) {
    Ints list{0};
    const TolvaneTest::IndexedOnly<int> indexed({1, 2});
    IListUtils::AddRange(list, indexed);
    // Two elements cost two indexed reads, so each is read once. The std::list below has no index
    // and is enumerated instead, and a null reference adds nothing.
    EXPECT_EQ(indexed.reads, 2);
    IListUtils::AddRange(list, std::list<int>{3, 4});
    IListUtils::AddRange(list, Core::Ref<Ints>());
    IListUtils::AddRange(list, Core::New<Ints>(Ints{5}));
    EXPECT_EQ(list, (Ints{0, 1, 2, 3, 4, 5}));
}

TYPED_TEST(IListUtilsOn, EnlargeAndResize) {
    struct Case {
        const char* name;
        bool resize;
        Ints list;
        std::int32_t count;
        Ints expected;
    };
    // Resize treats a negative count as zero and cuts from the end, so 2 keeps {1, 2}. Enlarge
    // with 3 leaves a list of five alone. Both pad with the fill value 9 when the list is too
    // short.
    const Case cases[] = {
        {"resize negative empties", true, {1, 2, 3, 4, 5}, -3, {}},
        {"resize shrinks from the end", true, {1, 2, 3, 4, 5}, 2, {1, 2}},
        {"resize grows with the fill", true, {1, 2}, 4, {1, 2, 9, 9}},
        {"resize to the same count", true, {1, 2}, 2, {1, 2}},
        {"enlarge never removes", false, {1, 2, 3, 4, 5}, 3, {1, 2, 3, 4, 5}},
        {"enlarge grows with the fill", false, {1}, 3, {1, 9, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = this->Make(c.list);
        if (c.resize) {
            IListUtils::Resize(list, c.count, 9);
        } else {
            IListUtils::Enlarge(list, c.count, 9);
        }
        EXPECT_EQ(this->Items(list), c.expected);
    }
    auto names = Core::New<Core::List<Core::String>>();
    // With no fill given, the new elements take the type's default, a null string.
    IListUtils::Enlarge(names, 2);
    ASSERT_EQ(names->Count(), 2);
    EXPECT_TRUE((*names)[1].IsNull());
}

TEST(IListUtils, ShuffleCallsTheIndexFunctionFromTheEnd) {
    struct Case {
        const char* name;
        std::string list;
        std::function<int(int)> pick;
        std::string expected;
    };
    // Each pass swaps the last element of the shrinking front part with the picked one. Always
    // picking 0 turns abcd into dbca, then cbda, then bcda. Picking n - 1 swaps each element with
    // itself and changes nothing.
    const Case cases[] = {
        {"always 0", "abcd", [](int) { return 0; }, "bcda"},
        {"always n-1", "abcd", [](int n) { return n - 1; }, "abcd"},
        {"one element", "a", [](int) { return 0; }, "a"},
        {"empty", "", [](int) { return 0; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> list(c.list.begin(), c.list.end());
        std::vector<int> calls;
        IListUtils::Shuffle(list, [&](int n) {
            calls.push_back(n);
            return c.pick(n);
        });
        EXPECT_EQ(std::string(list.begin(), list.end()), c.expected);
        std::vector<int> expectedCalls;
        // The argument runs from the size down to 2; no call is made for the last remaining
        // element, nor for an empty list.
        for (int n = static_cast<int>(c.list.size()); n > 1; --n)
            expectedCalls.push_back(n);
        EXPECT_EQ(calls, expectedCalls);
    }
}

TEST(IListUtils, ShuffleIndexOutsideTheListFailsBeforeThatPassWrites) {
    for (int bad : {-1, 3}) {
        std::vector<char> list{'a', 'b', 'c'};
        int pass = 0;
        // The first pass picks 0 and turns abc into cba. The second returns -1 or n itself, which
        // is 2: an index that the list has, but not below the current count, so it must fail too.
        // The 3 in the loop just selects that branch. The text stays cba because the index is
        // checked before the swap.
        EXPECT_THROW(IListUtils::Shuffle(list, [&](int n) { return ++pass == 1 ? 0 : (bad < 0 ? bad : n); }),
                     Core::ArgumentOutOfRangeException);
        EXPECT_EQ(std::string(list.begin(), list.end()), "cba");
    }
}

TEST(IListUtils, ShuffleWithAGeneratorDrawsBelowTheCurrentCount) {
    Ints list{1, 2, 3, 4, 5, 6};
    auto expected = list;
    // Two generators with the same seed give the same draws, provided that Shuffle asks for
    // Next(n) once a pass with the same n. An extra draw or another bound would make the orders
    // differ.
    Core::Random replay(7);
    IListUtils::Shuffle(expected, [&](int n) { return replay.Next(n); });
    Core::Random random(7);
    IListUtils::Shuffle(list, random);
    EXPECT_EQ(list, expected);
    auto shared = Core::New<Core::Random>(7);
    Ints again{1, 2, 3, 4, 5, 6};
    IListUtils::Shuffle(again, shared);
    EXPECT_EQ(again, expected);
    // Sorting shows that the shuffle only moved elements and neither lost nor repeated one.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (Ints{1, 2, 3, 4, 5, 6}));
}

}  // namespace

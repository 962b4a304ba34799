/*
 * Checks lookup with a default and removal by predicate, on standard maps and on the platform
 * dictionary, passed directly or by reference. RemoveAll works in two steps: a pass over the
 * entries gathers the selected keys in a list, then the listed keys are removed and the list is
 * emptied. The caller may supply that list, and what it already holds takes part in the removal.
 */
#include "tolvane/IDictionaryUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace {

using Core::String;
using Tolvane::IDictionaryUtils;
using Map = std::map<int, int>;

TEST(IDictionaryUtils, GetValueGivesTheDefaultForAMissingKey) {
    const std::unordered_map<int, String> names{{1, u"a"}};
    EXPECT_EQ(IDictionaryUtils::GetValue(names, 1), u"a");
    EXPECT_TRUE(IDictionaryUtils::GetValue(names, 2).IsNull());
    const auto counts = Core::New<Map>(Map{{1, 5}});
    EXPECT_EQ(IDictionaryUtils::GetValue(counts, 1), 5);
    // A missing key gives the value type's default: 0 here, a null string above, and a null
    // reference below.
    EXPECT_EQ(IDictionaryUtils::GetValue(counts, 2), 0);
    EXPECT_THROW(IDictionaryUtils::GetValue(Core::Ref<Map>(), 1), Core::ArgumentNullException);

    const auto lookup = Core::New<Core::Dictionary<String, Core::Ref<Core::List<int32_t>>>>();
    lookup->Set(u"a", Core::New<Core::List<int32_t>>());
    EXPECT_EQ(IDictionaryUtils::GetValue(lookup, u"a"), (*lookup)[u"a"]);
    EXPECT_EQ(IDictionaryUtils::GetValue(lookup, u"b"), nullptr);
}

TEST(IDictionaryUtils, RemoveAllOnThePlatformDictionaryKeepsTheOrderOfTheRest) {
    // The keys are out of alphabetical order on purpose, so a container that sorted them would
    // fail the checks on visited and on the remaining keys.
    Core::Dictionary<String, int32_t> dict{{u"e", 5}, {u"b", 2}, {u"c", 3}, {u"d", 4}, {u"a", 1}};
    std::vector<String> visited;
    Core::List<String> keys;
    IDictionaryUtils::RemoveAll(
        dict,
        [&](const std::pair<const String, int32_t>& entry) {
            visited.push_back(entry.first);
            return entry.second % 2 == 1;
        },
        keys);
    EXPECT_EQ(visited, (std::vector<String>{u"e", u"b", u"c", u"d", u"a"}));
    EXPECT_EQ(dict.Keys(), (std::vector<String>{u"b", u"d"}));
    EXPECT_EQ(keys.Count(), 0);
}

TEST(IDictionaryUtils, RemoveAllGathersKeysThenRemovesThemAndTheCallersOwn) {
    struct Case {
        const char* name;
        Map dict;
        std::vector<int> keyList;
        Map expected;
        std::vector<int> keyListAfter;
    };
    // The predicate selects the odd values.
    const Case cases[] = {
        {"selects", {{1, 1}, {2, 2}, {3, 3}}, {}, {{2, 2}}, {}},
        {"caller's key is removed too", {{1, 1}, {2, 2}, {4, 4}}, {4, 9}, {{2, 2}}, {}},
        {"empty dictionary leaves the key list", {}, {4}, {}, {4}},
        {"nothing selected", {{2, 2}}, {}, {{2, 2}}, {}},
    };
    const auto odd = [](const std::pair<const int, int>& entry) { return entry.second % 2 == 1; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dict = c.dict;
        auto keys = c.keyList;
        IDictionaryUtils::RemoveAll(dict, odd, keys);
        EXPECT_EQ(dict, c.expected);
        EXPECT_EQ(keys, c.keyListAfter);

        auto own = c.dict;
        // Without a key list just the predicate decides, so the result must equal a plain erase_if
        // on a copy.
        IDictionaryUtils::RemoveAll(own, odd, Core::Ref<std::vector<int>>());
        auto expectedOwn = c.dict;
        std::erase_if(expectedOwn, odd);
        EXPECT_EQ(own, expectedOwn);
    }
}

// The map is visited in key order, so 1 and 2 are gathered before the predicate throws at 3.
// Removal has not begun by then, which leaves the dictionary whole and the gathered keys in the
// caller's list.
TEST(IDictionaryUtils, RemoveAllFailingPredicateRemovesNothingAndKeepsTheGatheredKeys) {
    Map dict{{1, 1}, {2, 2}, {3, 3}};
    std::vector<int> keys;
    EXPECT_THROW(IDictionaryUtils::RemoveAll(
                     dict,
                     [](const auto& entry) {
                         if (entry.first == 3) throw Core::InvalidOperationException("predicate");
                         return true;
                     },
                     keys),
                 Core::InvalidOperationException);
    EXPECT_EQ(dict.size(), 3u);
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
}

}  // namespace

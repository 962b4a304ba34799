/*
 * Checks a dictionary that maps each key to a list of values, built on the platform dictionary.
 * Adding a value creates the key's list when needed and appends to it, and removing a value leaves
 * the key in place even when its list becomes empty. Whole-list operations of the base remain
 * available next to the per-value ones, and the run-time type reports the key and value types as
 * its arguments.
 */
#include "tolvane/MultiDictionary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IDictionary.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"
#include "tolvane/Reflect.h"

namespace {

using Core::String;
using Multi = Tolvane::MultiDictionary<String, int32_t>;

std::vector<int32_t> ValuesOf(Multi& dict, const String& key) { return dict[key]->Items(); }

TEST(MultiDictionary, ValuesStayInInsertionOrderAndKeysOutliveTheirValues) {
    Multi dict;
    dict.Add(u"k", 1);
    dict.Add(u"k", 1);
    dict.Add(u"j", 5);
    EXPECT_EQ(ValuesOf(dict, u"k"), (std::vector<int32_t>{1, 1}));
    // The list holds 1, 1 here. The first call finds 1 and adds nothing, the second adds 2 by
    // default equality, and the third drops 12 because it shares its last digit with 2.
    dict.AddUnique(u"k", 1);
    dict.AddUnique(u"k", 2, Core::Ref<Core::IEqualityComparer<int32_t>>());
    dict.AddUnique(u"k", 12, [](int32_t value, int32_t element) { return value % 10 == element % 10; });
    EXPECT_EQ(ValuesOf(dict, u"k"), (std::vector<int32_t>{1, 1, 2}));

    // Removal takes one occurrence at a time, so the second 1 stays.
    EXPECT_TRUE(dict.Remove(u"k", 1));
    EXPECT_EQ(ValuesOf(dict, u"k"), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(dict.Remove(u"k", 7));
    EXPECT_TRUE(dict.Remove(u"j", 5));
    EXPECT_TRUE(dict.ContainsKey(u"j"));
    EXPECT_EQ(dict[u"j"]->Count(), 0);
    EXPECT_FALSE(dict.Remove(u"absent", 1));
    EXPECT_FALSE(dict.ContainsKey(u"absent"));
    EXPECT_EQ(dict.Keys(), (std::vector<String>{u"k", u"j"}));
}

TEST(MultiDictionary, KeyMappedToNoListGetsANewListOnAdd) {
    Multi dict;
    // A key may hold a null list. Removing a value from it reports false, and the next Add puts a
    // new list in its place.
    dict.Set(u"k", nullptr);
    EXPECT_FALSE(dict.Remove(u"k", 1));
    dict.Add(u"k", 3);
    ASSERT_NE(dict[u"k"], nullptr);
    EXPECT_EQ(ValuesOf(dict, u"k"), (std::vector<int32_t>{3}));

    // The base dictionary's whole-list add and key removal are unchanged.
    auto own = Core::New<Core::List<int32_t>>(Core::List<int32_t>{8, 9});
    dict.Add(u"m", own);
    EXPECT_EQ(dict[u"m"], own);
    // Adding a whole list to an existing key fails, unlike adding a single value, which appends.
    EXPECT_THROW(dict.Add(u"m", own), Core::ArgumentException);
    EXPECT_TRUE(dict.Remove(u"m"));
    EXPECT_FALSE(dict.ContainsKey(u"m"));
    EXPECT_THROW(Multi(-1), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(Multi(16).Count(), 0);
}

TEST(MultiDictionary, TypeIsAGenericDictionaryOfLists) {
    const Core::Ref<Core::RefObject> dict = Core::New<Multi>();
    const Core::Type* type = dict->GetType();
    EXPECT_EQ(type, Core::TypeOf<Multi>());
    EXPECT_TRUE(Tolvane::Reflect::IsDictionary(type));
    EXPECT_FALSE(Tolvane::Reflect::IsList(type));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(type->BaseType(), (Core::TypeOf<Core::Dictionary<String, Core::Ref<Core::List<int32_t>>>>()));
    ASSERT_EQ(type->GetGenericArguments().size(), 2u);
    EXPECT_EQ(type->GetGenericArguments()[0], Core::TypeOf<String>());
    EXPECT_EQ(type->GetGenericArguments()[1], Core::TypeOf<int32_t>());
    EXPECT_EQ(type->Namespace(), u"Tolvane");
    auto view = std::dynamic_pointer_cast<Core::IDictionary>(dict);
    // The view is the same object seen through the non-generic interface, so a value added through
    // the typed pointer shows in its count.
    ASSERT_NE(view, nullptr);
    std::static_pointer_cast<Multi>(dict)->Add(u"k", 4);
    EXPECT_EQ(view->Count(), 1);
}

}  // namespace

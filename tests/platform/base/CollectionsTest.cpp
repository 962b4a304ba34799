/*
 * Covers the list, array and dictionary types through their typed interfaces and through the
 * untyped views that take boxed objects. The typed tests fix index limits, enumeration order and
 * the role of comparers. The view tests show that a view works on the same storage as its
 * collection and checks element, key and value types at run time. Many tests go on using a
 * collection after a refused call, so they also show that the refusal changed nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TypeFixtures.h"
#include "platform/base/Array.h"
#include "platform/base/Comparer.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/SortedDictionary.h"

namespace {

using Core::Object;
using Core::String;

// Collects the keys in the dictionary's own enumeration order, which is what the callers compare.
template <typename D>
std::vector<std::string> KeysOf(const D& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : dictionary)
        keys.push_back(key.ToUtf8());
    return keys;
}

TEST(CollectionsTest, ListIndexIsChecked) {
    Core::List<std::int32_t> list{1, 2, 3};
    // With three elements, 3 is the first index past the end.
    for (std::int32_t bad : {-1, 3}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(list[bad], Core::ArgumentOutOfRangeException);
        EXPECT_THROW(list.RemoveAt(bad), Core::ArgumentOutOfRangeException);
    }
    // Inserting at the count itself appends and is allowed, as the later Insert(3, 4) shows; one
    // further is refused.
    EXPECT_THROW(list.Insert(4, 0), Core::ArgumentOutOfRangeException);
    // The start is valid, but 2 + 2 runs past the three elements.
    EXPECT_THROW(list.RemoveRange(2, 2), Core::ArgumentOutOfRangeException);
    EXPECT_THROW(Core::List<std::int32_t>(-1), Core::ArgumentOutOfRangeException);
    list.Insert(3, 4);
    list.RemoveRange(0, 1);
    // The refused calls left 1, 2, 3 intact; appending 4 and dropping the first element gives 2,
    // 3, 4.
    EXPECT_EQ(list.Items(), (std::vector<std::int32_t>{2, 3, 4}));
}

TEST(CollectionsTest, ListOperations) {
    Core::List<String> list;
    for (const char16_t* s : {u"b", u"a", u"c", u"a"})
        list.Add(String(s));
    EXPECT_EQ(list.IndexOf(String(u"a")), 1);
    // Only the first match goes, turning b, a, c, a into b, c, a. Sorting then gives a, b, c, and
    // without b the reversed list is c, a.
    EXPECT_TRUE(list.Remove(String(u"a")));
    EXPECT_FALSE(list.Remove(String(u"z")));
    list.Sort();
    EXPECT_EQ(list[0], u"a");
    EXPECT_EQ(list[2], u"c");
    EXPECT_EQ(list.RemoveAll([](const String& s) { return s == u"b"; }), 1);
    list.Reverse();
    EXPECT_EQ(list[0], u"c");

    Core::List<std::int32_t> numbers{3, 1, 2};
    // Swapping the operands sorts in descending order. The subtraction is fine for small numbers
    // like these but could overflow for values far apart.
    numbers.Sort([](const std::int32_t& a, const std::int32_t& b) { return b - a; });
    EXPECT_EQ(numbers.Items(), (std::vector<std::int32_t>{3, 2, 1}));
    std::int32_t sum = 0;
    const Core::IReadOnlyList<std::int32_t>& view = numbers;
    for (std::int32_t n : view)
        sum += n;  // through the enumerator
    EXPECT_EQ(sum, 6);
}

TEST(CollectionsTest, NonGenericListViewChecksElementTypes) {
    auto list = Core::New<Core::List<std::int32_t>>();
    const Object held = list;
    auto view = held.AsRef<Core::IList>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ElementType(), Core::TypeOf<std::int32_t>());
    // Add returns the index of the new element. The list goes from 5, 7 to 6, 7 by SetItem and to
    // 1, 6, 7 by Insert, all visible through the original reference.
    EXPECT_EQ(view->Add(5), 0);
    EXPECT_EQ(view->Add(7), 1);
    view->SetItem(0, 6);
    view->Insert(0, 1);
    EXPECT_EQ(list->Items(), (std::vector<std::int32_t>{1, 6, 7}));
    EXPECT_EQ((*view)[2], Object(7));
    EXPECT_TRUE(view->Contains(6));
    // No numeric conversion takes place: an int64 6 does not match an int32 6. Searches answer a
    // wrong type or null with false, whereas Add throws.
    EXPECT_FALSE(view->Contains(std::int64_t{6}));
    EXPECT_FALSE(view->Contains(Object()));
    view->Remove(6);
    EXPECT_EQ(view->IndexOf(7), 1);
    EXPECT_THROW(view->Add(String(u"7")), Core::ArgumentException);
    // An int32 element cannot be null, so null gets its own exception, separate from the one for a
    // wrong type.
    EXPECT_THROW(view->Add(Object()), Core::ArgumentNullException);
    EXPECT_THROW(view->GetItem(9), Core::ArgumentOutOfRangeException);
    std::vector<Object> seen(view->begin(), view->end());
    EXPECT_EQ(seen, (std::vector<Object>{1, 7}));

    auto records = Core::New<Core::List<Core::Ref<Fixture::BaseRecord>>>();
    const Object item = Core::New<Fixture::ItemRecord>();
    // Reference elements may be null, both typed and as an empty Object. The list ends up as null,
    // item, null, which puts the item at index 1.
    records->Add(nullptr);
    Core::Ref<Core::IList>(records)->Add(item);
    Core::Ref<Core::IList>(records)->Add(Object());
    EXPECT_EQ(records->Count(), 3);
    EXPECT_EQ(Core::Ref<Core::IList>(records)->IndexOf(item), 1);
    EXPECT_THROW(Core::Ref<Core::IList>(records)->Add(Core::New<Fixture::NeedsArgument>(1)), Core::ArgumentException);
}

TEST(CollectionsTest, ArrayIsFixedAndIndexChecked) {
    auto array = Core::New<Core::Array<double>>(2);
    EXPECT_EQ(array->Length(), 2);
    EXPECT_EQ((*array)[1], 0.0);
    // Arrays report a bad index with a different exception from lists, and the untyped view of an
    // array keeps that difference.
    EXPECT_THROW((*array)[2], Core::IndexOutOfRangeException);
    EXPECT_THROW((*array)[-1], Core::IndexOutOfRangeException);
    EXPECT_THROW(Core::Array<double>(-1), Core::OverflowException);
    Core::Ref<Core::IList> view = array;
    EXPECT_TRUE(view->IsFixedSize());
    // Fixed size forbids adding and removing, not replacing an element.
    view->SetItem(1, 2.5);
    EXPECT_EQ((*array)[1], 2.5);
    EXPECT_THROW(view->Add(1.0), Core::NotSupportedException);
    EXPECT_THROW(view->Clear(), Core::NotSupportedException);
    EXPECT_THROW(view->RemoveAt(0), Core::NotSupportedException);
    EXPECT_THROW(view->GetItem(2), Core::IndexOutOfRangeException);
    Core::Array<bool> flags{true, false};
    flags[1] = true;
    EXPECT_TRUE(Core::Ref<Core::IList>(Core::New<Core::Array<bool>>(flags.Items()))->Contains(true));
}

TEST(CollectionsTest, DictionaryEnumeratesInInsertionOrder) {
    Core::Dictionary<String, std::int32_t> dictionary;
    for (const char16_t* key : {u"c", u"a", u"b"})
        dictionary.Add(String(key), 1);
    // A removed key gives up its place: c, a, b becomes c, b, and setting a again puts it last.
    // Setting c, which is still present, changes the value and keeps its position.
    dictionary.Remove(String(u"a"));
    dictionary.Set(String(u"a"), 2);
    dictionary.Set(String(u"c"), 3);
    EXPECT_EQ(KeysOf(dictionary), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(dictionary[String(u"c")], 3);
    EXPECT_EQ(dictionary.Values(), (std::vector<std::int32_t>{3, 1, 2}));

    std::int32_t value = -1;
    // A miss leaves the output argument as it was, hence the -1.
    EXPECT_FALSE(dictionary.TryGetValue(String(u"zz"), value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(dictionary.TryGetValue(String(u"a"), value));
    EXPECT_EQ(value, 2);
    EXPECT_THROW(dictionary.Add(String(u"b"), 9), Core::ArgumentException);
    EXPECT_THROW(dictionary[String(u"zz")], Core::KeyNotFoundException);
    EXPECT_THROW(dictionary.Add(String(), 1), Core::ArgumentNullException);
    // Even a mere lookup refuses a null key instead of answering false.
    EXPECT_THROW(dictionary.ContainsKey(String()), Core::ArgumentNullException);
    EXPECT_FALSE(dictionary.TryAdd(String(u"b"), 9));
    // Only b still holds 1, so neither the refused Add nor TryAdd overwrote it with 9.
    EXPECT_TRUE(dictionary.ContainsValue(1));
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0);
}

// Compares texts by their length only.
class ByLength final : public Core::RefObject, public Core::IEqualityComparer<String>, public Core::IComparer<String> {
public:
    bool Equals(const String& a, const String& b) const override { return a.Length() == b.Length(); }
    // Must agree with Equals: texts that count as equal need the same hash, or a hashed lookup
    // would miss them.
    std::size_t GetHashCode(const String& s) const override { return static_cast<std::size_t>(s.Length()); }
    std::int32_t Compare(const String& a, const String& b) const override { return a.Length() - b.Length(); }
};

TEST(CollectionsTest, ComparersDecideKeys) {
    auto byLength = Core::New<ByLength>();
    Core::Dictionary<String, std::int32_t> hashed(byLength);
    hashed.Add(String(u"ab"), 1);
    // "xy" has the length of the stored "ab", so it counts as the same key.
    EXPECT_TRUE(hashed.ContainsKey(String(u"xy")));
    EXPECT_THROW(hashed.Add(String(u"cd"), 2), Core::ArgumentException);

    Core::SortedDictionary<String, std::int32_t> sorted(byLength);
    // "dd" matches "bb" under this comparer, so Set updates that entry and the first key text
    // stays.
    for (const char16_t* key : {u"ccc", u"a", u"bb", u"dd"})
        sorted.Set(String(key), 0);
    EXPECT_EQ(KeysOf(sorted), (std::vector<std::string>{"a", "bb", "ccc"}));

    Core::SortedDictionary<String, std::int32_t> ordinal;
    for (const char16_t* key : {u"b", u"B", u"a"})
        ordinal.Add(String(key), 0);
    // The default order goes by code unit, so B (0x42) precedes a (0x61) and b (0x62).
    EXPECT_EQ(KeysOf(ordinal), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_THROW(ordinal.Add(String(u"a"), 1), Core::ArgumentException);
    EXPECT_THROW(ordinal[String(u"z")], Core::KeyNotFoundException);
}

TEST(CollectionsTest, DefaultEqualityAndOrder) {
    auto record = Core::New<Fixture::BaseRecord>();
    // Unlike with the == operator, NaN equals itself here; otherwise a NaN key could never be
    // found again.
    EXPECT_TRUE(Core::EqualityComparer<double>::Default()->Equals(std::nan(""), std::nan("")));
    // The two zeros compare equal but differ in their bits, so hashing the raw bits would break
    // the agreement with equality.
    EXPECT_EQ(Core::EqualityComparer<double>::Default()->GetHashCode(0.0),
              Core::EqualityComparer<double>::Default()->GetHashCode(-0.0));
    EXPECT_FALSE(Core::EqualityComparer<Core::Ref<Fixture::BaseRecord>>::Default()->Equals(
        record, Core::New<Fixture::BaseRecord>()));
    EXPECT_LT(Core::Comparer<String>::Default()->Compare(String(), String(u"")), 0);
    EXPECT_LT(Core::Comparer<Fixture::Color>::Default()->Compare(Fixture::Color::Red, Fixture::Color::Blue), 0);
    // NaN sorts below every number and level with itself, which gives doubles the consistent order
    // that sorting needs.
    EXPECT_LT(Core::Comparer<double>::Default()->Compare(std::nan(""), -1e300), 0);
    EXPECT_EQ(Core::Comparer<double>::Default()->Compare(std::nan(""), std::nan("")), 0);
}

TEST(CollectionsTest, NonGenericDictionaryView) {
    auto dictionary = Core::New<Core::Dictionary<std::int32_t, String>>();
    auto sorted = Core::New<Core::SortedDictionary<std::int32_t, String>>();
    for (Core::Ref<Core::IDictionary> view :
         {Core::Ref<Core::IDictionary>(dictionary), Core::Ref<Core::IDictionary>(sorted)}) {
        SCOPED_TRACE(Object(view).GetType()->FullName().ToUtf8());
        EXPECT_EQ(view->KeyType(), Core::TypeOf<std::int32_t>());
        EXPECT_EQ(view->ValueType(), Core::TypeOf<String>());
        view->Add(2, String(u"two"));
        view->SetItem(1, String(u"one"));
        // Replaces "one" with a null string; the key stays, so the count is still 2.
        view->SetItem(1, Object());
        EXPECT_EQ(view->Count(), 2);
        EXPECT_EQ(view->GetItem(2), Object(String(u"two")));
        EXPECT_TRUE(view->GetItem(1).IsNull());
        // A missing key, a key of the wrong type and a stored null all read as null, so Contains
        // is needed to tell whether a key exists.
        EXPECT_TRUE(view->GetItem(3).IsNull());
        EXPECT_TRUE(view->GetItem(String(u"2")).IsNull());
        EXPECT_FALSE(view->Contains(std::int64_t{2}));
        EXPECT_THROW(view->Add(2, String(u"again")), Core::ArgumentException);
        EXPECT_THROW(view->Add(String(u"3"), String(u"x")), Core::ArgumentException);
        // The key type fits, but an int32 is no String, and the value is checked too.
        EXPECT_THROW(view->SetItem(3, 3), Core::ArgumentException);
        EXPECT_THROW(view->GetItem(Object()), Core::ArgumentNullException);
        view->Remove(2);
        const auto entries = view->Entries();
        // With 2 removed only key 1 remains, so the refused writes for key 3 left no entry behind.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Key, Object(1));
    }
}

}  // namespace

// Tolvane::MultiDictionary<TKey,TValue>: a dictionary from a key to the list of its values.
//
// It is the platform dictionary from TKey to a growable list of TValue, with every operation of that
// dictionary (indexer, TryGetValue, ContainsKey, Set, the whole-list Add, Remove(key), Clear, Count,
// enumeration of key-list pairs) and three of its own that work on single values. Each key's list holds
// its values in the order they were added; a key whose list has become empty stays.
//
//     Tolvane::MultiDictionary<int32_t, Core::String> byLevel;
//     byLevel.Add(3, u"slime");
//     byLevel.Add(3, u"bat");     // 3 -> [slime, bat]
//     byLevel.Remove(3, u"bat");  // true; 3 -> [slime]
#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/Comparers.h"
#include "tolvane/IListUtils.h"

namespace Tolvane {

template <typename TKey, typename TValue>
class MultiDictionary : public Core::Dictionary<TKey, Core::Ref<Core::List<TValue>>> {
    TOLVANE_CLASS(MultiDictionary)

public:
    // The dictionary this one is.
    using Base = Core::Dictionary<TKey, Core::Ref<Core::List<TValue>>>;
    // The list of one key's values.
    using ValueList = Core::List<TValue>;

    // An empty dictionary with the default key equality.
    MultiDictionary() { Core::TypeOf<MultiDictionary>(); }
    // An empty dictionary expecting about `capacity` keys; ArgumentOutOfRangeException when negative.
    explicit MultiDictionary(std::int32_t capacity) : MultiDictionary() {
        if (capacity < 0) throw Core::ArgumentOutOfRangeException(u"capacity");
    }

    using Base::Add;
    using Base::Remove;

    // Appends `value` to the list of `key`, first storing a new empty list for a key that is absent or
    // mapped to no list.
    void Add(const TKey& key, TValue value) { ListOf(key).Add(std::move(value)); }

    // Appends `value` to the list of `key` (made as Add makes it) unless the comparer finds it there:
    // a function (value, element), or an equality comparer (null or left out: the default equality).
    template <EqualityArg<TValue> C = DefaultEquality>
    void AddUnique(const TKey& key, const TValue& value, const C& comparer = {}) {
        IListUtils::AddUnique(ListOf(key), value, comparer);
    }

    // Removes the first element equal to `value` (default equality) from the list of `key`; false when
    // there is none or the key has no list. The key stays, also with an empty list.
    bool Remove(const TKey& key, const TValue& value) {
        Core::Ref<ValueList> list;
        if (!this->TryGetValue(key, list) || list == nullptr) return false;
        return list->Remove(value);
    }

private:
    ValueList& ListOf(const TKey& key) {
        Core::Ref<ValueList> list;
        if (!this->TryGetValue(key, list) || list == nullptr) {
            list = Core::New<ValueList>();
            this->Set(key, list);
        }
        return *list;
    }
};

template <typename TKey, typename TValue>
void MultiDictionary<TKey, TValue>::Describe(Core::TypeBuilder<MultiDictionary<TKey, TValue>>& t) {
    t.Namespace("Tolvane").template Generic<TKey, TValue>("MultiDictionary").template Base<Base>();
}

}  // namespace Tolvane

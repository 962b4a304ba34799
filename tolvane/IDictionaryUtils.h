// Tolvane::IDictionaryUtils: a lookup that tolerates a missing key, and removal of every entry that a
// predicate selects.
//
// They work on Core::Dictionary<K,V>, Core::SortedDictionary<K,V> and the standard maps alike, taken
// directly or through a handle (a null handle fails with ArgumentNullException("dict")).
//
//     std::unordered_map<int, Core::String> names{{1, u"a"}};
//     Tolvane::IDictionaryUtils::GetValue(names, 2);  // the null string
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/base/Ref.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

namespace Detail {

// The key of a key-value pair, whichever way the dictionary spells it.
template <typename P>
constexpr const auto& PairKey(const P& pair) {
    if constexpr (requires { pair.first; }) {
        return pair.first;
    } else if constexpr (requires { pair.Key(); }) {
        return pair.Key();
    } else {
        return pair.Key;
    }
}

}  // namespace Detail

// A read-only dictionary argument: the dictionary, or a handle to one.
template <typename A>
concept ReadOnlyDictionaryArg = ReadOnlyDictionaryLike<Detail::Target<A>>;

// A dictionary argument: the dictionary, or a handle to one.
template <typename A>
concept DictionaryArg = DictionaryLike<Detail::Target<A>>;

// A key list argument: a list, or a handle to one (whose null stands for no list).
template <typename A>
concept KeyListArg = ListLike<Detail::Target<A>>;

class IDictionaryUtils {
public:
    IDictionaryUtils() = delete;

    // The value stored under `key`, or the default value of the value type (null, 0) when it is absent.
    template <ReadOnlyDictionaryArg D>
    static DictionaryValue<Detail::Target<D>> GetValue(const D& dict, const DictionaryKey<Detail::Target<D>>& key) {
        const auto& d = Detail::Deref(dict, u"dict");
        DictionaryValue<Detail::Target<D>> value{};
        if constexpr (requires { d.TryGetValue(key, value); }) {
            d.TryGetValue(key, value);
        } else {
            if (auto it = d.find(key); it != d.end()) value = it->second;
        }
        return value;
    }

    // Removes every entry whose key-value pair satisfies `predicate`: the keys are gathered first in the
    // dictionary's order, then removed, through a new key list sized to the dictionary's count.
    template <DictionaryArg D, typename P>
    static void RemoveAll(D&& dict, const P& predicate) {
        auto& d = Detail::Deref(dict, u"dict");
        if (Detail::CountOf(d) < 1) return;
        using Key = DictionaryKey<Detail::Target<D>>;
        Detail::GrowableList<Key> keys(Detail::CountOf(d));
        RemoveAll(d, predicate, keys);
    }

    // RemoveAll through the caller's reusable key list: it is not cleared first, so keys already in it
    // are removed as well, and it comes back empty. An empty dictionary returns at once and leaves the
    // list untouched; a null handle stands for no list.
    template <DictionaryArg D, typename P, KeyListArg K>
    static void RemoveAll(D&& dict, const P& predicate, K&& tempKeyList) {
        auto& d = Detail::Deref(dict, u"dict");
        if constexpr (NullableHandle<K>) {
            if (tempKeyList == nullptr) return RemoveAll(d, predicate);
        }
        if (Detail::CountOf(d) < 1) return;
        auto& keys = Detail::Deref(tempKeyList, u"tempKeyList");
        for (const auto& pair : d) {
            Detail::RequireFunction(predicate, u"predicate");
            if (predicate(pair)) Detail::Append(keys, Detail::PairKey(pair));
        }
        for (std::int32_t i = 0; i < Detail::CountOf(keys); ++i)
            Detail::RemoveKey(d, keys[i]);
        Detail::ClearList(keys);
    }
};

}  // namespace Tolvane

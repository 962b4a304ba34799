// Core::SortedDictionary<K,V>: a dictionary ordered by key, with the IDictionary view.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/DictionaryView.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

// A dictionary from K to V that enumerates in key order.
template <typename K, typename V>
class SortedDictionary : public RefObject, public Detail::DictionaryView<SortedDictionary<K, V>, K, V> {
    TOLVANE_CLASS(SortedDictionary)
    static_assert(!std::is_base_of_v<RefObject, K> && !std::is_base_of_v<RefObject, V>,
                  "hold objects of reference types as Ref<T>");

public:
    using value_type = std::pair<const K, V>;
    using Map = std::map<K, V, Detail::ComparerLess<K>>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    // An empty dictionary with the default order of K.
    SortedDictionary() : SortedDictionary(nullptr) {}
    // An empty dictionary ordered by `comparer` (null for the default order of K).
    explicit SortedDictionary(Ref<IComparer<K>> comparer)
        : _comparer(std::move(comparer)), _map(Detail::ComparerLess<K>{_comparer.get()}) {
        (void)_described;
    }

    // Number of entries.
    std::int32_t Count() const override { return static_cast<std::int32_t>(_map.size()); }
    // The value of `key`; KeyNotFoundException when it is missing.
    V& operator[](const K& key) { return Find(key)->second; }
    const V& operator[](const K& key) const { return const_cast<SortedDictionary*>(this)->Find(key)->second; }
    // Adds an entry; ArgumentException when the key is present.
    void Add(const K& key, V value) {
        Detail::CheckKey(key);
        if (!_map.try_emplace(key, std::move(value)).second) Detail::ThrowDuplicateKey();
    }
    // Adds the entry or replaces the value of a present key.
    void Set(const K& key, V value) {
        Detail::CheckKey(key);
        _map.insert_or_assign(key, std::move(value));
    }
    // Stores the value of `key` into `value` and returns true, or leaves `value` and returns false.
    bool TryGetValue(const K& key, V& value) const {
        Detail::CheckKey(key);
        auto it = _map.find(key);
        if (it == _map.end()) return false;
        value = it->second;
        return true;
    }
    // True when `key` is present.
    bool ContainsKey(const K& key) const {
        Detail::CheckKey(key);
        return _map.contains(key);
    }
    // Removes the entry of `key`; false when it was missing.
    bool Remove(const K& key) {
        Detail::CheckKey(key);
        return _map.erase(key) > 0;
    }
    // Removes every entry.
    void Clear() override { _map.clear(); }
    // The keys in order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _map)
            keys.push_back(entry.first);
        return keys;
    }
    // The values in key order.
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : _map)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() noexcept { return _map.begin(); }
    iterator end() noexcept { return _map.end(); }
    const_iterator begin() const noexcept { return _map.begin(); }
    const_iterator end() const noexcept { return _map.end(); }

private:
    friend class Detail::DictionaryView<SortedDictionary, K, V>;

    // The value of `key`, or null when it is missing.
    const V* ValueOf(const K& key) const {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : &it->second;
    }
    // Describes the type at start-up wherever the template is instantiated, so that it is found from
    // its element type's descriptor before the first instance is made.
    static inline const Type* const _described = TypeOf<SortedDictionary>();
    iterator Find(const K& key) {
        Detail::CheckKey(key);
        auto it = _map.find(key);
        if (it == _map.end()) Detail::ThrowKeyNotFound();
        return it;
    }

    Ref<IComparer<K>> _comparer;
    Map _map;
};

template <typename K, typename V>
void SortedDictionary<K, V>::Describe(TypeBuilder<SortedDictionary<K, V>>& t) {
    (void)_described;
    t.Namespace("Core").template Generic<K, V>("SortedDictionary").template Interface<IDictionary>();
}

}  // namespace Core

// Core::Dictionary<K,V>: a hash dictionary that enumerates in insertion order, with the IDictionary view.
//
//     auto names = Core::New<Core::Dictionary<int32_t, Core::String>>();
//     names->Add(1, u"one");                 // ArgumentException when 1 is already there
//     names->Set(2, u"two");                 // adds or replaces
//     Core::String n;
//     if (names->TryGetValue(1, n)) { ... }
//     (*names)[3];                           // KeyNotFoundException
//     for (auto& [id, name] : *names) { ... } // 1, then 2
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/DictionaryView.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

// A hash dictionary from K to V; removing an entry keeps the order of the others.
template <typename K, typename V>
class Dictionary : public RefObject, public Detail::DictionaryView<Dictionary<K, V>, K, V> {
    TOLVANE_CLASS(Dictionary)
    static_assert(!std::is_base_of_v<RefObject, K> && !std::is_base_of_v<RefObject, V>,
                  "hold objects of reference types as Ref<T>");

public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    // An empty dictionary with the default equality of K.
    Dictionary() : Dictionary(nullptr) {}
    // An empty dictionary with `comparer` (null for the default equality of K).
    explicit Dictionary(Ref<IEqualityComparer<K>> comparer)
        : _comparer(std::move(comparer)),
          _index(0, Detail::ComparerHash<K>{_comparer.get()}, Detail::ComparerEqual<K>{_comparer.get()}) {
        (void)_described;
    }
    Dictionary(std::initializer_list<value_type> entries) : Dictionary() {
        for (const auto& [k, v] : entries)
            Add(k, v);
    }

    // Number of entries.
    std::int32_t Count() const override { return static_cast<std::int32_t>(_entries.size()); }
    // The comparer given at construction, null for the default one.
    const Ref<IEqualityComparer<K>>& Comparer() const noexcept { return _comparer; }
    // The value of `key`; KeyNotFoundException when it is missing.
    V& operator[](const K& key) { return Find(key)->second; }
    const V& operator[](const K& key) const { return const_cast<Dictionary*>(this)->Find(key)->second; }
    // Adds an entry; ArgumentException when the key is present, ArgumentNullException for an absent key.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) Detail::ThrowDuplicateKey();
    }
    // Adds an entry unless the key is present; false when it was.
    bool TryAdd(const K& key, V value) {
        Detail::CheckKey(key);
        if (_index.contains(key)) return false;
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }
    // Adds the entry or replaces the value of a present key.
    void Set(const K& key, V value) {
        Detail::CheckKey(key);
        if (auto it = _index.find(key); it != _index.end()) {
            it->second->second = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
            _index.emplace(key, std::prev(_entries.end()));
        }
    }
    // Stores the value of `key` into `value` and returns true, or leaves `value` as it was and
    // returns false when the key is missing.
    bool TryGetValue(const K& key, V& value) const {
        Detail::CheckKey(key);
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        value = it->second->second;
        return true;
    }
    // True when `key` is present.
    bool ContainsKey(const K& key) const {
        Detail::CheckKey(key);
        return _index.contains(key);
    }
    // True when an entry has a value equal to `value` (default equality).
    bool ContainsValue(const V& value) const {
        for (const auto& entry : _entries) {
            if (Detail::DefaultEquals<V>(entry.second, value)) return true;
        }
        return false;
    }
    // Removes the entry of `key`; false when it was missing.
    bool Remove(const K& key) {
        Detail::CheckKey(key);
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    // Removes every entry.
    void Clear() override {
        _index.clear();
        _entries.clear();
    }
    // The keys in enumeration order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }
    // The values in enumeration order.
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() noexcept { return _entries.begin(); }
    iterator end() noexcept { return _entries.end(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }

private:
    friend class Detail::DictionaryView<Dictionary, K, V>;

    // The value of `key`, or null when it is missing.
    const V* ValueOf(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    // Describes the type at start-up wherever the template is instantiated, so that it is found from
    // its element type's descriptor before the first instance is made.
    static inline const Type* const _described = TypeOf<Dictionary>();
    iterator Find(const K& key) {
        Detail::CheckKey(key);
        auto it = _index.find(key);
        if (it == _index.end()) Detail::ThrowKeyNotFound();
        return it->second;
    }

    Ref<IEqualityComparer<K>> _comparer;
    std::list<value_type> _entries;
    std::unordered_map<K, iterator, Detail::ComparerHash<K>, Detail::ComparerEqual<K>> _index;
};

template <typename K, typename V>
void Dictionary<K, V>::Describe(TypeBuilder<Dictionary<K, V>>& t) {
    (void)_described;
    t.Namespace("Core").template Generic<K, V>("Dictionary").template Interface<IDictionary>();
}

}  // namespace Core

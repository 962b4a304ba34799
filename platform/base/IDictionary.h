// Core::IDictionary: the non-generic view of a dictionary, over Object keys and values.
//
// Every Dictionary<K,V> and SortedDictionary<K,V> is an IDictionary. A missing key reads as the absent
// value; keys and values go in as the key and value types exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

// One key and its value, as Object values.
struct DictionaryEntry {
    Object Key;
    Object Value;
};

// A dictionary of Object keys and values with known key and value types.
class IDictionary {
    TOLVANE_TYPE(IDictionary)

public:
    virtual ~IDictionary() = default;
    // Number of entries.
    virtual std::int32_t Count() const = 0;
    // The key type.
    virtual const Type* KeyType() const = 0;
    // The value type.
    virtual const Type* ValueType() const = 0;
    // Removes every entry.
    virtual void Clear() = 0;

    // The value of `key`; the absent value when the key is missing or not of the key type.
    Object GetItem(const Object& key) const { return ObjectValue(key); }
    Object operator[](const Object& key) const { return ObjectValue(key); }
    // Adds or replaces the value of `key`; ArgumentNullException for an absent key.
    void SetItem(const Object& key, const Object& value) { SetObjectValue(key, value, false); }
    // Adds an entry; ArgumentException when the key is already present.
    void Add(const Object& key, const Object& value) { SetObjectValue(key, value, true); }
    // True when `key` is present.
    bool Contains(const Object& key) const { return ContainsObjectKey(key); }
    // Removes the entry of `key`, if any.
    void Remove(const Object& key) { RemoveObjectKey(key); }
    // The entries in enumeration order.
    virtual std::vector<DictionaryEntry> Entries() const = 0;

protected:
    virtual Object ObjectValue(const Object& key) const = 0;
    virtual void SetObjectValue(const Object& key, const Object& value, bool addOnly) = 0;
    virtual bool ContainsObjectKey(const Object& key) const = 0;
    virtual void RemoveObjectKey(const Object& key) = 0;
};

}  // namespace Core

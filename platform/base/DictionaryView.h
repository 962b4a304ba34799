// Core::Detail::DictionaryView: the IDictionary view of a typed dictionary, written once for every
// dictionary class.
#pragma once

#include <vector>

#include "platform/base/DictionarySupport.h"
#include "platform/base/IDictionary.h"

namespace Core::Detail {

// Implements the Object-keyed operations of IDictionary over the typed operations of the dictionary
// class D (keys K, values V): its Add, Set, Remove, Count, begin/end, and a ValueOf(key) that points
// at the value of a key or is null when the key is missing.
template <typename D, typename K, typename V>
class DictionaryView : public IDictionary {
public:
    const Type* KeyType() const override { return TypeOf<K>(); }
    const Type* ValueType() const override { return TypeOf<V>(); }
    std::vector<DictionaryEntry> Entries() const override {
        std::vector<DictionaryEntry> all;
        all.reserve(static_cast<std::size_t>(Self().Count()));
        for (const auto& [k, v] : Self())
            all.push_back({Object(k), Object(v)});
        return all;
    }

protected:
    Object ObjectValue(const Object& key) const override {
        if (key.IsNull()) throw ArgumentNullException(u"key");
        if (!FitsElement<K>(key)) return {};
        const V* value = Self().ValueOf(key.As<K>());
        return value == nullptr ? Object() : Object(*value);
    }
    void SetObjectValue(const Object& key, const Object& value, bool addOnly) override {
        if (key.IsNull()) throw ArgumentNullException(u"key");
        K k = ElementFromObject<K>(key, u"key");
        V v = ElementFromObject<V>(value, u"value");
        if (addOnly) {
            Self().Add(k, std::move(v));
        } else {
            Self().Set(k, std::move(v));
        }
    }
    bool ContainsObjectKey(const Object& key) const override {
        if (key.IsNull()) throw ArgumentNullException(u"key");
        return FitsElement<K>(key) && Self().ValueOf(key.As<K>()) != nullptr;
    }
    void RemoveObjectKey(const Object& key) override {
        if (key.IsNull()) throw ArgumentNullException(u"key");
        if (FitsElement<K>(key)) Self().Remove(key.As<K>());
    }

private:
    const D& Self() const { return static_cast<const D&>(*this); }
    D& Self() { return static_cast<D&>(*this); }
};

}  // namespace Core::Detail

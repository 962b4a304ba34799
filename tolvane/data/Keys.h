// The key interfaces through which a record answers for its key in the keyed tables.
//
// The interfaces share their IKeyBase<K> as a virtual base, so that a record that is both IKey<K> and
// IKeyCombine<K, ...> implements one GetKey.
#pragma once

#include "platform/base/TypeBuilder.h"

namespace Tolvane::Data {

// A record that has a key of type K.
template <typename K>
class IKeyBase {
    TOLVANE_TYPE(IKeyBase)

public:
    virtual ~IKeyBase() = default;
    // The record's key.
    virtual K GetKey() = 0;
};

// A record whose key is unique in its table.
template <typename K>
class IKey : public virtual IKeyBase<K> {
    TOLVANE_TYPE(IKey)
};

// A record whose key may repeat in its table.
template <typename K>
class IKeyRepeatable : public virtual IKeyBase<K> {
    TOLVANE_TYPE(IKeyRepeatable)
};

// A record whose key is made of two or three parts: CombineKey gives the key of those parts, on any
// instance of the record type.
template <typename K, typename... Parts>
class IKeyCombine : public virtual IKeyBase<K> {
    TOLVANE_TYPE(IKeyCombine)
    static_assert(sizeof...(Parts) == 2 || sizeof...(Parts) == 3, "a combined key has two or three parts");

public:
    // The key made of `parts`, in order.
    virtual K CombineKey(Parts... parts) = 0;
};

template <typename K>
void IKeyBase<K>::Describe(Core::TypeBuilder<IKeyBase<K>>& t) {
    t.Namespace("Tolvane.Data").AsInterface().template Generic<K>("IKeyBase");
}

template <typename K>
void IKey<K>::Describe(Core::TypeBuilder<IKey<K>>& t) {
    t.Namespace("Tolvane.Data").AsInterface().template Generic<K>("IKey").template Interface<IKeyBase<K>>();
}

template <typename K>
void IKeyRepeatable<K>::Describe(Core::TypeBuilder<IKeyRepeatable<K>>& t) {
    t.Namespace("Tolvane.Data").AsInterface().template Generic<K>("IKeyRepeatable").template Interface<IKeyBase<K>>();
}

template <typename K, typename... Parts>
void IKeyCombine<K, Parts...>::Describe(Core::TypeBuilder<IKeyCombine<K, Parts...>>& t) {
    t.Namespace("Tolvane.Data")
        .AsInterface()
        .template Generic<K, Parts...>("IKeyCombine")
        .template Interface<IKeyBase<K>>();
}

}  // namespace Tolvane::Data

// Key checks and failures shared by the dictionary classes.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/IList.h"
#include "platform/base/Object.h"

namespace Core::Detail {

// ArgumentException for a key that is already present.
[[noreturn]] void ThrowDuplicateKey();
// KeyNotFoundException for a missing key.
[[noreturn]] void ThrowKeyNotFound();

// ArgumentNullException for an absent key (a null String, Ref or Object).
template <typename K>
void CheckKey(const K& key) {
    if constexpr (std::is_same_v<K, String> || std::is_same_v<K, Object>) {
        if (key.IsNull()) throw ArgumentNullException(u"key");
    } else if constexpr (IsRefType<K>::value) {
        if (key == nullptr) throw ArgumentNullException(u"key");
    }
}

}  // namespace Core::Detail

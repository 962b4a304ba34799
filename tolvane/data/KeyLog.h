// The error line of a keyed table for a record whose key cannot be added to its lookup.
#pragma once

#include <type_traits>

#include <fmt/format.h>

#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

namespace Tolvane::Data {

class KeyLog {
public:
    KeyLog() = delete;

    // Writes "<table> <key> :<error's full text>" to the engine's log as an error.
    static void KeyNotAdded(const Core::String& table, const Core::String& key, const Core::Exception& error);

    // The text of a key as the line shows it; an absent key is the empty text.
    template <typename K>
    static Core::String KeyText(const K& key) {
        if constexpr (std::is_same_v<K, Core::String>) {
            return key.IsNull() ? Core::String::Empty() : key;
        } else if constexpr (std::is_constructible_v<Core::Object, const K&>) {
            return Core::Convert::ToString(Core::Object(key));
        } else {
            return Core::String::FromUtf8(fmt::format("{}", key));
        }
    }
};

}  // namespace Tolvane::Data

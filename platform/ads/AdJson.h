// The SDK's JSON writer, for log lines.
#pragma once

#include "platform/base/Dictionary.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

namespace Ads {

// Writes values as JSON text.
class AdJson {
public:
    // A map as one JSON object, entries in the map's order; texts, booleans and numbers are written as
    // such, an absent value as null, any other value as its text form. An absent map is "null".
    static Core::String Write(const Core::Ref<Core::Dictionary<Core::String, Core::Object>>& map);
    // One value as the map writer writes it.
    static Core::String Write(const Core::Object& value);
    // A text as a JSON string value; the absent text is "null".
    static Core::String Write(const Core::String& text);
};

}  // namespace Ads

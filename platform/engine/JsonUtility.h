// Mapping JSON text onto objects by exact field name, through their run-time type descriptions.
#pragma once

#include <concepts>

#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeOf.h"

namespace Engine {

// Fills the public instance fields of described classes from a JSON object. A member whose name matches
// no field, or whose value does not fit the field's type, is skipped; a field the JSON lacks keeps its
// value. Fields of text, boolean, character, integer, floating-point, enumeration (from its integer) and
// of a class type marked with SerializableAttribute (from a nested object; null gives null) are filled.
class JsonUtility {
public:
    // A new T (its parameterless constructor) filled from json. Raises Core::ArgumentException when the
    // text is not a JSON object.
    template <std::derived_from<Core::RefObject> T>
    static Core::Ref<T> FromJson(const Core::String& json) {
        auto target = Core::New<T>();
        FromJsonOverwrite(json, Core::Object(target));
        return target;
    }
    // Fills an existing object; raises Core::ArgumentNullException for an absent target and
    // Core::ArgumentException when the text is not a JSON object.
    static void FromJsonOverwrite(const Core::String& json, const Core::Object& target);
};

}  // namespace Engine

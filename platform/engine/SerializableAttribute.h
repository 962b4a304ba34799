// The marker of classes that the JSON mapping may fill as nested objects.
#pragma once

#include "platform/base/Attribute.h"
#include "platform/base/TypeBuilder.h"

namespace Engine {

// Marks a class whose objects the JSON mapping creates for fields of that class type.
class SerializableAttribute : public Core::Attribute {
    TOLVANE_CLASS(SerializableAttribute)
};

}  // namespace Engine

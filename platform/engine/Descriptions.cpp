// Run-time type descriptions of the engine's described classes.
#include "platform/engine/ScriptableObject.h"
#include "platform/engine/SerializableAttribute.h"

namespace Engine {

void SerializableAttribute::Describe(Core::TypeBuilder<SerializableAttribute>& t) {
    t.Namespace("Engine").Base<Core::Attribute>();
}

void ScriptableObject::Describe(Core::TypeBuilder<ScriptableObject>& t) {
    t.Namespace("Engine").Field("name", &ScriptableObject::name);
}

}  // namespace Engine

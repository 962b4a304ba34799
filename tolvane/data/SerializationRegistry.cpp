#include "tolvane/data/SerializationRegistry.h"

#include "platform/base/Exceptions.h"
#include "tolvane/Reflect.h"

namespace Tolvane::Data::Detail {

namespace {

SerializeEntry Classify(const Core::Type* type) {
    SerializeEntry entry;
    entry.type = type;
    if (type->IsEnum()) {
        entry.rule = SerializeRule::Enum;
    } else if (type->IsGenericType() && Reflect::IsList(type) && Reflect::GetGenericArg0(type) != nullptr) {
        entry.rule = SerializeRule::List;
        entry.elementType = Reflect::GetGenericArg0(type);
    }
    return entry;
}

}  // namespace

SerializeRegistry& SerializeRegistry::Get() {
    static SerializeRegistry registry;
    return registry;
}

SerializeRegistry::SerializeRegistry() {
    for (BuiltinCodec& codec : BuiltinCodecs()) {
        SerializeEntry& entry = Find(codec.type);
        entry.write = std::move(codec.write);
        entry.read = std::move(codec.read);
    }
    _int32 = &Find(Core::TypeOf<std::int32_t>());
}

SerializeEntry& SerializeRegistry::Find(const Core::Type* type) {
    if (type == nullptr) throw Core::ArgumentNullException(u"type");
    auto found = _entries.find(type);
    if (found == _entries.end()) found = _entries.emplace(type, Classify(type)).first;
    return found->second;
}

}  // namespace Tolvane::Data::Detail

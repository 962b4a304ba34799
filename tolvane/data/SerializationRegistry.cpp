/*
 * Keeps one entry per type and fills it in two stages. Find classifies a type the first time it is
 * asked for, and LayoutOf lists a record type's members only when a record of it is first written
 * or read. Layout slots point straight at other entries, which works because the map never moves
 * its elements, even when it grows.
 */
#include "tolvane/data/SerializationRegistry.h"

#include "platform/base/Exceptions.h"
#include "tolvane/Reflect.h"
#include "tolvane/data/Record.h"

namespace Tolvane::Data::Detail {

namespace {

SerializeEntry Classify(const Core::Type* type) {
    SerializeEntry entry;
    entry.type = type;
    // The order decides: a generic list type that also derived from Record would be handled as a
    // list.
    if (type->IsEnum()) {
        entry.rule = SerializeRule::Enum;
    } else if (type->IsGenericType() && Reflect::IsList(type) && Reflect::GetGenericArg0(type) != nullptr) {
        entry.rule = SerializeRule::List;
        entry.elementType = Reflect::GetGenericArg0(type);
    } else if (Core::TypeOf<Record>()->IsAssignableFrom(type)) {
        entry.rule = SerializeRule::Record;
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
        // Find is called on this object, not through Get(), whose static is still being
        // initialized here.
        SerializeEntry& entry = Find(codec.type);
        entry.write = std::move(codec.write);
        entry.read = std::move(codec.read);
        entry.growableView = codec.growableView;
        entry.readElements = codec.readElements;
    }
    _int32 = &Find(Core::TypeOf<std::int32_t>());
}

SerializeEntry& SerializeRegistry::Find(const Core::Type* type) {
    if (type == nullptr) throw Core::ArgumentNullException(u"type");
    auto found = _entries.find(type);
    if (found == _entries.end()) found = _entries.emplace(type, Classify(type)).first;
    return found->second;
}

const RecordLayout& SerializeRegistry::LayoutOf(SerializeEntry& entry) {
    if (entry.layout == nullptr) {
        auto layout = std::make_unique<RecordLayout>();
        layout->fields = MemberInfoEx::GetSerializeFields(entry.type);
        const std::int32_t count = layout->fields->Count();
        layout->slots.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const MemberInfoEx* member = layout->fields->ItemAt(i).get();
            // Find only classifies the member's type and builds no layout for it, so a record type
            // with a member of its own type does not recurse here.
            layout->slots.push_back(
                {member, &Find(member->memberType), member->isList ? &Find(member->elementType) : nullptr});
        }
        // Stored only once complete, so a failure above leaves the entry without a layout and the
        // next call starts again.
        entry.layout = std::move(layout);
    }
    return *entry.layout;
}

}  // namespace Tolvane::Data::Detail

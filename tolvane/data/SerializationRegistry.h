// The process-wide state behind Serialization: one entry per type met, holding its codec and the rule
// that handles the type when it has none, so that dispatching a value costs one map lookup at most.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/Type.h"
#include "tolvane/data/Serialization.h"

namespace Tolvane::Data::Detail {

// The rule that handles a type without a codec of its own; fixed by the type.
enum class SerializeRule : std::uint8_t {
    None,
    Enum,
    List,
    Record,
};

// What Serialization knows about one type. Entries are never removed, so references to them stay valid.
struct SerializeEntry {
    const Core::Type* type = nullptr;
    Serialization::WriteFunc write;
    Serialization::ReadFunc read;
    SerializeRule rule = SerializeRule::None;
    // The element type of a list type.
    const Core::Type* elementType = nullptr;
    // The growable list over this type as element type, found the first time a list of it is read.
    const Core::Type* listOver = nullptr;
};

class SerializeRegistry {
public:
    // The registry, made with the built-in codecs on first use.
    static SerializeRegistry& Get();

    // The entry of `type`, made on its first use; ArgumentNullException for a null type.
    SerializeEntry& Find(const Core::Type* type);
    // The entry of the int32 codec, through which enumerations travel.
    SerializeEntry& Int32() noexcept { return *_int32; }

private:
    SerializeRegistry();

    std::unordered_map<const Core::Type*, SerializeEntry> _entries;
    SerializeEntry* _int32 = nullptr;
};

// WriteObject and ReadObject for a type whose entry is at hand.
void WriteValue(Core::BinaryWriter& writer, const Core::Object& obj, SerializeEntry& entry);
Core::Object ReadValue(Core::BinaryReader& reader, SerializeEntry& entry);

// One built-in codec.
struct BuiltinCodec {
    const Core::Type* type;
    Serialization::WriteFunc write;
    Serialization::ReadFunc read;
};

// The built-in codecs, in registration order.
std::vector<BuiltinCodec> BuiltinCodecs();

}  // namespace Tolvane::Data::Detail

// The process-wide state behind Serialization: one entry per type met, holding its codec and the rule
// that handles the type when it has none, so that dispatching a value costs one map lookup at most.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/IReadOnlyList.h"
#include "platform/base/Type.h"
#include "tolvane/data/MemberInfoEx.h"
#include "tolvane/data/Serialization.h"

namespace Tolvane::Data::Detail {

// The rule that handles a type without a codec of its own; fixed by the type.
enum class SerializeRule : std::uint8_t {
    None,
    Enum,
    List,
    Record,
};

struct SerializeEntry;

// Reads `count` elements into a growable list of the entry's type.
using ReadElementsFunc = void (*)(Core::BinaryReader& reader, Core::IList& list, std::int32_t count);

// One serialize member of a record type, with the entries its values are dispatched by.
struct MemberSlot {
    const MemberInfoEx* member;
    SerializeEntry* value;    // the entry of the member's type
    SerializeEntry* element;  // the entry of a list member's element type, else null
};

// The serialize members of a record type, in binary order.
struct RecordLayout {
    Core::Ref<Core::IReadOnlyList<Core::Ref<MemberInfoEx>>> fields;
    std::vector<MemberSlot> slots;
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
    // For a built-in element type: the list view of a value that is exactly that growable list (else
    // null), and, while the built-in codec is the registered one, the reading of `count` elements
    // straight into such a list.
    Core::IList* (*growableView)(const Core::Object& list) = nullptr;
    ReadElementsFunc readElements = nullptr;
    // The serialize members of a record type, built the first time a record of it is written or read.
    std::unique_ptr<RecordLayout> layout;
};

class SerializeRegistry {
public:
    // The registry, made with the built-in codecs on first use.
    static SerializeRegistry& Get();

    // The entry of `type`, made on its first use; ArgumentNullException for a null type.
    SerializeEntry& Find(const Core::Type* type);
    // The entry of the int32 codec, through which enumerations travel.
    SerializeEntry& Int32() noexcept { return *_int32; }
    // The serialize members of the record type of `entry`.
    const RecordLayout& LayoutOf(SerializeEntry& entry);

private:
    SerializeRegistry();

    std::unordered_map<const Core::Type*, SerializeEntry> _entries;
    SerializeEntry* _int32 = nullptr;
};

// WriteObject and ReadObject for a type whose entry is at hand.
void WriteValue(Core::BinaryWriter& writer, const Core::Object& obj, SerializeEntry& entry);
Core::Object ReadValue(Core::BinaryReader& reader, SerializeEntry& entry);
// A count read before that many list elements or table records, which `what` names ("list",
// "record"): FormatException for a negative count, which only damaged bytes give.
std::int32_t ReadCount(Core::BinaryReader& reader, const char* what);
// ReadList with the element type's entry at hand: the list read, `list` itself when it could be refilled.
Core::Object ReadListOf(Core::BinaryReader& reader, Core::Object list, SerializeEntry& element);
// A record value of the entry's record type: InvalidCastException for a value that is not a record or
// whose serialize members differ from those of the declared type, which could not read it back.
void WriteRecordValue(Core::BinaryWriter& writer, const Core::Object& obj, SerializeEntry& declared);
// The serialize members of `record` by the layout of `entry`.
void WriteMembers(Core::BinaryWriter& writer, const Core::Object& record, SerializeEntry& entry);
// A new record of the entry's type with its serialize members read.
Core::Object ReadMembers(Core::BinaryReader& reader, SerializeEntry& entry);

// One built-in codec.
struct BuiltinCodec {
    const Core::Type* type;
    Serialization::WriteFunc write;
    Serialization::ReadFunc read;
    Core::IList* (*growableView)(const Core::Object& list);
    ReadElementsFunc readElements;
};

// The built-in codecs, in registration order.
std::vector<BuiltinCodec> BuiltinCodecs();

}  // namespace Tolvane::Data::Detail

// Records: their serialize members one after the other, with no count, tag or length around them.
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/base/String.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/SerializationRegistry.h"

namespace Tolvane::Data {

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::IList;
using Core::Object;
using Core::Ref;
using Core::String;
using Core::Type;
using Detail::SerializeEntry;
using Detail::SerializeRegistry;

namespace {

constexpr std::int32_t MaxRecordDepth = 100;

// Counts the records being written or read on this thread, one inside the other.
class NestingGuard {
public:
    template <typename Exception>
    static NestingGuard Enter(const char16_t* message) {
        // The check comes before the count is raised: with 100 records open, the 101st throws and
        // leaves the count at 100, and the guards of the outer records bring it back to 0 as the
        // exception unwinds.
        if (_depth >= MaxRecordDepth) throw Exception(message);
        return NestingGuard();
    }
    // Enter hands its guard to the caller without a copy, so one guard raises the count once and
    // lowers it once; a copy would lower it a second time.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --_depth; }

private:
    NestingGuard() noexcept { ++_depth; }
    static thread_local inline std::int32_t _depth = 0;
};

// True when both layouts list the same members in the same order.
bool SameMembers(const Detail::RecordLayout& a, const Detail::RecordLayout& b) {
    if (a.slots.size() != b.slots.size()) return false;
    for (std::size_t i = 0; i < a.slots.size(); ++i) {
        // Members are compared by the field or property behind them, not by name, so a derived
        // type that only inherits its serialize members matches its base.
        if (a.slots[i].member->field != b.slots[i].member->field ||
            a.slots[i].member->prop != b.slots[i].member->prop) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace Detail {

void WriteMembers(BinaryWriter& writer, const Object& record, SerializeEntry& entry) {
    const auto guard = NestingGuard::Enter<Core::InvalidOperationException>(
        u"Records nest more than 100 deep; they cannot be written.");
    // Writing a value can add entries to the registry while this loop runs. The layout stays in
    // place because its entry owns it through a pointer.
    for (const MemberSlot& slot : SerializeRegistry::Get().LayoutOf(entry).slots)
        WriteValue(writer, slot.member->GetValue(record), *slot.value);
}

void WriteRecordValue(BinaryWriter& writer, const Object& obj, SerializeEntry& declared) {
    const Ref<Record> record = obj.AsRef<Record>();
    if (record == nullptr) throw Core::NullReferenceException(u"An absent record cannot be written.");
    const Type* actual = record->GetType();
    // The layouts are compared only when the types differ, so the usual case costs one pointer
    // comparison.
    if (actual != declared.type) {
        SerializeRegistry& registry = SerializeRegistry::Get();
        if (!SameMembers(registry.LayoutOf(registry.Find(actual)), registry.LayoutOf(declared))) {
            throw Core::InvalidCastException(String(u"A record of type ") + actual->FullName() +
                                             u" has other serialize members than its declared type " +
                                             declared.type->FullName() + u", as which it would be read back.");
        }
    }
    WriteMembers(writer, obj, declared);
}

Object ReadMembers(BinaryReader& reader, SerializeEntry& entry) {
    const auto guard = NestingGuard::Enter<Core::FormatException>(u"Records nest more than 100 deep.");
    const Object instance = entry.type->CreateInstance();
    // A list member whose type has a read codec of its own goes through ReadValue, and the list
    // made by the constructor is then not refilled.
    for (const MemberSlot& slot : SerializeRegistry::Get().LayoutOf(entry).slots) {
        // A list that the record already holds is refilled in place.
        const Object value = slot.member->isList && !slot.value->read
                                 ? ReadListOf(reader, slot.member->GetValue(instance), *slot.element)
                                 : ReadValue(reader, *slot.value);
        // The value is set even after a refill, because ReadListOf may return a new list, for
        // instance when the constructor left the member null.
        slot.member->SetValue(instance, value);
    }
    return instance;
}

}  // namespace Detail

// The run-time type picks the layout and is not written, so the caller must give ReadRecord a type
// with the same members. Neither method consults a codec registered for the record type itself.
void Serialization::WriteRecord(BinaryWriter& writer, const Ref<Record>& record) {
    if (record == nullptr) throw Core::NullReferenceException(u"An absent record cannot be written.");
    Detail::WriteMembers(writer, Object(record), SerializeRegistry::Get().Find(record->GetType()));
}

Ref<Record> Serialization::ReadRecord(BinaryReader& reader, const Type* type) {
    if (type == nullptr) throw Core::NullReferenceException(u"No record type was given.");
    SerializeEntry& entry = SerializeRegistry::Get().Find(type);
    if (entry.rule != Detail::SerializeRule::Record) {
        throw Core::NullReferenceException(type->FullName() + u" is not a record type.");
    }
    return Detail::ReadMembers(reader, entry).AsRef<Record>();
}

}  // namespace Tolvane::Data

/*
 * Writes and reads binary values by dispatching on the registry entry of their type. The public
 * functions look the entry up and pass it to WriteValue or ReadValue, where a registered codec
 * goes first and otherwise the entry's rule selects enumeration, list or record handling. List
 * elements go back through the same dispatch, so lists may hold records or further lists. No type
 * names are written here, so reader and writer must agree on the type and its codec.
 */
#include "tolvane/data/Serialization.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/String.h"
#include "tolvane/BinaryRWUtils.h"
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
using Detail::SerializeRule;

namespace {

// The number of an enumeration value as an int32; OverflowException outside its range.
std::int32_t EnumNumber(const Object& obj) {
    if (obj.IsNull()) throw Core::NullReferenceException(u"An absent value cannot be written as an enumeration.");
    const Core::TypeCode code = obj.GetType()->GetTypeCode();
    // Relies on the integer type codes forming one unbroken run. The test looks at the code alone,
    // so a plain integer passes as well as an enumeration value.
    if (code < Core::TypeCode::SByte || code > Core::TypeCode::UInt64) {
        throw Core::InvalidCastException(String(u"A value of type ") + obj.GetType()->FullName() +
                                         u" is not an enumeration value.");
    }
    const std::int64_t bits = obj.ToInt64Bits();
    // A UInt64 is compared unsigned because its bits may look negative: 18446744073709551615 has
    // the bits of -1, which would pass the signed range test.
    const bool fits =
        code == Core::TypeCode::UInt64
            ? static_cast<std::uint64_t>(bits) <= std::numeric_limits<std::int32_t>::max()
            : bits >= std::numeric_limits<std::int32_t>::min() && bits <= std::numeric_limits<std::int32_t>::max();
    if (!fits) throw Core::OverflowException(u"Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(bits);
}

const Serialization::WriteFunc& EnumWriter() {
    // Looked up at each call, so a codec registered later for Int32 also applies to enumerations.
    const auto& write = SerializeRegistry::Get().Int32().write;
    if (!write) throw Core::NullReferenceException(u"No writer for Int32 is registered to write enumerations with.");
    return write;
}

const Serialization::ReadFunc& EnumReader() {
    const auto& read = SerializeRegistry::Get().Int32().read;
    if (!read) throw Core::NullReferenceException(u"No reader for Int32 is registered to read enumerations with.");
    return read;
}

// A new, empty growable list over the entry's type.
Object NewListOf(SerializeEntry& element) {
    // The list type is built on first use and kept in the entry for later lists of the same
    // element type.
    if (element.listOver == nullptr) {
        static const Type* const definition = Core::TypeOf<Core::List<std::int32_t>>()->GetGenericTypeDefinition();
        element.listOver = definition->MakeGenericType({element.type});
    }
    return element.listOver->CreateInstance();
}

// The list view of a value; null for an absent value or one that is not a list.
IList* ListView(const Object& value) { return dynamic_cast<IList*>(value.GetRef().get()); }

void WriteListOf(BinaryWriter& writer, const Ref<IList>& list, SerializeEntry& element) {
    if (list == nullptr) {
        // An absent list becomes a zero and nothing more; no flag records that it was null.
        BinaryRWUtils::WriteUIntV(writer, 0);
        return;
    }
    const std::int32_t count = list->Count();
    BinaryRWUtils::WriteIntV(writer, count);
    for (std::int32_t i = 0; i < count; ++i)
        Detail::WriteValue(writer, list->GetItem(i), element);
}

}  // namespace

namespace Detail {

std::int32_t ReadCount(BinaryReader& reader, const char* what) {
    const std::int32_t count = BinaryRWUtils::ReadIntV(reader);
    // Without this check a count of -1 would pass for an empty list, since the element loop would
    // not run.
    if (count < 0) {
        throw Core::FormatException(std::string("The ") + what + " count " + std::to_string(count) + " is negative.");
    }
    return count;
}

// Refills the given list in place when it can grow and otherwise makes a new one, so callers must
// use the returned object, not the argument.
Object ReadListOf(BinaryReader& reader, Object list, SerializeEntry& element) {
    // A growable list of a built-in element type is recognised without a cast search and, while the
    // built-in codec of that type stands, filled without an Object per element.
    IList* view = element.growableView != nullptr ? element.growableView(list) : nullptr;
    bool growable = view != nullptr;
    if (!growable) view = ListView(list);
    if (view == nullptr || view->IsReadOnly() || view->IsFixedSize()) {
        list = NewListOf(element);
        growable = element.growableView != nullptr;
        view = growable ? element.growableView(list) : ListView(list);
    } else {
        // Cleared before the count is read, so a failure further on leaves the caller's list empty
        // or partly filled.
        view->Clear();
    }
    const std::int32_t count = ReadCount(reader, "list");
    // The bulk reader is used only with a growable view; any other list is filled element by
    // element.
    if (growable && element.readElements != nullptr) {
        element.readElements(reader, *view, count);
    } else {
        for (std::int32_t i = 0; i < count; ++i)
            view->Add(ReadValue(reader, element));
    }
    return list;
}

void WriteValue(BinaryWriter& writer, const Object& obj, SerializeEntry& entry) {
    // A registered writer overrides the rule, even for enumerations, lists and records. An empty
    // one falls through to the rule.
    if (entry.write) {
        entry.write(writer, obj);
        return;
    }
    SerializeRegistry& registry = SerializeRegistry::Get();
    switch (entry.rule) {
        case SerializeRule::Enum: {
            const std::int32_t number = EnumNumber(obj);
            // Enumerations are written as Int32 whatever their underlying type, so a byte-based
            // value 3 goes out as the Int32 3.
            EnumWriter()(writer, Object(number));
            return;
        }
        case SerializeRule::List:
            WriteListOf(writer, obj.AsRef<IList>(), registry.Find(entry.elementType));
            return;
        case SerializeRule::Record:
            WriteRecordValue(writer, obj, entry);
            return;
        case SerializeRule::None:
            break;
    }
    throw Core::Exception(String(u"Serialization.WriteObject(") + entry.type->Name() + u") writeFunc not found");
}

Object ReadValue(BinaryReader& reader, SerializeEntry& entry) {
    if (entry.read) return entry.read(reader);
    SerializeRegistry& registry = SerializeRegistry::Get();
    switch (entry.rule) {
        case SerializeRule::Enum:
            // Rebuilds the enumeration value from the Int32 read; otherwise the caller would
            // receive a plain number.
            return Object::EnumFromInt64(entry.type, EnumReader()(reader).ToInt64Bits());
        case SerializeRule::List:
            // The empty object makes ReadListOf start a new list, so no earlier list is reused.
            return ReadListOf(reader, Object(), registry.Find(entry.elementType));
        case SerializeRule::Record:
            return ReadMembers(reader, entry);
        case SerializeRule::None:
            break;
    }
    throw Core::Exception(String(u"Serialization.ReadObject(") + entry.type->Name() + u") readFunc not found");
}

}  // namespace Detail

void Serialization::WriteObject(BinaryWriter& writer, const Object& obj, const Type* type) {
    Detail::WriteValue(writer, obj, SerializeRegistry::Get().Find(type));
}

Object Serialization::ReadObject(BinaryReader& reader, const Type* type) {
    return Detail::ReadValue(reader, SerializeRegistry::Get().Find(type));
}

void Serialization::WriteList(BinaryWriter& writer, const Ref<IList>& list, const Type* elementType) {
    if (list == nullptr) {
        BinaryRWUtils::WriteUIntV(writer, 0);
        return;
    }
    WriteListOf(writer, list, SerializeRegistry::Get().Find(elementType));
}

void Serialization::ReadList(BinaryReader& reader, Ref<IList>& list, const Type* elementType) {
    // The reference is reassigned only after the whole read succeeds, and may then point to a
    // different list than before.
    list = Detail::ReadListOf(reader, list == nullptr ? Object() : Object(list),
                              SerializeRegistry::Get().Find(elementType))
               .AsRef<IList>();
}

void Serialization::Register(const Type* type, WriteFunc writeFunc, ReadFunc readFunc) {
    SerializeEntry& entry = SerializeRegistry::Get().Find(type);
    // Both directions are replaced together; passing an empty function removes the codec for that
    // direction and leaves the entry's rule to decide.
    entry.write = std::move(writeFunc);
    entry.read = std::move(readFunc);
    // Elements are read by the codec registered now, no longer by the built-in one.
    entry.readElements = nullptr;
}

}  // namespace Tolvane::Data

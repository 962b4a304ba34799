// Tolvane::Data::Serialization: records and values to and from a binary writer and reader.
//
// The bytes carry no tags, no lengths, no member names and no null markers: every value is written by
// its declared type and only reads back against that type. Dispatch, for a declared type:
//   1. a codec registered for exactly that type (13 built-in ones: bool 01/00; char and string in the
//      stream's text encoding, a string as the varint count of its bytes, then the bytes; uint8, int8;
//      int16, uint16, int64, uint64, float32, float64 little-endian; int32 and uint32 as varints);
//   2. an enumeration: its number as an int32, through the int32 codec (a varint with the built-in one);
//   3. a generic list type: the varint count, then each element by the list's element type;
//   4. a record type: its serialize members one after the other, nested records inline (a value of a
//      derived type only when its serialize members are those of the declared type, else it could not
//      be read back as the declared type).
// A varint is Tolvane::BinaryRWUtils' 7-bit form, so a record of an int32 300, a string "abc" and an
// int32 list [7, -1] is AC 02 | 03 61 62 63 | 02 07 FF FF FF FF 0F.
//
//     Serialization::Register<Vec2>(
//         [](Core::BinaryWriter& w, const Core::Object& o) { auto v = o.As<Vec2>(); w.Write(v.x); w.Write(v.y); },
//         [](Core::BinaryReader& r) -> Core::Object { float x = r.ReadSingle(); return Vec2{x, r.ReadSingle()}; });
//     Serialization::WriteObject(writer, Core::Object(Vec2{1, 2}), Core::TypeOf<Vec2>());
//
// Records nest at most 100 deep, so that damaged bytes of a recursive record type fail instead of
// exhausting the call stack. The registries are plain process-wide maps for one thread at a time.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "platform/base/IList.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/Type.h"
#include "platform/base/TypeOf.h"
#include "tolvane/data/Record.h"

namespace Tolvane::Data {

class Serialization {
public:
    Serialization() = delete;

    // Writes exactly the bytes of one value of the registered type.
    using WriteFunc = std::function<void(Core::BinaryWriter& writer, const Core::Object& obj)>;
    // Reads one value of the registered type.
    using ReadFunc = std::function<Core::Object(Core::BinaryReader& reader)>;

    // Writes the serialize members of `record`'s run-time type; NullReferenceException for a null record.
    static void WriteRecord(Core::BinaryWriter& writer, const Core::Ref<Record>& record);
    // A new record of `type` (made by its public parameterless constructor) with its serialize members
    // read; NullReferenceException when `type` is not a record type.
    static Core::Ref<Record> ReadRecord(Core::BinaryReader& reader, const Core::Type* type);
    template <std::derived_from<Record> T>
    static Core::Ref<T> ReadRecord(Core::BinaryReader& reader) {
        return std::static_pointer_cast<T>(ReadRecord(reader, Core::TypeOf<T>()));
    }

    // Writes one value by the dispatch rules of its declared `type`.
    static void WriteObject(Core::BinaryWriter& writer, const Core::Object& obj, const Core::Type* type);
    // Reads one value by the dispatch rules of its declared `type`.
    static Core::Object ReadObject(Core::BinaryReader& reader, const Core::Type* type);

    // The varint count (0 for a null list), then each element as `elementType`.
    static void WriteList(Core::BinaryWriter& writer, const Core::Ref<Core::IList>& list,
                          const Core::Type* elementType);
    // Reads a count and that many elements into `list`, cleared first; a null, read-only or fixed-size
    // `list` is replaced by a new growable list of `elementType`. A negative count is a FormatException.
    static void ReadList(Core::BinaryReader& reader, Core::Ref<Core::IList>& list, const Core::Type* elementType);

    // Adds or replaces the codec of `type`; an empty function leaves that direction to the later rules.
    static void Register(const Core::Type* type, WriteFunc writeFunc, ReadFunc readFunc);
    template <typename T>
    static void Register(WriteFunc writeFunc, ReadFunc readFunc) {
        Register(Core::TypeOf<T>(), std::move(writeFunc), std::move(readFunc));
    }
};

}  // namespace Tolvane::Data

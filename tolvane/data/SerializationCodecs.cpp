// The 13 built-in codecs. Each takes a value of exactly its type: Object::As raises InvalidCastException
// for another run-time type and NullReferenceException for an absent value of a value type.
#include <algorithm>
#include <cstdint>

#include "platform/base/List.h"
#include "platform/base/String.h"
#include "tolvane/BinaryRWUtils.h"
#include "tolvane/data/SerializationRegistry.h"

namespace Tolvane::Data::Detail {

namespace {

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::Object;

// Room for at most this many elements is made before they are read, so that a count read from damaged
// bytes cannot reserve more than a few kilobytes ahead of the bytes that fill them.
constexpr std::int32_t MaxListReserve = 1024;

// The list view of `list` when it is exactly a growable list of T, found without a cast search.
template <typename T>
Core::IList* GrowableView(const Object& list) {
    if (list.GetType() != Core::TypeOf<Core::List<T>>()) return nullptr;
    return static_cast<Core::List<T>*>(list.GetRef().get());
}

// Makes room in `list`, a growable list of T, for `count` elements, up to MaxListReserve.
template <typename T>
void ReserveList(Core::IList& list, std::int32_t count) {
    static_cast<Core::List<T>&>(list).Items().reserve(static_cast<std::size_t>(std::min(count, MaxListReserve)));
}

// A codec that hands the value to the writer's own overload for T and reads it back with `read`.
template <typename T, T (BinaryReader::*read)()>
BuiltinCodec Plain() {
    return {Core::TypeOf<T>(), [](BinaryWriter& writer, const Object& obj) { writer.Write(obj.As<T>()); },
            [](BinaryReader& reader) { return Object((reader.*read)()); }, &GrowableView<T>, &ReserveList<T>};
}

}  // namespace

std::vector<BuiltinCodec> BuiltinCodecs() {
    return {
        Plain<bool, &BinaryReader::ReadBoolean>(),
        Plain<char16_t, &BinaryReader::ReadChar>(),
        Plain<std::uint8_t, &BinaryReader::ReadByte>(),
        Plain<std::int8_t, &BinaryReader::ReadSByte>(),
        Plain<std::int16_t, &BinaryReader::ReadInt16>(),
        Plain<std::uint16_t, &BinaryReader::ReadUInt16>(),
        {Core::TypeOf<std::int32_t>(),
         [](BinaryWriter& writer, const Object& obj) { BinaryRWUtils::WriteIntV(writer, obj.As<std::int32_t>()); },
         [](BinaryReader& reader) { return Object(BinaryRWUtils::ReadIntV(reader)); }, &GrowableView<std::int32_t>,
         &ReserveList<std::int32_t>},
        {Core::TypeOf<std::uint32_t>(),
         [](BinaryWriter& writer, const Object& obj) { BinaryRWUtils::WriteUIntV(writer, obj.As<std::uint32_t>()); },
         [](BinaryReader& reader) { return Object(BinaryRWUtils::ReadUIntV(reader)); }, &GrowableView<std::uint32_t>,
         &ReserveList<std::uint32_t>},
        Plain<std::int64_t, &BinaryReader::ReadInt64>(),
        Plain<std::uint64_t, &BinaryReader::ReadUInt64>(),
        Plain<float, &BinaryReader::ReadSingle>(),
        Plain<double, &BinaryReader::ReadDouble>(),
        Plain<Core::String, &BinaryReader::ReadString>(),
    };
}

}  // namespace Tolvane::Data::Detail

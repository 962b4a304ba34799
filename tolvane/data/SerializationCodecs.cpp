// The 13 built-in codecs. Each takes a value of exactly its type: Object::As raises InvalidCastException
// for another run-time type and NullReferenceException for an absent value of a value type.
#include <cstdint>

#include "platform/base/String.h"
#include "tolvane/BinaryRWUtils.h"
#include "tolvane/data/SerializationRegistry.h"

namespace Tolvane::Data::Detail {

namespace {

using Core::BinaryReader;
using Core::BinaryWriter;
using Core::Object;

// A codec that hands the value to the writer's own overload for T and reads it back with `read`.
template <typename T, T (BinaryReader::*read)()>
BuiltinCodec Plain() {
    return {Core::TypeOf<T>(), [](BinaryWriter& writer, const Object& obj) { writer.Write(obj.As<T>()); },
            [](BinaryReader& reader) { return Object((reader.*read)()); }};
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
         [](BinaryReader& reader) { return Object(BinaryRWUtils::ReadIntV(reader)); }},
        {Core::TypeOf<std::uint32_t>(),
         [](BinaryWriter& writer, const Object& obj) { BinaryRWUtils::WriteUIntV(writer, obj.As<std::uint32_t>()); },
         [](BinaryReader& reader) { return Object(BinaryRWUtils::ReadUIntV(reader)); }},
        Plain<std::int64_t, &BinaryReader::ReadInt64>(),
        Plain<std::uint64_t, &BinaryReader::ReadUInt64>(),
        Plain<float, &BinaryReader::ReadSingle>(),
        Plain<double, &BinaryReader::ReadDouble>(),
        Plain<Core::String, &BinaryReader::ReadString>(),
    };
}

}  // namespace Tolvane::Data::Detail

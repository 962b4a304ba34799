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

// The codec of T: `write` and `read` typed, the list operations read elements straight into a List<T>.
template <typename T, void (*write)(BinaryWriter&, T), T (*read)(BinaryReader&)>
BuiltinCodec Codec() {
    return {Core::TypeOf<T>(), [](BinaryWriter& writer, const Object& obj) { write(writer, obj.As<T>()); },
            [](BinaryReader& reader) { return Object(read(reader)); }, &GrowableView<T>,
            [](BinaryReader& reader, Core::IList& list, std::int32_t count) {
                auto& items = static_cast<Core::List<T>&>(list).Items();
                items.reserve(items.size() + static_cast<std::size_t>(std::min(count, MaxListReserve)));
                for (std::int32_t i = 0; i < count; ++i)
                    items.push_back(read(reader));
            }};
}

// The writer's own overload for T, and the reader's operation `read`.
template <typename T>
void WriteWith(BinaryWriter& writer, T value) {
    writer.Write(value);
}
template <typename T, T (BinaryReader::*read)()>
T ReadWith(BinaryReader& reader) {
    return (reader.*read)();
}

// A codec that hands the value to the writer's own overload for T and reads it with `read`.
template <typename T, T (BinaryReader::*read)()>
BuiltinCodec Plain() {
    return Codec<T, &WriteWith<T>, &ReadWith<T, read>>();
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
        Codec<std::int32_t, &BinaryRWUtils::WriteIntV, &BinaryRWUtils::ReadIntV>(),
        Codec<std::uint32_t, &BinaryRWUtils::WriteUIntV, &BinaryRWUtils::ReadUIntV>(),
        Plain<std::int64_t, &BinaryReader::ReadInt64>(),
        Plain<std::uint64_t, &BinaryReader::ReadUInt64>(),
        Plain<float, &BinaryReader::ReadSingle>(),
        Plain<double, &BinaryReader::ReadDouble>(),
        Plain<Core::String, &BinaryReader::ReadString>(),
    };
}

}  // namespace Tolvane::Data::Detail

// The binary table operations of Table<T>: SaveBinary and LoadBinary.
//
// A binary table is the varint count of its records (Tolvane::BinaryRWUtils), then the records one after
// the other, each as Serialization writes a record of T, and nothing else: no magic number, version,
// lengths or checksum, so a file reads back only with a record type of the same serialize members.
// Chars and strings are UTF-8 without a byte-order mark. Both operations leave the stream open and use
// exactly the table's bytes, so tables can follow each other in one stream. With the members (int32,
// string, int32 list), the records (1, "abc", []) and (300, "é", [7, -1]) are the 19 bytes
//
//     02 | 01 03 61 62 63 00 | AC 02 02 C3 A9 02 07 FF FF FF FF 0F
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Encoding.h"
#include "platform/base/IList.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/Type.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Table.h"

namespace Tolvane::Data {

namespace Detail {

// Writes the count of `records`, then each as a record of `recordType`; the stream is flushed and left
// open, also after a failure.
void SaveRecords(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                 const Core::IList& records, const Core::Type* recordType);
// Reads a count and then records of `recordType`, handing each to `add` as soon as it is complete. A
// negative count is a FormatException. The stream is left open after the last byte consumed.
void LoadRecords(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                 const Core::Type* recordType, const std::function<void(const Core::Ref<Record>&)>& add);

}  // namespace Detail

// Clears the table, reads the records and runs OnLoaded. After a failure the records read before it
// stay and OnLoaded does not run.
template <typename T>
void Table<T>::LoadBinary(const Core::Ref<Core::Stream>& stream) {
    Clear();
    Detail::LoadRecords(stream, utf8, _recordType, [this](const Core::Ref<Record>& record) {
        // Records are made from the descriptor of T, so each is a T.
        _data->Add(std::static_pointer_cast<T>(record));
    });
    OnLoaded();
}

// Writes the count and the records; the table does not change.
template <typename T>
void Table<T>::SaveBinary(const Core::Ref<Core::Stream>& stream) {
    Detail::SaveRecords(stream, utf8, *_data, _recordType);
}

}  // namespace Tolvane::Data

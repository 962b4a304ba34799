/*
 * Frames a table's records with a leading count. Saving checks each record against the declared
 * type through WriteRecordValue, while loading needs no such check and goes straight to
 * ReadMembers.
 */
#include "tolvane/data/TableBinary.h"

#include <cstdint>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "tolvane/BinaryRWUtils.h"
#include "tolvane/data/SerializationRegistry.h"

namespace Tolvane::Data::Detail {

void SaveRecords(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                 const Core::IList& records, const Core::Type* recordType) {
    Core::BinaryWriter writer(stream, encoding, true);
    SerializeEntry& declared = SerializeRegistry::Get().Find(recordType);
    const std::int32_t count = records.Count();
    // The count goes out first, so a record that fails later leaves a stream announcing more
    // records than it holds.
    BinaryRWUtils::WriteIntV(writer, count);
    for (std::int32_t i = 0; i < count; ++i)
        WriteRecordValue(writer, records.GetItem(i), declared);
}

void LoadRecords(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                 const Core::Type* recordType, const std::function<void(const Core::Ref<Record>&)>& add) {
    Core::BinaryReader reader(stream, encoding, true);
    SerializeEntry& entry = SerializeRegistry::Get().Find(recordType);
    const std::int32_t count = ReadCount(reader, "record");
    // Nothing is reserved from the count, so a huge number in damaged bytes takes no memory ahead
    // of the records.
    for (std::int32_t i = 0; i < count; ++i) {
        // The entry is of a record type, so every instance made from it is a Record.
        add(std::static_pointer_cast<Record>(ReadMembers(reader, entry).GetRef()));
    }
}

}  // namespace Tolvane::Data::Detail

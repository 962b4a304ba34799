// Tolvane::Data::CsvTableLoader: the reading of a CSV table stream into records, shared by every Table<T>.
#pragma once

#include <functional>

#include "platform/base/Encoding.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/Type.h"

namespace Tolvane::Data {

class CsvTableLoader {
public:
    CsvTableLoader() = delete;

    // Reads the CSV table in `stream`, decoded with `encoding` (a byte-order mark decides otherwise),
    // making one record of `recordType` per data row and handing it to `append`; closes the stream. True
    // when every row was read, false when the stream ended inside the header block. A failure passes on
    // after the stream is closed. ArgumentNullException or ArgumentException for an absent or unreadable
    // stream, which is then not closed.
    static bool Load(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                     const Core::Type* recordType, const std::function<void(const Core::Object&)>& append);
};

}  // namespace Tolvane::Data

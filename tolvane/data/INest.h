// Tolvane::Data::INest: a record type that owns nested tables, for the game code.
#pragma once

#include "platform/base/IReadOnlyList.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/TableFwd.h"

namespace Tolvane::Data {

class INest {
    TOLVANE_TYPE(INest)

public:
    virtual ~INest() = default;
    // The path of the nested tables.
    virtual Core::String GetNestPath() = 0;
    // The nested tables.
    virtual Core::Ref<Core::IReadOnlyList<Core::Ref<Table<>>>> GetNestTables() = 0;
};

}  // namespace Tolvane::Data

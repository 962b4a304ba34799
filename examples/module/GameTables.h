// The game's own records and tables: items by id, and the drops of each item (several per item).
#pragma once

#include <cstdint>

#include "platform/base/List.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/TableDict.h"
#include "tolvane/data/TableDictRepeatable.h"

namespace Game {

// One item: its id, name, price and the ids of the items it may drop; all four travel in the binary form.
class ItemRecord : public Tolvane::Data::Record, public Tolvane::Data::IKey<std::int32_t> {
    TOLVANE_CLASS(ItemRecord)

public:
    std::int32_t id = 0;
    Core::String name;
    std::int32_t price = 0;
    Core::Ref<Core::List<std::int32_t>> drops = Core::New<Core::List<std::int32_t>>();
    std::int32_t GetKey() override { return id; }
};

// The items by id.
class ItemTable : public Tolvane::Data::TableDict<ItemRecord, std::int32_t> {};

// One drop of an item: which item drops how many of which.
class DropRecord : public Tolvane::Data::Record, public Tolvane::Data::IKeyRepeatable<std::int32_t> {
    TOLVANE_CLASS(DropRecord)

public:
    std::int32_t item = 0;
    std::int32_t drop = 0;
    std::int32_t count = 0;
    std::int32_t GetKey() override { return item; }
};

// The drops by the item that drops them.
class DropTable : public Tolvane::Data::TableDictRepeatable<DropRecord, std::int32_t> {};

}  // namespace Game

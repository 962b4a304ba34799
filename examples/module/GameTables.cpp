#include "examples/module/GameTables.h"

namespace Game {

void ItemRecord::Describe(Core::TypeBuilder<ItemRecord>& t) {
    t.Namespace("Game")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &ItemRecord::id)
        .Field("name", &ItemRecord::name)
        .Field("price", &ItemRecord::price)
        .Field("drops", &ItemRecord::drops);
}

void DropRecord::Describe(Core::TypeBuilder<DropRecord>& t) {
    t.Namespace("Game")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKeyRepeatable<std::int32_t>>()
        .Field("item", &DropRecord::item)
        .Field("drop", &DropRecord::drop)
        .Field("count", &DropRecord::count);
}

}  // namespace Game

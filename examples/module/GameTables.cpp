/*
 * Gives the runtime type descriptions of the two game records: namespace, base, key interface and
 * named fields. ItemRecord declares a single-record key, DropRecord a repeatable one, matching the
 * kind of table that holds each.
 */
#include "examples/module/GameTables.h"

#include "tolvane/data/Markers.h"

namespace Game {

void ItemRecord::Describe(Core::TypeBuilder<ItemRecord>& t) {
    t.Namespace("Game")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &ItemRecord::id, Tolvane::Data::SerializeFieldAttribute())
        .Field("name", &ItemRecord::name, Tolvane::Data::SerializeFieldAttribute())
        .Field("price", &ItemRecord::price, Tolvane::Data::SerializeFieldAttribute())
        .Field("drops", &ItemRecord::drops, Tolvane::Data::SerializeFieldAttribute());
}

// Several drops may share one item, hence the repeatable key. These fields carry no
// SerializeFieldAttribute, unlike those of ItemRecord.
void DropRecord::Describe(Core::TypeBuilder<DropRecord>& t) {
    t.Namespace("Game")
        .Base<Tolvane::Data::Record>()
        .Interface<Tolvane::Data::IKeyRepeatable<std::int32_t>>()
        .Field("item", &DropRecord::item)
        .Field("drop", &DropRecord::drop)
        .Field("count", &DropRecord::count);
}

}  // namespace Game

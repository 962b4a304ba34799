// Tolvane::Data::Record: the base class of every row type of a data table.
//
// A record type derives from Record, describes its data members (fields and properties of any access)
// and has a public parameterless constructor, through which the tables make one record per row:
//
//     class ItemRecord : public Tolvane::Data::Record, public Tolvane::Data::IKey<int32_t> {
//         TOLVANE_CLASS(ItemRecord)
//     public:
//         int32_t id = 0;
//         Core::Ref<Core::List<int32_t>> drops;
//         int32_t GetKey() override { return id; }
//     };
//     void ItemRecord::Describe(Core::TypeBuilder<ItemRecord>& t) {
//         t.Namespace("Game").Base<Tolvane::Data::Record>().Interface<Tolvane::Data::IKey<int32_t>>()
//          .Field("id", &ItemRecord::id, Tolvane::Data::SerializeFieldAttribute())
//          .Field("drops", &ItemRecord::drops, Tolvane::Data::SerializeFieldAttribute());
//     }
//
// Records compare and hash by identity; the tables never copy them.
#pragma once

#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"

namespace Tolvane::Data {

class Record : public Core::RefObject {
    TOLVANE_CLASS(Record)

public:
    // Starts a comment row in the define-field column; dropped from the front of a column name.
    static constexpr char16_t PrefixComment = u'#';
    // Marks a localised column; dropped from the front of a column name.
    static constexpr char16_t PrefixL10n = u'@';

protected:
    Record() = default;
};

}  // namespace Tolvane::Data

#include "tests/tolvane/data/RecordFixtures.h"

namespace DataFixtures {

using Tolvane::Data::SerializeFieldAttribute;

void ItemRecord::Describe(Core::TypeBuilder<ItemRecord>& t) {
    t.Namespace("Game")
        .Base<Record>()
        .Interface<Tolvane::Data::IKey<std::int32_t>>()
        .Field("id", &ItemRecord::id, SerializeFieldAttribute())
        .Field("name", &ItemRecord::name, SerializeFieldAttribute())
        .Field("price", &ItemRecord::price)
        .Field("drops", &ItemRecord::drops, SerializeFieldAttribute())
        .Field("tmpl", &ItemRecord::tmpl);
}

void WalkBase::Describe(Core::TypeBuilder<WalkBase>& t) {
    t.Namespace("Game")
        .Base<Record>()
        .Field("basePublic", &WalkBase::basePublic)
        .Field("_baseHp", &WalkBase::_baseHp, Core::Access::Protected)
        .Field("_basePrivate", &WalkBase::_basePrivate, Core::Access::Private);
}

void WalkRecord::Describe(Core::TypeBuilder<WalkRecord>& t) {
    t.Namespace("Game")
        .Base<WalkBase>()
        .Field("id", &WalkRecord::id)
        .Property("Id", &WalkRecord::Id)
        .Property("Level", &WalkRecord::Level, &WalkRecord::SetLevel)
        .Field("_idList", &WalkRecord::_idList, Core::Access::Private)
        .Field("_hpMax", &WalkRecord::_hpMax, Core::Access::Private)
        .Field("_hp", &WalkRecord::_hp, Core::Access::Private)
        .Field("__hp", &WalkRecord::__hp, Core::Access::Private)
        .Field("_id", &WalkRecord::_id, Core::Access::Private)
        .Field("_level", &WalkRecord::_level, Core::Access::Private);
}

void ListRecord::Describe(Core::TypeBuilder<ListRecord>& t) {
    t.Namespace("Game")
        .Base<Record>()
        .Field("drops", &ListRecord::drops)
        .Field("readOnly", &ListRecord::readOnly)
        .Field("array", &ListRecord::array)
        .Field("code", &ListRecord::code, SerializeFieldAttribute(Core::TypeOf<std::int32_t>()))
        .Field("codes", &ListRecord::codes, SerializeFieldAttribute(Core::TypeOf<std::int32_t>()));
}

void SerializeBase::Describe(Core::TypeBuilder<SerializeBase>& t) {
    t.Namespace("Game")
        .Base<Record>()
        .Field("baseField", &SerializeBase::baseField, SerializeFieldAttribute())
        .Property("BaseProp", &SerializeBase::BaseProp, &SerializeBase::SetBaseProp, SerializeFieldAttribute())
        .Field("_basePrivate", &SerializeBase::_basePrivate, Core::Access::Private, SerializeFieldAttribute());
}

void SerializeRecord::Describe(Core::TypeBuilder<SerializeRecord>& t) {
    t.Namespace("Game")
        .Base<SerializeBase>()
        .Interface<Tolvane::Data::INest>()
        .Field("first", &SerializeRecord::first, SerializeFieldAttribute())
        .Field("plain", &SerializeRecord::plain)
        .Property("Prop", &SerializeRecord::Prop, &SerializeRecord::SetProp, SerializeFieldAttribute())
        .Field("shared", &SerializeRecord::shared, SerializeFieldAttribute())
        .Field("_last", &SerializeRecord::_last, Core::Access::Private, SerializeFieldAttribute());
}

}  // namespace DataFixtures

/*
 * Supplies the descriptions of the fixture classes, each passing its namespace, base, interfaces,
 * markers and members to a builder. The tests compare member names in sequence, so the order of
 * the Field and Property calls is part of the expected results. Marker tags differ from one place
 * to the next, which lets a test tell where a marker was found.
 */
#include "TypeFixtures.h"

namespace Fixture {

void MarkAttribute::Describe(Core::TypeBuilder<MarkAttribute>& t) { t.Namespace("Fixture").Base<Core::Attribute>(); }

void SpecialMarkAttribute::Describe(Core::TypeBuilder<SpecialMarkAttribute>& t) {
    t.Namespace("Fixture").Base<MarkAttribute>();
}

void OtherAttribute::Describe(Core::TypeBuilder<OtherAttribute>& t) { t.Namespace("Fixture").Base<Core::Attribute>(); }

void IKeyed::Describe(Core::TypeBuilder<IKeyed>& t) {
    t.Namespace("Fixture").AsInterface().Property("Key", &IKeyed::Key);
}

// No base is named here, yet the tests expect a value type whose base is the root object type.
void Point::Describe(Core::TypeBuilder<Point>& t) {
    t.Namespace("Fixture").Field("x", &Point::x).Field("y", &Point::y);
}

// Private members can be named because Describe belongs to the class. The names shared, _secret
// and Title return in ItemRecord, to exercise hiding and overriding.
void BaseRecord::Describe(Core::TypeBuilder<BaseRecord>& t) {
    t.Namespace("Fixture")
        .Marker(MarkAttribute(1))
        .Field("id", &BaseRecord::id, MarkAttribute(10))
        .Field("baseCount", &BaseRecord::baseCount)
        .Field("label", &BaseRecord::label, Core::Access::Protected)
        .Field("shared", &BaseRecord::shared, Core::Access::Internal)
        .Field("_secret", &BaseRecord::_secret, Core::Access::Private)
        .Field("_title", &BaseRecord::_title, Core::Access::Private)
        .Property("Title", &BaseRecord::Title, &BaseRecord::SetTitle, SpecialMarkAttribute(20))
        .Property("Version", &BaseRecord::Version);
}

// Title carries only OtherAttribute here, so a MarkAttribute on it can come only from the base
// property. Recalculate is registered by name and kind, with no function behind it.
void ItemRecord::Describe(Core::TypeBuilder<ItemRecord>& t) {
    t.Namespace("Fixture")
        .Base<BaseRecord>()
        .Interface<IKeyed>()
        .Marker(OtherAttribute())
        .Field("name", &ItemRecord::name, MarkAttribute(11))
        .Field("weight", &ItemRecord::weight)
        .Field("enabled", &ItemRecord::enabled)
        .Field("color", &ItemRecord::color)
        .Field("drops", &ItemRecord::drops)
        .Field("extra", &ItemRecord::extra)
        .Field("at", &ItemRecord::at)
        .Field("category", &ItemRecord::category)
        .Field("_stock", &ItemRecord::_stock, Core::Access::Protected)
        .Field("shared", &ItemRecord::shared, Core::Access::Protected)
        .Field("_hp", &ItemRecord::_hp, Core::Access::Private)
        .Field("_secret", &ItemRecord::_secret, Core::Access::Private)
        .Property("Key", &ItemRecord::Key)
        .Property("Title", &ItemRecord::Title, &ItemRecord::SetTitle, OtherAttribute())
        .Property("Level", &ItemRecord::Level)
        .Member("Recalculate", Core::MemberKind::Method, false);
}

// Repeating Level with another type makes a lookup by name ambiguous unless it is limited to
// declared members.
void ReshapedRecord::Describe(Core::TypeBuilder<ReshapedRecord>& t) {
    t.Namespace("Fixture").Base<ItemRecord>().Property("Level", &ReshapedRecord::Level);
}

void NeedsArgument::Describe(Core::TypeBuilder<NeedsArgument>& t) {
    t.Namespace("Fixture").Field("value", &NeedsArgument::value);
}

void IdList::Describe(Core::TypeBuilder<IdList>& t) { t.Namespace("Fixture").Base<Core::List<std::int32_t>>(); }

}  // namespace Fixture

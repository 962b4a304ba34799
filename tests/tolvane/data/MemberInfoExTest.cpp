#include "tolvane/data/MemberInfoEx.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Exceptions.h"
#include "tests/tolvane/data/RecordFixtures.h"

namespace {

using DataFixtures::ListRecord;
using DataFixtures::SerializeRecord;
using DataFixtures::WalkRecord;
using Tolvane::Data::MemberInfoEx;

Core::String MemberName(const Core::Ref<MemberInfoEx>& member) {
    if (member == nullptr) return {};
    return member->prop != nullptr ? member->prop->Name() : member->field->Name();
}

TEST(MemberInfoEx, ColumnNamesMapByPropertyThenPublicFieldThenNonPublicPrefix) {
    const struct {
        const char16_t* column;
        const char16_t* member;  // null: no member
    } cases[] = {
        {u"id", u"id"},
        {u"#id", u"id"},
        {u"@id", u"id"},
        {u"  id\t", u"id"},
        {u"##id", nullptr},              // one prefix is dropped, "#id" matches nothing
        {u"Id", u"_idList"},             // the getter-only property is passed over
        {u"Level", u"Level"},            // a read-write property wins over its field
        {u"hp", u"_hpMax"},              // prefix match, first in declaration order
        {u"HPMAX", u"_hpMax"},           // letter case ignored
        {u"_hp", u"__hp"},               // one underscore of the field name is skipped, not of the key
        {u"baseHp", u"_baseHp"},         // a base's protected field, after the type's own
        {u"basePrivate", nullptr},       // a base's private field is not seen
        {u"basePublic", u"basePublic"},  // an inherited public field
        {u"#", u"_idList"},              // an empty key matches the first non-public field
        {u"   ", u"_idList"},
        {u"missing", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Core::String(c.column).ToUtf8());
        const auto member = MemberInfoEx::GetMember(Core::TypeOf<WalkRecord>(), c.column);
        EXPECT_EQ(MemberName(member), c.member == nullptr ? Core::String() : Core::String(c.member));
    }
    EXPECT_EQ(MemberInfoEx::GetMember(Core::TypeOf<WalkRecord>(), Core::String()), nullptr);
    EXPECT_EQ(MemberInfoEx::GetMember(nullptr, u"id"), nullptr);
    EXPECT_THROW(MemberInfoEx::GetMember(Core::TypeOf<WalkRecord>(), u""), Core::IndexOutOfRangeException);
    EXPECT_EQ(MemberInfoEx::GetMember(Core::TypeOf<Tolvane::Data::Record>(), u"#"), nullptr);

    auto names = Core::New<Core::Array<Core::String>>(std::initializer_list<Core::String>{u"hp", Core::String(), u"x"});
    const auto members = MemberInfoEx::GetMembers(Core::TypeOf<WalkRecord>(), names);
    ASSERT_EQ(members->Length(), 3);
    EXPECT_EQ(MemberName((*members)[0]), u"_hpMax");
    EXPECT_EQ((*members)[1], nullptr);
    EXPECT_EQ((*members)[2], nullptr);
    EXPECT_NE((*members)[0], MemberInfoEx::GetMember(Core::TypeOf<WalkRecord>(), u"hp")) << "descriptors are new";
    EXPECT_EQ(MemberInfoEx::GetMembers(nullptr, names), nullptr);
}

TEST(MemberInfoEx, ListMembersAppendToTheListTheyHold) {
    const Core::Type* type = Core::TypeOf<ListRecord>();
    auto record = Core::New<ListRecord>();
    const auto drops = MemberInfoEx::GetMember(type, u"drops");
    ASSERT_TRUE(drops->isList);
    EXPECT_EQ(drops->elementType, Core::TypeOf<std::int32_t>());
    drops->SetValue(record, Core::String(u"1,2"));
    drops->SetValue(record, Core::String(u";3,,4;"));
    EXPECT_EQ(record->drops->Items(), (std::vector<std::int32_t>{9, 1, 2, 3, 4}));

    const auto readOnly = MemberInfoEx::GetMember(type, u"readOnly");
    ASSERT_TRUE(readOnly->isList);
    EXPECT_EQ(readOnly->memberType, Core::TypeOf<Core::List<std::int32_t>>());
    readOnly->SetValue(record, Core::String(u""));
    ASSERT_NE(record->readOnly, nullptr);
    EXPECT_EQ(record->readOnly->Count(), 0);
    readOnly->SetValue(record, Core::String(u"1,2;3"));
    EXPECT_EQ(std::dynamic_pointer_cast<Core::List<std::int32_t>>(record->readOnly)->Items(),
              (std::vector<std::int32_t>{1, 2, 3}));

    const auto array = MemberInfoEx::GetMember(type, u"array");
    EXPECT_FALSE(array->isList);
    EXPECT_EQ(array->elementType, nullptr);
    EXPECT_EQ(array->memberType, Core::TypeOf<Core::Array<std::int32_t>>());
    array->SetValue(record, Core::String(u"4;5"));
    array->SetValue(record, Core::String(u"6,,7"));
    EXPECT_EQ(record->array->Length(), 2) << "an array cell replaces the whole array";
    EXPECT_EQ((*record->array)[1], 7);
}

TEST(MemberInfoEx, OriginTypeReadsTheCellBeforeTheMembersOwnType) {
    auto record = Core::New<ListRecord>();
    const auto code = MemberInfoEx::GetMember(Core::TypeOf<ListRecord>(), u"code");
    EXPECT_EQ(code->originType, Core::TypeOf<std::int32_t>());
    code->SetValue(record, Core::String(u"007"));
    EXPECT_EQ(record->code, u"7");
    const auto codes = MemberInfoEx::GetMember(Core::TypeOf<ListRecord>(), u"codes");
    codes->SetValue(record, Core::String(u"01;002"));
    EXPECT_EQ(record->codes->Items(), (std::vector<Core::String>{u"1", u"2"}));

    EXPECT_EQ(Tolvane::Data::SerializeFieldAttribute().originType, nullptr);
    EXPECT_EQ(Tolvane::Data::SerializeFieldAttribute(nullptr).originType, nullptr);
    EXPECT_EQ(MemberInfoEx::GetMember(Core::TypeOf<ListRecord>(), u"drops")->originType, nullptr);
}

TEST(MemberInfoEx, SerializeFieldsAreMarkedPropertiesThenFieldsOwnBeforeInherited) {
    const auto fields = MemberInfoEx::GetSerializeFields(Core::TypeOf<SerializeRecord>());
    std::vector<Core::String> names;
    for (std::int32_t i = 0; i < fields->Count(); ++i)
        names.push_back(MemberName(fields->ItemAt(i)));
    EXPECT_EQ(names, (std::vector<Core::String>{u"Prop", u"BaseProp", u"first", u"_last", u"baseField"}));

    const auto none = MemberInfoEx::GetSerializeFields(Core::TypeOf<WalkRecord>());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(MemberInfoEx::GetSerializeFields(nullptr), nullptr);
}

}  // namespace

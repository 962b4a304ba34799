#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/List.h"
#include "platform/base/TypeBuilder.h"
#include "tests/tolvane/data/BinaryFixtures.h"
#include "tolvane/BinaryRWUtils.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Serialization.h"

using namespace BinaryFixtures;
using Core::Object;
using Core::Ref;
using Core::TypeOf;
using Tolvane::Data::Record;
using Tolvane::Data::Serialization;
using Tolvane::Data::SerializeFieldAttribute;

namespace SerializationRecordFixture {

using IntList = Core::List<std::int32_t>;
enum class Kind : std::uint16_t { None = 0, Sword = 3 };

class Inner : public Record {
    TOLVANE_CLASS(Inner)
public:
    std::int32_t a = 7;
    bool b = true;
    std::int32_t unmarked = 5;
};
void Inner::Describe(Core::TypeBuilder<Inner>& t) {
    t.Base<Record>()
        .Field("a", &Inner::a, SerializeFieldAttribute())
        .Field("b", &Inner::b, SerializeFieldAttribute())
        .Field("unmarked", &Inner::unmarked);
}

// Adds a member of its own: its values cannot be read back as Inner.
class Wider : public Inner {
    TOLVANE_CLASS(Wider)
public:
    std::int32_t extra = 1;
};
void Wider::Describe(Core::TypeBuilder<Wider>& t) {
    t.Base<Inner>().Field("extra", &Wider::extra, SerializeFieldAttribute());
}

// Adds nothing that is serialized: the same bytes as Inner.
class Alike : public Inner {
    TOLVANE_CLASS(Alike)
public:
    std::int32_t local = 0;
};
void Alike::Describe(Core::TypeBuilder<Alike>& t) { t.Base<Inner>().Field("local", &Alike::local); }

class Outer : public Record {
    TOLVANE_CLASS(Outer)
public:
    Outer() : madeIds(ids.get()) {}
    Core::String Name() const { return _name; }
    void SetName(Core::String name) { _name = std::move(name); }
    Ref<Inner> inner = Core::New<Inner>();
    Kind kind = Kind::Sword;
    Ref<IntList> ids = Core::New<IntList>(IntList{9});
    Ref<Core::List<Ref<Inner>>> parts;
    // The list that the constructor put into ids.
    const IntList* const madeIds;

private:
    Core::String _name = u"x";
};
void Outer::Describe(Core::TypeBuilder<Outer>& t) {
    t.Base<Record>()
        .Field("inner", &Outer::inner, SerializeFieldAttribute())
        .Field("kind", &Outer::kind, SerializeFieldAttribute())
        .Field("ids", &Outer::ids, SerializeFieldAttribute())
        .Field("parts", &Outer::parts, SerializeFieldAttribute())
        .Property("Name", &Outer::Name, &Outer::SetName, SerializeFieldAttribute());
}

class Empty : public Record {
    TOLVANE_CLASS(Empty)
public:
    std::int32_t value = 4;
};
void Empty::Describe(Core::TypeBuilder<Empty>& t) { t.Base<Record>().Field("value", &Empty::value); }

// A tree: every level of nesting costs one byte of input.
class Node : public Record {
    TOLVANE_CLASS(Node)
public:
    Ref<Core::List<Ref<Node>>> children;
};
void Node::Describe(Core::TypeBuilder<Node>& t) {
    t.Base<Record>().Field("children", &Node::children, SerializeFieldAttribute());
}

// Refers to itself directly: reading it consumes no bytes per level.
class Chain : public Record {
    TOLVANE_CLASS(Chain)
public:
    Ref<Chain> next;
};
void Chain::Describe(Core::TypeBuilder<Chain>& t) {
    t.Base<Record>().Field("next", &Chain::next, SerializeFieldAttribute());
}

}  // namespace SerializationRecordFixture

using namespace SerializationRecordFixture;

namespace {

Bytes WrittenRecord(const Ref<Record>& record) {
    return Written([&](Core::BinaryWriter& w) { Serialization::WriteRecord(w, record); });
}

// Outer's bytes: the property first, then the fields in declaration order.
const Bytes OuterBytes{
    0x01, 0x78,        // Name "x"
    0x07, 0x01,        // inner: a 7, b true
    0x03,              // kind Sword
    0x01, 0x09,        // ids [9]
    0x02, 0x01, 0x00,  // parts: count 2, Inner(1, false) ...
    0x02, 0x01,        // ... Inner(2, true)
};

Ref<Outer> SampleOuter() {
    auto outer = Core::New<Outer>();
    auto first = Core::New<Inner>();
    first->a = 1;
    first->b = false;
    auto second = Core::New<Inner>();
    second->a = 2;
    outer->parts = Core::New<Core::List<Ref<Inner>>>(Core::List<Ref<Inner>>{first, second});
    return outer;
}

}  // namespace

TEST(SerializationRecord, MembersFollowEachOtherWithNestedRecordsInline) {
    EXPECT_EQ(WrittenRecord(Core::New<Inner>()), (Bytes{0x07, 0x01}));
    EXPECT_EQ(WrittenRecord(SampleOuter()), OuterBytes);

    Source source(OuterBytes);
    const auto back = Serialization::ReadRecord<Outer>(source.reader);
    EXPECT_EQ(source.Consumed(), static_cast<std::int64_t>(OuterBytes.size()));
    EXPECT_EQ(back->Name(), Core::String(u"x"));
    EXPECT_EQ(back->inner->a, 7);
    EXPECT_EQ(back->kind, Kind::Sword);
    EXPECT_EQ(back->ids->Items(), std::vector<std::int32_t>{9});
    ASSERT_EQ(back->parts->Count(), 2);
    EXPECT_EQ((*back->parts)[0]->a, 1);
    EXPECT_FALSE((*back->parts)[0]->b);
    EXPECT_EQ((*back->parts)[1]->a, 2);
    EXPECT_EQ((*back->parts)[1]->unmarked, 5);  // the constructor's value: unmarked members do not travel
}

TEST(SerializationRecord, ARecordWithoutSerializeMembersIsNoBytes) {
    EXPECT_TRUE(WrittenRecord(Core::New<Empty>()).empty());
    Source source(Bytes{0x2A});
    const Ref<Record> back = Serialization::ReadRecord(source.reader, TypeOf<Empty>());
    EXPECT_EQ(back->GetType(), TypeOf<Empty>());
    EXPECT_EQ(source.Consumed(), 0);
}

TEST(SerializationRecord, AListMemberTheConstructorMadeIsRefilledInPlace) {
    // Outer's constructor puts [9] into ids; reading keeps that list object, holding only what it read.
    Bytes bytes = OuterBytes;
    bytes[5] = 0x02;
    bytes[6] = 0x01;
    bytes.insert(bytes.begin() + 7, 0x08);  // ids [1, 8]
    Source source(bytes);
    const auto back = Serialization::ReadRecord<Outer>(source.reader);
    EXPECT_EQ(back->ids.get(), back->madeIds);
    EXPECT_EQ(back->ids->Items(), (std::vector<std::int32_t>{1, 8}));
    EXPECT_NE(back->parts, nullptr);  // a null list member receives a new list
}

TEST(SerializationRecord, ADerivedValueIsWrittenOnlyWhenItReadsBackAsTheDeclaredType) {
    auto outer = Core::New<Outer>();
    outer->parts = Core::New<Core::List<Ref<Inner>>>();

    outer->inner = Core::New<Alike>();
    Bytes bytes;
    EXPECT_EQ(FailureOf([&] { bytes = WrittenRecord(outer); }).kind, "none");
    Source source(bytes);
    EXPECT_EQ(Serialization::ReadRecord<Outer>(source.reader)->inner->GetType(), TypeOf<Inner>());

    outer->inner = Core::New<Wider>();
    outer->parts->Add(Core::New<Wider>());
    const auto failure = FailureOf([&] { WrittenRecord(outer); });
    EXPECT_EQ(failure.kind, "Core::InvalidCastException");
    EXPECT_NE(failure.message.find("Wider"), std::string::npos);

    // At the top there is no declared type: the run-time type's members are written.
    EXPECT_EQ(WrittenRecord(Core::New<Wider>()), (Bytes{0x01, 0x07, 0x01}));  // own members first
}

TEST(SerializationRecord, FailuresOfRecords) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string kind;
    };
    const auto write = [](std::function<void(Outer&)> change) {
        return [=] {
            auto outer = Core::New<Outer>();
            change(*outer);
            WrittenRecord(outer);
        };
    };
    const auto read = [](Bytes bytes, const Core::Type* type) {
        return [=] {
            Source source(bytes);
            Serialization::ReadRecord(source.reader, type);
        };
    };
    const Case cases[] = {
        {"control", write([](Outer&) {}), "none"},
        {"null record", [] { WrittenRecord(nullptr); }, "Core::NullReferenceException"},
        {"null nested record", write([](Outer& o) { o.inner = nullptr; }), "Core::NullReferenceException"},
        {"null string member", write([](Outer& o) { o.SetName(Core::String()); }), "Core::ArgumentNullException"},
        {"null list element",
         write([](Outer& o) { o.parts = Core::New<Core::List<Ref<Inner>>>(Core::List<Ref<Inner>>{nullptr}); }),
         "Core::NullReferenceException"},
        {"not a record type", read({}, TypeOf<std::int32_t>()), "Core::NullReferenceException"},
        {"abstract record type", read({}, TypeOf<Record>()), "Core::MissingMethodException"},
        {"cut inside a nested record", read({0x01, 0x78, 0x07}, TypeOf<Outer>()), "Core::EndOfStreamException"},
        {"negative list count", read({0x01, 0x78, 0x07, 0x01, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, TypeOf<Outer>()),
         "Core::FormatException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(c.action).kind, c.kind);
    }
}

// Nesting is bounded, so recursive record types fail on damaged input instead of exhausting the stack.
TEST(SerializationRecord, NestingDeeperThanTheLimitFails) {
    const auto tree = [](int depth) {
        Bytes bytes(static_cast<std::size_t>(depth), 0x01);  // each level holds one child
        bytes.push_back(0x00);
        return bytes;
    };
    Source shallow(tree(99));
    EXPECT_NE(Serialization::ReadRecord<Node>(shallow.reader), nullptr);
    Source deep(tree(100000));
    EXPECT_THROW(Serialization::ReadRecord<Node>(deep.reader), Core::FormatException);

    Source none(Bytes{});
    EXPECT_THROW(Serialization::ReadRecord<Chain>(none.reader), Core::FormatException);
    auto loop = Core::New<Chain>();
    loop->next = loop;
    EXPECT_THROW(WrittenRecord(loop), Core::InvalidOperationException);
    loop->next = nullptr;
}

// Replaces the codecs of Inner, of int32 lists or of int32 for one test.
class SerializationRecordCodecs : public ::testing::Test {
protected:
    void TearDown() override {
        Serialization::Register<Inner>(nullptr, nullptr);
        Serialization::Register<IntList>(nullptr, nullptr);
        Serialization::Register<std::int32_t>(
            [](Core::BinaryWriter& w, const Object& o) { Tolvane::BinaryRWUtils::WriteIntV(w, o.As<std::int32_t>()); },
            [](Core::BinaryReader& r) { return Object(Tolvane::BinaryRWUtils::ReadIntV(r)); });
    }
};

// A built-in type's replaced codec serves its members, enumeration members and the elements of a list
// that the record already holds and that is refilled in place.
TEST_F(SerializationRecordCodecs, AReplacedBuiltInCodecServesMembersAndListElementsOfRecords) {
    Serialization::Register<std::int32_t>([](Core::BinaryWriter& w, const Object& o) { w.Write(o.As<std::int32_t>()); },
                                          [](Core::BinaryReader& r) { return Object(r.ReadInt32()); });
    const auto outer = SampleOuter();
    outer->ids->Items() = {300};
    const Bytes bytes{
        0x01, 0x78,                          // Name "x"
        0x07, 0x00, 0x00, 0x00, 0x01,        // inner: a 7, b true
        0x03, 0x00, 0x00, 0x00,              // kind Sword
        0x01, 0x2C, 0x01, 0x00, 0x00,        // ids [300]: the count stays a varint
        0x02, 0x01, 0x00, 0x00, 0x00, 0x00,  // parts: Inner(1, false) ...
        0x02, 0x00, 0x00, 0x00, 0x01,        // ... Inner(2, true)
    };
    EXPECT_EQ(WrittenRecord(outer), bytes);
    Source source(bytes);
    const auto back = Serialization::ReadRecord<Outer>(source.reader);
    EXPECT_EQ(source.Consumed(), static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(back->inner->a, 7);
    EXPECT_EQ(back->kind, Kind::Sword);
    EXPECT_EQ(back->ids.get(), back->madeIds);
    EXPECT_EQ(back->ids->Items(), std::vector<std::int32_t>{300});
    ASSERT_EQ(back->parts->Count(), 2);
    EXPECT_EQ((*back->parts)[1]->a, 2);
}

TEST_F(SerializationRecordCodecs, ARegisteredCodecServesMembersAndListElementsInBothDirections) {
    Serialization::Register<Inner>([](Core::BinaryWriter& w, const Object&) { w.Write(std::uint8_t{0xEE}); },
                                   [](Core::BinaryReader& r) -> Object {
                                       auto inner = Core::New<Inner>();
                                       inner->a = r.ReadByte();
                                       return inner;
                                   });
    // A list member's type is a codec's type as well: both directions use it.
    Serialization::Register<IntList>(
        [](Core::BinaryWriter& w, const Object&) { w.Write(std::uint8_t{0xDD}); },
        [](Core::BinaryReader& r) -> Object { return Core::New<IntList>(IntList{r.ReadByte()}); });
    const Bytes bytes = WrittenRecord(SampleOuter());
    EXPECT_EQ(bytes, (Bytes{0x01, 0x78, 0xEE, 0x03, 0xDD, 0x02, 0xEE, 0xEE}));
    Source source(bytes);
    const auto back = Serialization::ReadRecord<Outer>(source.reader);
    EXPECT_EQ(source.Consumed(), static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(back->inner->a, 0xEE);
    EXPECT_EQ(back->ids->Items(), std::vector<std::int32_t>{0xDD});
    EXPECT_EQ((*back->parts)[1]->a, 0xEE);
}

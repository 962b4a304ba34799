/*
 * Checks how Serialization writes and reads single values, enumerations and lists, against byte
 * arrays spelled out in the tests. Values go through WrittenObject with a declared type and are
 * compared with literal bytes; the same bytes then go through a Source, which also tells how many
 * of them the reader consumed. Error cases pass through FailureOf, which turns an exception into a
 * kind and a message, with the kind "none" when nothing was thrown. Registered codecs are shared
 * by the tests in the process, so a test that changes one has to undo it before the next test
 * runs.
 */
#include "tolvane/data/Serialization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/List.h"
#include "platform/base/TypeBuilder.h"
#include "tests/tolvane/data/BinaryFixtures.h"
#include "tolvane/BinaryRWUtils.h"

using namespace BinaryFixtures;
using Core::Object;
using Core::TypeOf;
using Tolvane::Data::Serialization;

namespace SerializationFixture {

// One enumeration for each signed and unsigned width from 8 to 64 bits. They share the number 3,
// so the expected bytes stay the same while the underlying type changes.
enum class S8 : std::int8_t { A = 3 };
enum class U8 : std::uint8_t { A = 3 };
enum class S16 : std::int16_t { A = 3 };
enum class U16 : std::uint16_t { A = 3 };
enum class S32 : std::int32_t { A = 3 };
enum class U32 : std::uint32_t { A = 3 };
enum class S64 : std::int64_t { A = 3 };
enum class U64 : std::uint64_t { A = 3 };

// A value type that no codec or rule handles until a test registers one.
struct Vec2 {
    TOLVANE_TYPE(Vec2)
public:
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};
void Vec2::Describe(Core::TypeBuilder<Vec2>& t) { t.Namespace("Game.Math"); }

}  // namespace SerializationFixture

using namespace SerializationFixture;

namespace {

// The declared type is passed apart from the value, because the two may differ: a null Object
// declared as a list writes a zero count, while an int64 declared as int32 throws. Exceptions from
// WriteObject pass through to the caller, which is what the FailureOf checks rely on.
Bytes WrittenObject(const Object& value, const Core::Type* type) {
    return Written([&](Core::BinaryWriter& w) { Serialization::WriteObject(w, value, type); });
}

// The elements of a list read back, as Objects.
std::vector<Object> Elements(const Object& list) {
    std::vector<Object> items;
    // Going through IList lets one helper serve lists of different element types. The list is
    // dereferenced without a check, so a caller holding a null one must handle it first.
    for (const Object& item : *list.AsRef<Core::IList>())
        items.push_back(item);
    return items;
}

}  // namespace

TEST(Serialization, EachCodecWritesItsBytesAndReadsThemBack) {
    struct Case {
        Object value;
        const Core::Type* type;
        Bytes bytes;
    };
    // The 32-bit integers are varints, seven bits to a byte with the lowest group first: 300 is 2
    // * 128 + 44, so it becomes 0x2C with the continuation bit set, 0xAC, followed by 0x02. The
    // 8-, 16- and 64-bit integers and the floating-point numbers have a fixed width, low byte
    // first. The uint32 maximum and the int32 -1 share the same five bytes, so the declared type
    // alone tells them apart. A string's length counts UTF-8 bytes, not characters: one U+00E9 has
    // length 2.
    const Case cases[] = {
        {true, TypeOf<bool>(), {0x01}},
        {false, TypeOf<bool>(), {0x00}},
        {u'A', TypeOf<char16_t>(), {0x41}},
        {u'\u00E9', TypeOf<char16_t>(), {0xC3, 0xA9}},
        {u'\u20AC', TypeOf<char16_t>(), {0xE2, 0x82, 0xAC}},
        {std::uint8_t{200}, TypeOf<std::uint8_t>(), {0xC8}},
        {std::int8_t{-2}, TypeOf<std::int8_t>(), {0xFE}},
        {std::int16_t{-2}, TypeOf<std::int16_t>(), {0xFE, 0xFF}},
        {std::uint16_t{258}, TypeOf<std::uint16_t>(), {0x02, 0x01}},
        {std::int32_t{0}, TypeOf<std::int32_t>(), {0x00}},
        {std::int32_t{127}, TypeOf<std::int32_t>(), {0x7F}},
        {std::int32_t{128}, TypeOf<std::int32_t>(), {0x80, 0x01}},
        {std::int32_t{300}, TypeOf<std::int32_t>(), {0xAC, 0x02}},
        {std::int32_t{-1}, TypeOf<std::int32_t>(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {std::numeric_limits<std::int32_t>::min(), TypeOf<std::int32_t>(), {0x80, 0x80, 0x80, 0x80, 0x08}},
        {std::uint32_t{4294967295u}, TypeOf<std::uint32_t>(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {std::int64_t{1}, TypeOf<std::int64_t>(), {0x01, 0, 0, 0, 0, 0, 0, 0}},
        {std::int64_t{-2}, TypeOf<std::int64_t>(), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {std::uint64_t{0x0102030405060708}, TypeOf<std::uint64_t>(), {8, 7, 6, 5, 4, 3, 2, 1}},
        {1.0f, TypeOf<float>(), {0x00, 0x00, 0x80, 0x3F}},
        {1.0, TypeOf<double>(), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {Core::String(u"abc"), TypeOf<Core::String>(), {0x03, 0x61, 0x62, 0x63}},
        {Core::String(u""), TypeOf<Core::String>(), {0x00}},
        {Core::String(u"\u00E9"), TypeOf<Core::String>(), {0x02, 0xC3, 0xA9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type->Name().ToUtf8());
        EXPECT_EQ(WrittenObject(c.value, c.type), c.bytes);
        Source source(c.bytes);
        const Object back = Serialization::ReadObject(source.reader, c.type);
        // The type is checked apart from the value, so that a number which comes back in another
        // width shows up as a wrong type.
        EXPECT_EQ(back.GetType(), c.type);
        EXPECT_EQ(back, c.value);
        // Values follow one another in a stream without separators, so a reader that took one byte
        // too many or too few would shift whatever comes after it.
        EXPECT_EQ(source.Consumed(), static_cast<std::int64_t>(c.bytes.size()));
    }

    // Reading is wider than writing here: true is written as 0x01, but another non-zero byte is
    // accepted as true as well. That byte would not survive a round trip, so it stands outside the
    // table.
    Source anyNonZero(Bytes{0x02});
    EXPECT_EQ(Serialization::ReadObject(anyNonZero.reader, TypeOf<bool>()), Object(true));
}

// Whatever its width, an enumeration travels as the varint of its number and reads back as its own type.
TEST(Serialization, EnumerationsOfEveryWidthTravelAsInt32Varints) {
    struct Case {
        Object value;
        Bytes bytes;
    };
    // A negative number is widened to 32 bits before it is split, even from an 8-bit enumeration.
    // Its 32 one-bits fill four groups of seven and leave four bits for the last byte, 0x0F.
    const Bytes minusOne{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    // The last case is the largest int32: 31 one-bits give four full groups and three bits over,
    // hence the final 0x07.
    const Case cases[] = {
        {S8::A, {0x03}},
        {U8::A, {0x03}},
        {S16::A, {0x03}},
        {U16::A, {0x03}},
        {S32::A, {0x03}},
        {U32::A, {0x03}},
        {S64::A, {0x03}},
        {U64::A, {0x03}},
        {static_cast<S8>(-1), minusOne},
        {static_cast<S16>(-1), minusOne},
        {static_cast<S32>(-1), minusOne},
        {static_cast<S64>(-1), minusOne},
        {static_cast<U16>(300), {0xAC, 0x02}},
        {static_cast<U32>(0x7FFFFFFF), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.GetType()->Name().ToUtf8());
        EXPECT_EQ(WrittenObject(c.value, c.value.GetType()), c.bytes);
        Source source(c.bytes);
        const Object back = Serialization::ReadObject(source.reader, c.value.GetType());
        EXPECT_EQ(back.GetType(), c.value.GetType());
        EXPECT_EQ(back, c.value);
    }

    // Numbers beyond the int32 range write nothing.
    for (const Object& tooWide : {Object(static_cast<U32>(0x80000000u)), Object(static_cast<S64>(1LL << 40)),
                                  Object(static_cast<S64>(-(1LL << 40))), Object(static_cast<U64>(~0ULL))}) {
        // These numbers fit their own underlying types but not an int32; 0x80000000 is just one
        // past its maximum. The 64-bit ~0 would look like -1 if it were merely cut to 32 bits, so
        // the range has to be tested on the full value.
        SCOPED_TRACE(tooWide.GetType()->Name().ToUtf8());
        Bytes bytes;
        EXPECT_EQ(FailureOf([&] { bytes = WrittenObject(tooWide, tooWide.GetType()); }).kind,
                  "Core::OverflowException");
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(Serialization, ListsWriteACountThenTheirElementsAndReadBackAsNewGrowableLists) {
    using IntList = Core::List<std::int32_t>;
    struct Case {
        const char* name;
        Object list;
        const Core::Type* type;
        Bytes bytes;
    };
    // A null list writes the same zero count as an empty one, so the difference is lost on
    // reading. Elements follow the count in the encoding of the element type, and nested lists
    // repeat the scheme: {{5}, null} is count 2, then count 1 with 5, then count 0.
    const Case cases[] = {
        {"null", Object(), TypeOf<IntList>(), {0x00}},
        {"empty", Core::New<IntList>(), TypeOf<IntList>(), {0x00}},
        {"int32", Core::New<IntList>(IntList{7, -1}), TypeOf<IntList>(), {0x02, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"string",
         Core::New<Core::List<Core::String>>(Core::List<Core::String>{u"ab", u""}),
         TypeOf<Core::List<Core::String>>(),
         {0x02, 0x02, 0x61, 0x62, 0x00}},
        {"enum", Core::New<Core::List<U8>>(Core::List<U8>{U8::A}), TypeOf<Core::List<U8>>(), {0x01, 0x03}},
        {"list of lists",
         Core::New<Core::List<Core::Ref<IntList>>>(
             Core::List<Core::Ref<IntList>>{Core::New<IntList>(IntList{5}), nullptr}),
         TypeOf<Core::List<Core::Ref<IntList>>>(),
         {0x02, 0x01, 0x05, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrittenObject(c.list, c.type), c.bytes);
        Source source(c.bytes);
        const Object back = Serialization::ReadObject(source.reader, c.type);
        ASSERT_EQ(back.GetType(), c.type);
        EXPECT_EQ(source.Consumed(), static_cast<std::int64_t>(c.bytes.size()));
        // Elements cannot take a null list, so the expectation for one is spelled out as no
        // elements.
        const auto expected = c.list.IsNull() ? std::vector<Object>{} : Elements(c.list);
        const auto got = Elements(back);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Inner lists come back as new objects, so their contents are compared instead of the
            // references.
            if (expected[i].GetType() == TypeOf<IntList>()) {
                EXPECT_EQ(Elements(got[i]), Elements(expected[i]));
            } else if (expected[i].IsNull()) {
                EXPECT_TRUE(Elements(got[i]).empty());  // a null inner list reads back empty
            } else {
                EXPECT_EQ(got[i], expected[i]);
            }
        }
    }
}

TEST(Serialization, ReadListRefillsAGrowableListInPlaceAndReplacesOneThatCannotGrow) {
    const Bytes bytes{0x02, 0x01, 0x02};
    // The old element 9 must be gone after the read. The typed handle stays on the same list, so
    // the test can look at it without going through the reference that ReadList may replace.
    const auto own = Core::New<Core::List<std::int32_t>>(Core::List<std::int32_t>{9});
    Core::Ref<Core::IList> list = own;
    Source first(bytes);
    Serialization::ReadList(first.reader, list, TypeOf<std::int32_t>());
    // The reference still points at the caller's list, so other holders of that list see the new
    // elements too.
    EXPECT_EQ(list.get(), static_cast<Core::IList*>(own.get()));
    EXPECT_EQ(own->Items(), (std::vector<std::int32_t>{1, 2}));

    // Neither a null reference nor a fixed-size array can take added elements. The loop variable
    // is a copy because ReadList assigns the new list to it, and the elements of an initializer
    // list are const.
    for (Core::Ref<Core::IList> cannotGrow :
         {Core::Ref<Core::IList>(), Core::Ref<Core::IList>(Core::New<Core::Array<std::int32_t>>(3))}) {
        Source source(bytes);
        Serialization::ReadList(source.reader, cannotGrow, TypeOf<std::int32_t>());
        // The replacement is a List of the element type given to ReadList, even where an Array
        // stood before.
        ASSERT_NE(Object(cannotGrow).As<Core::Ref<Core::List<std::int32_t>>>(), nullptr);
        EXPECT_EQ(Elements(Object(cannotGrow)), (std::vector<Object>{1, 2}));
    }
}

TEST(Serialization, FailuresNameTheirCause) {
    using IntList = Core::List<std::int32_t>;
    struct Case {
        const char* name;
        // The action is stored instead of being run while the table is built, so that its
        // exception is thrown inside FailureOf.
        std::function<void()> action;
        std::string kind;
        std::string message;  // empty: not checked
    };
    // The returned function runs after this call has ended, so it captures the value and the type
    // by copy.
    const auto write = [](Object value, const Core::Type* type) { return [=] { WrittenObject(value, type); }; };
    const auto read = [](Bytes bytes, const Core::Type* type) {
        return [=] {
            Source source(bytes);
            Serialization::ReadObject(source.reader, type);
        };
    };
    // The control case shows that a call without an error gives "none", so the other kinds are not
    // produced by the harness itself. In the overlong varints the fifth byte still has its
    // continuation bit set, although 32 bits need no sixth. In the negative list count, 0xFB holds
    // the low seven bits of -5 and 0x0F its top four, and the byte after them belongs to no count.
    const Case cases[] = {
        {"control", write(1, TypeOf<std::int32_t>()), "none", ""},
        {"no writer", write(Vec2{}, TypeOf<Vec2>()), "Core::Exception",
         "Serialization.WriteObject(Vec2) writeFunc not found"},
        {"no reader", read({0x00}, TypeOf<Vec2>()), "Core::Exception",
         "Serialization.ReadObject(Vec2) readFunc not found"},
        {"null string", write(Object(), TypeOf<Core::String>()), "Core::ArgumentNullException", ""},
        {"surrogate char", write(u'\xD800', TypeOf<char16_t>()), "Core::ArgumentException", ""},
        {"wrong run-time type", write(std::int64_t{1}, TypeOf<std::int32_t>()), "Core::InvalidCastException", ""},
        {"absent value type", write(Object(), TypeOf<double>()), "Core::NullReferenceException", ""},
        {"list that is not one", write(Core::String(u"x"), TypeOf<IntList>()), "Core::InvalidCastException", ""},
        {"null type", write(1, nullptr), "Core::ArgumentNullException", ""},
        {"end of stream", read({0x80}, TypeOf<std::int32_t>()), "Core::EndOfStreamException", ""},
        {"end of stream in a list", read({0x03, 0x01, 0x02}, TypeOf<IntList>()), "Core::EndOfStreamException", ""},
        {"overlong varint", read({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, TypeOf<std::int32_t>()), "Core::FormatException",
         "Format_Bad7BitInt32"},
        {"overlong list count", read({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, TypeOf<IntList>()), "Core::FormatException",
         "Format_Bad7BitInt32"},
        {"negative string length", read({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, TypeOf<Core::String>()), "Core::IOException",
         ""},
        {"negative list count", read({0xFB, 0xFF, 0xFF, 0xFF, 0x0F, 0x01}, TypeOf<IntList>()), "Core::FormatException",
         "The list count -5 is negative."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Failure failure = FailureOf(c.action);
        EXPECT_EQ(failure.kind, c.kind);
        if (!c.message.empty()) {
            EXPECT_EQ(failure.message, c.message);
        }
    }
}

// A negative count consumes only its own bytes and fills nothing.
TEST(Serialization, ANegativeListCountStopsAfterTheCount) {
    // The count -1 takes five bytes, and the 0x07 behind it must stay unread.
    Source source(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x07});
    auto list = Core::Ref<Core::IList>(Core::New<Core::List<std::int32_t>>(Core::List<std::int32_t>{9}));
    EXPECT_THROW(Serialization::ReadList(source.reader, list, TypeOf<std::int32_t>()), Core::FormatException);
    EXPECT_EQ(source.Consumed(), 5);
    // The list held 9 before the call, so a count of zero shows that it was emptied although the
    // read failed.
    EXPECT_EQ(list->Count(), 0);
}

// Replaces the int32 codec for one test and puts the built-in form back afterwards.
class SerializationInt32Codec : public ::testing::Test {
protected:
    // This runs after a failed assertion too. Without it, later tests would meet a four-byte int32
    // or none at all.
    void TearDown() override {
        Serialization::Register<std::int32_t>(
            [](Core::BinaryWriter& w, const Object& o) { Tolvane::BinaryRWUtils::WriteIntV(w, o.As<std::int32_t>()); },
            [](Core::BinaryReader& r) { return Object(Tolvane::BinaryRWUtils::ReadIntV(r)); });
    }
};

TEST_F(SerializationInt32Codec, ARegisteredCodecServesEveryLaterValueOfItsTypeEnumerationsIncluded) {
    // The replacement uses a fixed four bytes, so that its output cannot be mistaken for the
    // varint form: 300 is 0x012C, giving 2C 01 00 00 instead of AC 02.
    Serialization::Register<std::int32_t>([](Core::BinaryWriter& w, const Object& o) { w.Write(o.As<std::int32_t>()); },
                                          [](Core::BinaryReader& r) { return Object(r.ReadInt32()); });
    EXPECT_EQ(WrittenObject(300, TypeOf<std::int32_t>()), (Bytes{0x2C, 0x01, 0x00, 0x00}));
    // An enumeration borrows whatever codec int32 has at the time of the call, so one with an
    // 8-bit underlying type grows to four bytes here.
    EXPECT_EQ(WrittenObject(S8::A, TypeOf<S8>()), (Bytes{0x03, 0x00, 0x00, 0x00}));
    const Bytes list{0x02, 0x01, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00};  // the count stays a varint
    // One byte of count and two elements of four bytes make nine. The element codec is looked up
    // for this write, while the count does not go through it.
    EXPECT_EQ(WrittenObject(Core::New<Core::List<std::int32_t>>(Core::List<std::int32_t>{1, 300}),
                            TypeOf<Core::List<std::int32_t>>()),
              list);
    Source listSource(list);
    EXPECT_EQ(Elements(Serialization::ReadObject(listSource.reader, TypeOf<Core::List<std::int32_t>>())),
              (std::vector<Object>{1, 300}));
    EXPECT_EQ(listSource.Consumed(), static_cast<std::int64_t>(list.size()));
    Source source(Bytes{0x03, 0x00, 0x00, 0x00});
    EXPECT_EQ(Serialization::ReadObject(source.reader, TypeOf<S8>()), Object(S8::A));
}

TEST_F(SerializationInt32Codec, EmptyFunctionsLeaveTheTypeToTheLaterRules) {
    // Registering null functions takes the codec away. A plain int32 is then reported as a type
    // without a writer, while an enumeration still reaches for the int32 functions and ends in a
    // null reference.
    Serialization::Register<std::int32_t>(nullptr, nullptr);
    EXPECT_EQ(FailureOf([] { WrittenObject(1, TypeOf<std::int32_t>()); }).message,
              "Serialization.WriteObject(Int32) writeFunc not found");
    EXPECT_EQ(FailureOf([] { WrittenObject(S32::A, TypeOf<S32>()); }).kind, "Core::NullReferenceException");
    EXPECT_EQ(FailureOf([] {
                  // The byte 0x03 would be a complete varint, so the failure comes from the
                  // missing reader and not from the data.
                  Source source(Bytes{0x03});
                  Serialization::ReadObject(source.reader, TypeOf<S32>());
              }).kind,
              "Core::NullReferenceException");
}

TEST(Serialization, ACodecRegisteredForAValueTypeWritesAndReadsIt) {
    Serialization::Register<Vec2>(
        [](Core::BinaryWriter& w, const Object& o) {
            const auto v = o.As<Vec2>();
            w.Write(v.x);
            w.Write(v.y);
        },
        [](Core::BinaryReader& r) -> Object {
            // Reads follow the order of the writes: x has to leave the stream before the
            // initializer below reads y.
            const float x = r.ReadSingle();
            return Vec2{x, r.ReadSingle()};
        });
    const Bytes bytes =
        WrittenObject(Core::New<Core::List<Vec2>>(Core::List<Vec2>{Vec2{1, 2}}), TypeOf<Core::List<Vec2>>());
    // Count 1, then 1.0f as 00 00 80 3F and 2.0f as 00 00 00 40. The list rule finds the codec of
    // its element type by itself.
    EXPECT_EQ(bytes, (Bytes{0x01, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40}));
    Source source(bytes);
    EXPECT_EQ(Elements(Serialization::ReadObject(source.reader, TypeOf<Core::List<Vec2>>())),
              (std::vector<Object>{Vec2{1, 2}}));
    // FailuresNameTheirCause expects Vec2 to have neither writer nor reader, so the codec must not
    // outlive this test, whichever of the two runs first.
    Serialization::Register<Vec2>(nullptr, nullptr);
}

/*
 * Checks which pairs of source and target types Core::Convert::ChangeType accepts, what value
 * comes out, and which exception marks each kind of refusal. The tests are mostly tables whose
 * rows go through Check, which compares the runtime type of the result as well as its value. The
 * tables pass the invariant culture explicitly, while a later test makes German current to show
 * that the default of ChangeType does not follow it. The last test covers Convert::ToString on
 * boxed values, null included.
 */
#include "platform/base/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/base/Exceptions.h"
#include "platform/base/Type.h"
#include "tests/platform/base/CultureScope.h"
#include "tests/platform/base/EnumFixtures.h"

using namespace EnumFixtures;
using Core::Object;
using Core::String;
using Core::TypeOf;

namespace {

// A bare reference type with no conversion or text of its own, so the tables can show what happens
// to an object that is neither a number, a text nor an enumeration.
class Thing : public Core::RefObject {
    TOLVANE_CLASS(Thing)
};
void Thing::Describe(Core::TypeBuilder<Thing>& t) { t.Namespace("Tests"); }

// Describes Thing as its base, so the row that converts a SpecialThing to Thing shows that even a
// step up to a base type is an invalid cast.
class SpecialThing : public Thing {
    TOLVANE_CLASS(SpecialThing)
};
void SpecialThing::Describe(Core::TypeBuilder<SpecialThing>& t) { t.Namespace("Tests").Base<Thing>(); }

// The failure kinds Check can verify. A new kind needs its own case in the switch there: the
// switch has no default, so an unhandled kind would pass without checking anything.
enum class Fails { InvalidCast, Format, Overflow };

struct Case {
    Object value;
    const Core::Type* target;
    // Either the boxed result or the kind of failure. The boxed value must have the exact target
    // type, so a uint8_t target needs std::uint8_t{255} and not a plain 255.
    std::variant<Object, Fails> expected;
};

void Check(const Case& c, const Core::CultureInfo& culture) {
    // Null is named by hand because its default text is empty, which would leave nothing before
    // the arrow in the trace.
    const std::string from = c.value.IsNull() ? "null" : Core::Convert::ToString(c.value).ToUtf8();
    SCOPED_TRACE(from + " -> " + c.target->FullName().ToUtf8());
    if (const Object* expected = std::get_if<Object>(&c.expected)) {
        const Object result = Core::Convert::ChangeType(c.value, c.target, culture);
        // Compared apart from the value, so a right number in the wrong box, such as an int32 255
        // where a uint8 was asked for, is reported as a type mismatch.
        EXPECT_EQ(result.GetType(), expected->GetType());
        EXPECT_EQ(result, *expected);
        return;
    }
    switch (std::get<Fails>(c.expected)) {
        case Fails::InvalidCast:
            EXPECT_THROW(Core::Convert::ChangeType(c.value, c.target, culture), Core::InvalidCastException);
            break;
        case Fails::Format:
            EXPECT_THROW(Core::Convert::ChangeType(c.value, c.target, culture), Core::FormatException);
            break;
        case Fails::Overflow:
            EXPECT_THROW(Core::Convert::ChangeType(c.value, c.target, culture), Core::OverflowException);
            break;
    }
}

TEST(ChangeType, TextReadsWithTheCulture) {
    // Surrounding white space is dropped for numbers and booleans but counts for char16_t, so a
    // single space is a valid character. Integer text that is well formed but out of range
    // overflows (300 for uint8), while "4.2" is not integer text at all and is a format error. The
    // comma is the invariant group separator and group sizes are not checked, so "1,5" reads as
    // 15. Enumerations and classes are not read from text: the cast is refused even though "Red"
    // names a member.
    const Case cases[] = {
        {String(u"42"), TypeOf<std::int32_t>(), Object(42)},
        {String(u" -7 "), TypeOf<std::int64_t>(), Object(std::int64_t{-7})},
        {String(u"255"), TypeOf<std::uint8_t>(), Object(std::uint8_t{255})},
        {String(u"300"), TypeOf<std::uint8_t>(), Fails::Overflow},
        {String(u"-1"), TypeOf<std::uint64_t>(), Fails::Overflow},
        {String(u"4.2"), TypeOf<std::int32_t>(), Fails::Format},
        {String(u""), TypeOf<std::int16_t>(), Fails::Format},
        {String(u"abc"), TypeOf<double>(), Fails::Format},
        {String(u"1,5"), TypeOf<double>(), Object(15.0)},
        {String(u"1e3"), TypeOf<float>(), Object(1000.0f)},
        {String(u"-Infinity"), TypeOf<double>(), Object(-std::numeric_limits<double>::infinity())},
        {String(u"True"), TypeOf<bool>(), Object(true)},
        {String(u" false "), TypeOf<bool>(), Object(false)},
        {String(u"1"), TypeOf<bool>(), Fails::Format},
        {String(u"x"), TypeOf<char16_t>(), Object(u'x')},
        {String(u" "), TypeOf<char16_t>(), Object(u' ')},
        {String(u"xy"), TypeOf<char16_t>(), Fails::Format},
        {String(u""), TypeOf<char16_t>(), Fails::Format},
        {String(u"Red"), TypeOf<Color>(), Fails::InvalidCast},
        {String(u"text"), TypeOf<Thing>(), Fails::InvalidCast},
    };
    for (const Case& c : cases)
        Check(c, Core::CultureInfo::InvariantCulture());

    // In German the comma is the decimal separator and the point separates groups, so the "1,5"
    // that gave 15 above now gives 1.5. The same culture governs writing, where -2.5 becomes
    // "-2,5".
    const Core::CultureInfo& german = Core::CultureInfo::GetCultureInfo(u"de-DE");
    Check({String(u"1,5"), TypeOf<double>(), Object(1.5)}, german);
    Check({String(u"1.234,5"), TypeOf<float>(), Object(1234.5f)}, german);
    Check({-2.5, TypeOf<String>(), Object(String(u"-2,5"))}, german);
}

TEST(ChangeType, NumbersNarrowWithRangeChecks) {
    // Floating values round to the nearest integer, ties going to the even one, and the range
    // check applies after rounding. So 2.5 gives 2, 3.5 gives 4 and 254.5 gives 254, but 255.5
    // rounds to 256 and overflows uint8. Likewise -2147483648.5 rounds back to the int32 minimum
    // and passes, while 2147483647.5 rounds up to 2147483648 and fails. Going to float loses
    // precision or reaches infinity instead of throwing: 16777217 becomes 16777216 and 1e300
    // becomes infinity.
    const Case cases[] = {
        {300, TypeOf<std::uint8_t>(), Fails::Overflow},
        {255, TypeOf<std::uint8_t>(), Object(std::uint8_t{255})},
        {-1, TypeOf<std::uint32_t>(), Fails::Overflow},
        {std::int64_t{1} << 40, TypeOf<std::int32_t>(), Fails::Overflow},
        {std::numeric_limits<std::uint64_t>::max(), TypeOf<std::int64_t>(), Fails::Overflow},
        {std::numeric_limits<std::int64_t>::min(), TypeOf<double>(), Object(-9223372036854775808.0)},
        {16777217, TypeOf<float>(), Object(16777216.0f)},
        {1e300, TypeOf<float>(), Object(std::numeric_limits<float>::infinity())},
        {0.1f, TypeOf<double>(), Object(static_cast<double>(0.1f))},
        {2.5, TypeOf<std::int32_t>(), Object(2)},
        {3.5, TypeOf<std::int32_t>(), Object(4)},
        {-2.5, TypeOf<std::int32_t>(), Object(-2)},
        {2.6, TypeOf<std::int32_t>(), Object(3)},
        {-0.5, TypeOf<std::uint8_t>(), Object(std::uint8_t{0})},
        {254.5, TypeOf<std::uint8_t>(), Object(std::uint8_t{254})},
        {255.5, TypeOf<std::uint8_t>(), Fails::Overflow},
        {2147483647.5, TypeOf<std::int32_t>(), Fails::Overflow},
        {-2147483648.5, TypeOf<std::int32_t>(), Object(std::numeric_limits<std::int32_t>::min())},
        {1e19, TypeOf<std::uint64_t>(), Object(std::uint64_t{10000000000000000000u})},
        {9.3e18, TypeOf<std::int64_t>(), Fails::Overflow},
        {std::numeric_limits<double>::quiet_NaN(), TypeOf<std::int32_t>(), Fails::Overflow},
        {2.5f, TypeOf<std::int16_t>(), Object(std::int16_t{2})},
    };
    for (const Case& c : cases)
        Check(c, Core::CultureInfo::InvariantCulture());
}

TEST(ChangeType, BooleansCharactersAndTexts) {
    // Nonzero numbers become true, NaN among them, since it is not equal to zero. Characters
    // convert to and from integers by code unit under a range check: é is 0xE9, or 233, which fits
    // uint8 but exceeds the 127 of int8. Characters paired with double or bool are invalid casts
    // whatever the value. The float 0.1f must give "0.1", the shortest text for a float, not the
    // longer digits of its widened double.
    const Case cases[] = {
        {true, TypeOf<std::int32_t>(), Object(1)},
        {false, TypeOf<double>(), Object(0.0)},
        {5, TypeOf<bool>(), Object(true)},
        {0.0, TypeOf<bool>(), Object(false)},
        {std::numeric_limits<double>::quiet_NaN(), TypeOf<bool>(), Object(true)},
        {u'A', TypeOf<std::int32_t>(), Object(65)},
        {u'é', TypeOf<std::int8_t>(), Fails::Overflow},
        {u'é', TypeOf<std::uint8_t>(), Object(std::uint8_t{0xE9})},
        {0x41, TypeOf<char16_t>(), Object(u'A')},
        {65536, TypeOf<char16_t>(), Fails::Overflow},
        {-1, TypeOf<char16_t>(), Fails::Overflow},
        {u'A', TypeOf<double>(), Fails::InvalidCast},
        {1.0, TypeOf<char16_t>(), Fails::InvalidCast},
        {true, TypeOf<char16_t>(), Fails::InvalidCast},
        {u'A', TypeOf<bool>(), Fails::InvalidCast},
        {-5, TypeOf<String>(), Object(String(u"-5"))},
        {1.5, TypeOf<String>(), Object(String(u"1.5"))},
        {0.1f, TypeOf<String>(), Object(String(u"0.1"))},
        {true, TypeOf<String>(), Object(String(u"True"))},
        {u'c', TypeOf<String>(), Object(String(u"c"))},
    };
    for (const Case& c : cases)
        Check(c, Core::CultureInfo::InvariantCulture());
}

TEST(ChangeType, EnumerationsAreSourcesOnly) {
    // An enumeration converts as its underlying number under the usual range checks: Level::Minus
    // is -1, which overflows uint8 but fits int16. Text uses member names, and 5 in Perm is Read
    // (1) with Exec (4). Nothing else converts to an enumeration, so 4 is refused for Color
    // although Blue has that value; only a value already of the target type passes. The Mask row
    // fails if the underlying value is taken as signed.
    const Case cases[] = {
        {Color::Blue, TypeOf<std::int32_t>(), Object(4)},
        {Color::Blue, TypeOf<std::int64_t>(), Object(std::int64_t{4})},
        {Color::Blue, TypeOf<String>(), Object(String(u"Blue"))},
        {static_cast<Perm>(5), TypeOf<String>(), Object(String(u"Read, Exec"))},
        {Perm::Exec, TypeOf<double>(), Object(4.0)},
        {Level::Minus, TypeOf<std::uint8_t>(), Fails::Overflow},
        {Level::Minus, TypeOf<std::int16_t>(), Object(std::int16_t{-1})},
        {static_cast<Mask>(std::numeric_limits<std::uint64_t>::max()), TypeOf<std::uint64_t>(),
         Object(std::numeric_limits<std::uint64_t>::max())},
        {Color::Red, TypeOf<bool>(), Object(true)},
        {Color::Red, TypeOf<Color>(), Object(Color::Red)},
        {4, TypeOf<Color>(), Fails::InvalidCast},
        {Color::Red, TypeOf<Perm>(), Fails::InvalidCast},
    };
    for (const Case& c : cases)
        Check(c, Core::CultureInfo::InvariantCulture());
}

TEST(ChangeType, AbsentValuesAndReferences) {
    const auto thing = Core::New<Thing>();
    const auto special = Core::New<SpecialThing>();
    // Null stays null for the reference targets String and Thing, but is an invalid cast for int32
    // and Color, which cannot hold it. An Object target takes the boxed 7 yet refuses a Thing.
    const Case cases[] = {
        {Object(), TypeOf<std::int32_t>(), Fails::InvalidCast},
        {Object(), TypeOf<Color>(), Fails::InvalidCast},
        {Object(), TypeOf<String>(), Object()},
        {Object(), TypeOf<Thing>(), Object()},
        {Object(thing), TypeOf<String>(), Fails::InvalidCast},
        {Object(special), TypeOf<Thing>(), Fails::InvalidCast},
        {Object(thing), TypeOf<Object>(), Fails::InvalidCast},
        {7, TypeOf<Object>(), Object(7)},
        {7, TypeOf<Thing>(), Fails::InvalidCast},
    };
    for (const Case& c : cases)
        Check(c, Core::CultureInfo::InvariantCulture());
    const Object same = Core::Convert::ChangeType(Object(thing), TypeOf<Thing>());
    EXPECT_EQ(same.AsRef<Thing>(), thing);
    const String text(u"kept");
    // Equality would also accept a copy with the same characters; ReferenceEquals demands that a
    // String converted to String comes back as the same object.
    EXPECT_TRUE(String::ReferenceEquals(Core::Convert::ChangeType(text, TypeOf<String>()).As<String>(), text));
    // A missing target type is an argument error, kept distinct from the invalid cast of a refused
    // conversion.
    EXPECT_THROW(Core::Convert::ChangeType(Object(1), nullptr), Core::ArgumentNullException);
}

TEST(ChangeType, DefaultsToTheInvariantCultureWhateverIsCurrent) {
    // Must stay alive through the calls below, because its destructor puts the previous culture
    // back. With German current, a ChangeType that followed it would read "1,5" as 1.5 and write
    // "1,5".
    const CultureScope german(u"de-DE");
    EXPECT_EQ(Core::Convert::ChangeType(String(u"1,5"), TypeOf<double>()), Object(15.0));
    EXPECT_EQ(Core::Convert::ChangeType(1.5, TypeOf<String>()), Object(String(u"1.5")));
    EXPECT_EQ(Core::Convert::ToString(1.5), u"1,5") << "default text uses the current culture";
}

TEST(ConvertToString, DefaultTextOfAnyValue) {
    const auto& invariant = Core::CultureInfo::InvariantCulture();
    EXPECT_EQ(Core::Convert::ToString(Object(), invariant), u"");
    EXPECT_EQ(Core::Convert::ToString(Object(false), invariant), u"False");
    // The value 3 has a member of its own, so its name is used rather than "Read, Write".
    EXPECT_EQ(Core::Convert::ToString(Object(static_cast<Perm>(3)), invariant), u"ReadWrite");
    // This value lies above the int64 maximum; going through a signed integer would print -1.
    EXPECT_EQ(Core::Convert::ToString(Object(std::uint64_t{18446744073709551615u}), invariant),
              u"18446744073709551615");
    EXPECT_EQ(Core::Convert::ToString(Object(Core::New<Thing>()), invariant), TypeOf<Thing>()->FullName());
}

}  // namespace

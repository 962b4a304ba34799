/*
 * Checks the text that StringConvert::ToString writes for plain values, enumerations, lists,
 * arrays and dictionaries, and that the text of numbers and members turns back into the same value
 * through StringConvert::To. Values go in either boxed in an Object, where the run-time type picks
 * the form, or with their static type, where separators may be given as well. Formatters
 * registered with AddFormatter stay in force after the call, so the tests that add them use an
 * enumeration declared here or remove the formatter again before they end. Culture changes are
 * held to a block by CultureScope.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/Dictionary.h"
#include "platform/base/List.h"
#include "platform/base/SortedDictionary.h"
#include "tests/platform/base/CultureScope.h"
#include "tests/tolvane/StringConvertFixtures.h"
#include "tolvane/StringConvert.h"

using namespace StringConvertFixtures;
using Core::New;
using Core::Object;
using Core::String;
using Core::TypeOf;
using Tolvane::StringConvert;

namespace {

// T is spelled out at the calls so that literals become elements of the wanted type:
// ListOf<String>({u"1", String(), u"2"}) mixes literals and strings, from which T could not be
// deduced.
template <typename T>
Core::Ref<Core::List<T>> ListOf(std::initializer_list<T> items) {
    return New<Core::List<T>>(items);
}

TEST(StringConvertFormat, ValuesAreWrittenInTheFormsThatAreRead) {
    // Both levels of a nested list are written with the same comma, so {{1, 2}, {3}} comes out as
    // 1,2,3 and the inner borders are lost.
    auto nested = New<Core::List<Core::Ref<Core::List<std::int32_t>>>>();
    nested->Add(ListOf<std::int32_t>({1, 2}));
    nested->Add(ListOf<std::int32_t>({3}));
    auto byName = New<Core::Dictionary<String, std::int32_t>>();
    byName->Add(u"a", 1);
    byName->Add(u"b", 2);
    // The inner comma is also the one between entries, so the expected text a:1,2 looks like an
    // entry a:1 followed by a piece without a key.
    auto listValues = New<Core::Dictionary<String, Core::Ref<Core::List<std::int32_t>>>>();
    listValues->Add(u"a", ListOf<std::int32_t>({1, 2}));
    struct Case {
        const char* name;
        Object value;
        const char16_t* expected;  // nullptr for the null string
    };
    // Member names lose a leading type name, or the type name without its ending Type: in
    // ColorType, ColorRed gives Red and ColorTypeGreen gives Green, while the member Color has
    // nothing left and gives an empty text. A number without a member is written in digits, as
    // with 99. Element text is not escaped, so the two strings "a,b" and "c" give a,b,c, which
    // would read back as three.
    const Case cases[] = {
        {"absent", Object(), nullptr},
        {"text", String(u"a,b"), u"a,b"},
        {"true", true, u"1"},
        {"false", false, u"0"},
        {"int", std::int32_t{-42}, u"-42"},
        {"uint64 max", std::numeric_limits<std::uint64_t>::max(), u"18446744073709551615"},
        {"double", 0.1, u"0.1"},
        {"large double", 1e17, u"1E+17"},
        {"float", 2.5f, u"2.5"},
        {"char", u'x', u"x"},
        {"member without prefix", ColorType::ColorRed, u"Red"},
        {"member with the whole type name", ColorType::ColorTypeGreen, u"Green"},
        {"member named like the prefix", ColorType::Color, u""},
        {"no member", Object::EnumFromInt64(TypeOf<ColorType>(), 99), u"99"},
        {"prefix without Type", Shape::ShapeRound, u"Round"},
        {"no prefix", Shape::Square, u"Square"},
        {"flags", Object::EnumFromInt64(TypeOf<Perm>(), 3), u"Read, Write"},
        {"list", ListOf<std::int32_t>({1, 2, 3}), u"1,2,3"},
        {"array", New<Core::Array<std::int32_t>>(std::initializer_list<std::int32_t>{1, 2, 3}), u"1,2,3"},
        {"empty list", New<Core::List<std::int32_t>>(), u""},
        {"booleans", ListOf<bool>({true, false}), u"1,0"},
        {"null element", ListOf<String>({String()}), u""},
        {"null among elements", ListOf<String>({u"1", String(), u"2"}), u"1,,2"},
        {"unescaped elements", ListOf<String>({u"a,b", u"c"}), u"a,b,c"},
        {"lists of lists", nested, u"1,2,3"},
        {"dictionary", byName, u"a:1,b:2"},
        {"empty dictionary", New<Core::Dictionary<String, std::int32_t>>(), u""},
        {"dictionary of lists", listValues, u"a:1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringConvert::ToString(c.value), String(c.expected));
    }
    // Here the argument has its static type and is not wrapped in an Object by the caller, so the
    // typed forms must agree with the table above.
    EXPECT_EQ(StringConvert::ToString(true), u"1");
    EXPECT_EQ(StringConvert::ToString(ColorType::ColorBlue), u"Blue");
}

// The values sit at the ends of their ranges or need many digits, such as 1.0 / 3.0 and
// denorm_min, so a text that is cut short or read into a narrower type would not compare equal.
// ColorType::Color is written as an empty text, and an empty text reads as Color again.
TEST(StringConvertFormat, NumbersAndMembersReadBackToThemselves) {
    const std::vector<Object> values = {
        std::numeric_limits<std::int8_t>::min(),
        std::numeric_limits<std::uint8_t>::max(),
        std::numeric_limits<std::int16_t>::min(),
        std::numeric_limits<std::uint16_t>::max(),
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::uint32_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        1.0 / 3.0,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(),
        -0.0,
        0.1f,
        std::numeric_limits<float>::max(),
        u' ',
        true,
        ColorType::ColorRed,
        ColorType::Color,
        Object::EnumFromInt64(TypeOf<ColorType>(), 99),
        Object::EnumFromInt64(TypeOf<Perm>(), 7),
    };
    // Writing and reading must happen under the same culture: German text has a decimal comma, and
    // a point there is a group separator, so a text written under the other culture would read as
    // a different number.
    for (const char16_t* culture : {u"", u"de-DE"}) {
        CultureScope scope(culture);
        for (const Object& value : values) {
            const String text = StringConvert::ToString(value);
            SCOPED_TRACE(text.ToUtf8());
            // The target type comes from the value itself, so the text needs to carry no type.
            EXPECT_EQ(StringConvert::To(text, value.GetType()), value);
        }
    }
    // A member whose name begins with the whole type name reads back as the zero value.
    EXPECT_EQ(StringConvert::To(StringConvert::ToString(ColorType::ColorTypeGreen), TypeOf<ColorType>()).ToInt64Bits(),
              0);
    // An empty element is dropped when read back.
    const auto list =
        StringConvert::To(StringConvert::ToString(ListOf<String>({u"1", String(), u"2"})), TypeOf<Core::List<String>>())
            .AsRef<Core::List<String>>();
    EXPECT_EQ(list->Items(), (std::vector<String>{u"1", u"2"}));
}

// A separator is a whole string here, not a set of characters, so " - " is written between
// elements as it stands. A null container gives the same empty text as one without elements.
TEST(StringConvertFormat, TypedFormsTakeSeparatorsAndNullContainers) {
    EXPECT_EQ(StringConvert::ToString(ListOf<std::int32_t>({1, -2, 3}), u"|"), u"1|-2|3");
    EXPECT_EQ(StringConvert::ToString(std::vector<double>{0.5, 2}, u" - "), u"0.5 - 2");
    EXPECT_EQ(StringConvert::ToString(Core::Ref<Core::List<std::int32_t>>()), u"");
    EXPECT_EQ(StringConvert::ToString(ListOf<ColorType>({ColorType::ColorRed, ColorType::ColorBlue})), u"Red,Blue");
    {
        CultureScope german(u"de-DE");
        // With the decimal comma of this culture the default separator would make 1,5,-0,25, where
        // decimals and elements look alike; the semicolon keeps them apart.
        EXPECT_EQ(StringConvert::ToString(std::vector<double>{1.5, -0.25}, u";"), u"1,5;-0,25");
    }

    auto sorted = New<Core::SortedDictionary<std::int32_t, bool>>();
    // The keys are added out of order, so the expected 1:1,2:0 shows that entries are written in
    // the order of the dictionary and not of insertion.
    sorted->Add(2, false);
    sorted->Add(1, true);
    EXPECT_EQ(StringConvert::ToString(sorted), u"1:1,2:0");
    // The first separator goes between entries, the second between a key and its value.
    EXPECT_EQ(StringConvert::ToString(sorted, u";", u"="), u"1=1;2=0");
    EXPECT_EQ(StringConvert::ToString(std::map<String, String>{{u"k", u"v"}}), u"k:v");
    EXPECT_EQ(StringConvert::ToString(Core::Ref<Core::Dictionary<std::int32_t, std::int32_t>>()), u"");
}

// The member names begin with the type name so that three texts for one value can be told apart: a
// formatter gives a, the enumeration form gives A, and the value's own text is MarkA.
enum class Mark : std::int32_t { MarkA = 1, MarkB = 2 };
void Describe(Core::TypeBuilder<Mark>& t) {
    t.Namespace("Tests").Member("MarkA", Mark::MarkA).Member("MarkB", Mark::MarkB);
}

// Each step builds on the registrations before it, so the order of the statements matters.
TEST(StringConvertFormat, ARegisteredFormatterWritesEveryLaterValueOfItsExactType) {
    StringConvert::AddFormatter<Mark>([](const Mark&) { return String(u"first"); });
    // Replaces the formatter above: if that one were still in use, the texts below would be
    // "first".
    StringConvert::AddFormatter<Mark>([](const Mark& m) { return String(m == Mark::MarkA ? u"a" : u"b"); });
    EXPECT_EQ(StringConvert::ToString(Object(Mark::MarkA)), u"a");
    EXPECT_EQ(StringConvert::ToString(ListOf<Mark>({Mark::MarkA, Mark::MarkB})), u"a,b");
    EXPECT_EQ(StringConvert::ToString(Object(ListOf<Mark>({Mark::MarkB}))), u"b");
    auto byMark = New<Core::Dictionary<Mark, Mark>>();
    byMark->Add(Mark::MarkA, Mark::MarkB);
    EXPECT_EQ(StringConvert::ToString(Object(byMark)), u"a:b");
    EXPECT_EQ(StringConvert::ToString(byMark), u"a:b");
    // The enumeration form itself is not a formatter lookup.
    EXPECT_EQ(StringConvert::ToString(Mark::MarkA), u"A");

    // One exact list type only.
    StringConvert::AddFormatter<Core::Ref<Core::List<Mark>>>(
        [](const Core::Ref<Core::List<Mark>>& l) { return String(u"marks:") + StringConvert::ToString(l, u"+"); });
    // The list formatter calls the typed form, which joins the elements through the Mark formatter
    // and does not look up the list formatter again, so there is no endless recursion: a and b
    // join to a+b, then marks: goes in front.
    EXPECT_EQ(StringConvert::ToString(Object(ListOf<Mark>({Mark::MarkA, Mark::MarkB}))), u"marks:a+b");
    // An array has another exact type than the list, so it is written element by element without
    // the marks: prefix.
    EXPECT_EQ(StringConvert::ToString(Object(New<Core::Array<Mark>>(std::initializer_list<Mark>{Mark::MarkA}))), u"a");

    // An empty function leaves the value's own text, without the enumeration form.
    StringConvert::AddFormatter<Mark>(nullptr);
    EXPECT_EQ(StringConvert::ToString(Object(Mark::MarkB)), u"MarkB");
}

TEST(StringConvertFormat, ANumberFormatterAlsoWritesTheElementsOfNumberLists) {
    // Writes the sign and leaves out the digits, so its output cannot be mistaken for the built-in
    // number text: 1 gives #+ and -5 gives #-.
    StringConvert::AddFormatter<std::int16_t>(
        [](const std::int16_t& n) { return String(u"#") + (n < 0 ? u"-" : u"+"); });
    const std::vector<std::int16_t> numbers{1, -1};
    // The three texts are taken while the formatter is in force and compared after it is removed,
    // so the removal does not depend on the outcome of the comparisons.
    const String typed = StringConvert::ToString(numbers);
    const String untyped = StringConvert::ToString(Object(New<Core::List<std::int16_t>>(numbers)));
    auto keyed = New<Core::Dictionary<std::int16_t, std::int16_t>>();
    keyed->Add(5, -5);
    const String dict = StringConvert::ToString(keyed);
    // Back to the default text, which for numbers is the built-in form.
    StringConvert::AddFormatter<std::int16_t>(nullptr);
    EXPECT_EQ(typed, u"#+,#-");
    EXPECT_EQ(untyped, u"#+,#-");
    EXPECT_EQ(dict, u"#+:#-");
    // The same vector as before now gives plain numbers, so nothing of the removed formatter is
    // kept for the element type.
    EXPECT_EQ(StringConvert::ToString(numbers), u"1,-1");
}

}  // namespace

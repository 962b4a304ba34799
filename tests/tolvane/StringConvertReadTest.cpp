/*
 * Checks StringConvert::To with a target type given at run time: a text and a Core::Type go in and
 * a boxed Object comes out. Tables of cases run through CheckAll, while Elements unpacks arrays
 * and lists for comparison. The conversions depend on shared static state, namely EnumIgnoreCase,
 * the default separator arrays and the registered parsers. A test that changes a setting or a
 * separator puts it back, and the parser test registers for enumerations declared next to it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/SortedDictionary.h"
#include "tests/platform/base/CultureScope.h"
#include "tests/tolvane/StringConvertFixtures.h"
#include "tolvane/StringConvert.h"

using namespace StringConvertFixtures;
using Core::Object;
using Core::String;
using Core::TypeOf;
using Tolvane::StringConvert;

namespace {

// The type of the expected value is part of the expectation, so it has to be built with the exact
// width: zero for an int8 target is std::int8_t{0}, not 0.
struct Case {
    const Core::Type* type;
    const char16_t* text;  // nullptr for the null string
    Object expected;
};

// A null text is shown as null without quotes, which keeps it apart from the empty text, shown as
// ''.
std::string Label(const Case& c) {
    return c.type->FullName().ToUtf8() + " <- " + (c.text ? "'" + String(c.text).ToUtf8() + "'" : "null");
}

void CheckAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(Label(c));
        const Object result = StringConvert::To(String(c.text), c.type);
        // The type has its own check, so a result with the right number in the wrong type is
        // reported as such.
        EXPECT_EQ(result.GetType(), c.expected.GetType());
        EXPECT_EQ(result, c.expected);
    }
}

// Goes through Core::IList, so one helper serves arrays and lists alike. The result is
// dereferenced without a check, so the Object must hold a list, and T must be its element type.
template <typename T>
std::vector<T> Elements(const Object& list) {
    std::vector<T> out;
    for (const Object& item : *list.AsRef<Core::IList>())
        out.push_back(item.As<T>());
    return out;
}

// Overwrites one character of a separator array for a scope.
class SeparatorScope {
public:
    // The old character is read in the initializer list, before the body overwrites it. The index
    // must lie inside the array.
    SeparatorScope(const Core::Ref<Core::Array<char16_t>>& separators, std::int32_t index, char16_t c)
        : _separators(separators), _index(index), _old((*separators)[index]) {
        (*_separators)[_index] = c;
    }
    // Runs on every way out of the block, including a fatal check or an exception, so later
    // conversions find the former separator.
    ~SeparatorScope() { (*_separators)[_index] = _old; }

private:
    // Refers to the caller's array itself, not to a copy; the change has to reach the array that
    // StringConvert reads.
    Core::Ref<Core::Array<char16_t>> _separators;
    std::int32_t _index;
    char16_t _old;
};

TEST(StringConvertRead, TextStaysTheVeryTextGiven) {
    const String text(u"a,b");
    // Compares identity, not characters: a string target hands back the same string object, with
    // no splitting at the comma.
    EXPECT_TRUE(String::ReferenceEquals(StringConvert::To(text, TypeOf<String>()).As<String>(), text));
    EXPECT_TRUE(StringConvert::To(String(), TypeOf<String>()).IsNull());
    // A null type is refused even though the text is fine.
    EXPECT_THROW(StringConvert::To(text, nullptr), Core::ArgumentNullException);
}

// Text that does not fit the target gives zero and does not throw. Integers take blanks around
// them and a sign, but no fraction, group separator or hexadecimal form, and a number out of range
// becomes 0 without wrapping: 2147483648 is one above the int32 maximum and gives 0.
// Floating-point targets do take group separators, and 1e400 overflows to infinity. A character
// needs a text of length one and keeps a blank, while bool ignores blanks and letter case and
// takes just 1 or true as true.
TEST(StringConvertRead, PrimitivesReadTheirFormsAndGiveZeroOtherwise) {
    CheckAll({
        {TypeOf<std::int32_t>(), u" 42 ", 42},
        {TypeOf<std::int32_t>(), u"+7", 7},
        {TypeOf<std::int32_t>(), u"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {TypeOf<std::int32_t>(), u"2147483648", 0},
        {TypeOf<std::int32_t>(), u"4.2", 0},
        {TypeOf<std::int32_t>(), u"1,000", 0},
        {TypeOf<std::int32_t>(), u"0x10", 0},
        {TypeOf<std::int32_t>(), u"", 0},
        {TypeOf<std::int32_t>(), nullptr, 0},
        {TypeOf<std::int32_t>(), u"- 1", 0},
        {TypeOf<std::int8_t>(), u"-128", std::int8_t{-128}},
        {TypeOf<std::int8_t>(), u"128", std::int8_t{0}},
        {TypeOf<std::uint8_t>(), u"255", std::uint8_t{255}},
        {TypeOf<std::uint8_t>(), u"-1", std::uint8_t{0}},
        {TypeOf<std::int16_t>(), u"-32769", std::int16_t{0}},
        {TypeOf<std::uint16_t>(), u"65535", std::uint16_t{65535}},
        {TypeOf<std::uint32_t>(), u"4294967296", std::uint32_t{0}},
        {TypeOf<std::int64_t>(), u"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {TypeOf<std::uint64_t>(), u"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {TypeOf<std::uint64_t>(), u"18446744073709551616", std::uint64_t{0}},
        {TypeOf<double>(), u" -1.5e3 ", -1500.0},
        {TypeOf<double>(), u"1,234.5", 1234.5},
        {TypeOf<double>(), u".5", 0.5},
        {TypeOf<double>(), u"1e400", std::numeric_limits<double>::infinity()},
        {TypeOf<double>(), u"abc", 0.0},
        {TypeOf<float>(), u"0.1", 0.1f},
        {TypeOf<float>(), u"", 0.0f},
        {TypeOf<char16_t>(), u"x", u'x'},
        {TypeOf<char16_t>(), u" ", u' '},
        {TypeOf<char16_t>(), u"xy", u'\0'},
        {TypeOf<char16_t>(), u"", u'\0'},
        {TypeOf<char16_t>(), nullptr, u'\0'},
        {TypeOf<bool>(), u"1", true},
        {TypeOf<bool>(), u"0", false},
        {TypeOf<bool>(), u"  TRUE\t", true},
        {TypeOf<bool>(), u"false", false},
        {TypeOf<bool>(), u"tRuE", true},
        {TypeOf<bool>(), u"yes", false},
        {TypeOf<bool>(), u"2", false},
        {TypeOf<bool>(), u" ", false},
        {TypeOf<bool>(), nullptr, false},
    });
}

// In German text the point groups digits and the comma starts the decimals, so "1.5" reads as
// 15.0. Integers take no grouping under this culture either, so "1.000" gives 0 and not 1000.
TEST(StringConvertRead, NumbersFollowTheCurrentCulture) {
    CultureScope german(u"de-DE");
    CheckAll({
        {TypeOf<double>(), u"1.234,5", 1234.5},
        {TypeOf<double>(), u"1,5e2", 150.0},
        {TypeOf<double>(), u"1.5", 15.0},
        {TypeOf<float>(), u"-0,25", -0.25f},
        {TypeOf<std::int32_t>(), u"1.000", 0},
        {TypeOf<std::int32_t>(), u" -12 ", -12},
    });
}

// A text may hold the full member name, the name without its prefix, or a number, and a number
// without a member is kept as it is. Unknown names give the zero value, and so do names in other
// letter case under the default setting. Green is not accepted for ColorTypeGreen, although that
// is how the member is written. For flags the names are combined, 1 for Read and 4 for Exec making
// 5, but one unknown name spoils the whole text: "Read,Nope" gives None, not Read.
TEST(StringConvertRead, EnumerationsByNameShortNameNumberOrZero) {
    const Object zeroColor = Core::Object::EnumFromInt64(TypeOf<ColorType>(), 0);
    CheckAll({
        {TypeOf<ColorType>(), u"ColorRed", ColorType::ColorRed},
        {TypeOf<ColorType>(), u"Red", ColorType::ColorRed},
        {TypeOf<ColorType>(), u" ColorBlue ", ColorType::ColorBlue},
        {TypeOf<ColorType>(), u"Blue", ColorType::ColorBlue},
        {TypeOf<ColorType>(), u"2", ColorType::ColorBlue},
        {TypeOf<ColorType>(), u"99", Core::Object::EnumFromInt64(TypeOf<ColorType>(), 99)},
        {TypeOf<ColorType>(), u"Green", zeroColor},
        {TypeOf<ColorType>(), u"colorred", zeroColor},
        {TypeOf<ColorType>(), u"Purple", zeroColor},
        {TypeOf<ColorType>(), u"", ColorType::Color},
        {TypeOf<ColorType>(), nullptr, ColorType::Color},
        {TypeOf<Shape>(), u"Round", Shape::ShapeRound},
        {TypeOf<Shape>(), u"Square", Shape::Square},
        {TypeOf<Shape>(), u"", Shape::None},
        {TypeOf<Perm>(), u"Read, Write", Core::Object::EnumFromInt64(TypeOf<Perm>(), 3)},
        {TypeOf<Perm>(), u"Read,Exec", Core::Object::EnumFromInt64(TypeOf<Perm>(), 5)},
        {TypeOf<Perm>(), u"Read,Nope", Perm::None},
        // 300 does not fit the byte: the number is not cut down to the member 44.
        {TypeOf<Tiny>(), u"300", Core::Object::EnumFromInt64(TypeOf<Tiny>(), 0)},
        {TypeOf<Tiny>(), u"44", Tiny::Small},
    });
}

TEST(StringConvertRead, EnumerationLetterCaseFollowsTheSettingAtEachCall) {
    // The setting is static and seen by every conversion, so it is switched back before the
    // results are checked.
    StringConvert::EnumIgnoreCase = true;
    const Object ignored = StringConvert::To(u"colorred", TypeOf<ColorType>());
    const Object shortIgnored = StringConvert::To(u"BLUE", TypeOf<ColorType>());
    StringConvert::EnumIgnoreCase = false;
    EXPECT_EQ(ignored, Object(ColorType::ColorRed));
    EXPECT_EQ(shortIgnored, Object(ColorType::ColorBlue));
    // The same text that was accepted a moment ago now gives zero, so the earlier match was not
    // remembered.
    EXPECT_EQ(StringConvert::To(u"colorred", TypeOf<ColorType>()).ToInt64Bits(), 0);
}

TEST(StringConvertRead, ArraysAndListsDropEmptyElementsAndKeepBlanks) {
    // Comma and semicolon both separate, and they may be mixed in one text; the empty piece
    // between the two commas does not become a 0.
    const Object ints = StringConvert::To(u"1,,2;3", TypeOf<Core::Array<std::int32_t>>());
    EXPECT_EQ(ints.GetType(), TypeOf<Core::Array<std::int32_t>>());
    EXPECT_EQ(Elements<std::int32_t>(ints), (std::vector<std::int32_t>{1, 2, 3}));
    // Pieces are not trimmed, so the blank stays in " b"; number elements ignore such blanks when
    // they are parsed.
    EXPECT_EQ(Elements<String>(StringConvert::To(u"a, b;", TypeOf<Core::Array<String>>())),
              (std::vector<String>{u"a", u" b"}));
    EXPECT_EQ(Elements<ColorType>(StringConvert::To(u"Red;ColorBlue", TypeOf<Core::List<ColorType>>())),
              (std::vector<ColorType>{ColorType::ColorRed, ColorType::ColorBlue}));
    // Null, empty and separators alone all give an empty container of the requested type, not
    // null. The cast gives the first item the pointer type of the others, since a bare nullptr
    // would leave the type of the braced list undeducible.
    for (const char16_t* empty : {static_cast<const char16_t*>(nullptr), u"", u",;,"}) {
        for (const Core::Type* type : {TypeOf<Core::Array<std::int32_t>>(), TypeOf<Core::List<std::int32_t>>()}) {
            const Object result = StringConvert::To(String(empty), type);
            // Fatal, because the next line uses the result as a list.
            ASSERT_EQ(result.GetType(), type);
            EXPECT_EQ(result.AsRef<Core::IList>()->Count(), 0);
        }
    }
    // Each element of the outer list is one piece.
    const Object nested = StringConvert::To(u"1,2", TypeOf<Core::List<Core::Ref<Core::List<std::int32_t>>>>());
    const auto outer = nested.AsRef<Core::List<Core::Ref<Core::List<std::int32_t>>>>();
    ASSERT_EQ(outer->Count(), 2);
    EXPECT_EQ((*outer)[0]->Items(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ((*outer)[1]->Items(), (std::vector<std::int32_t>{2}));
}

TEST(StringConvertRead, DictionariesCutEachEntryAtItsFirstKeyValueSeparator) {
    using Texts = Core::Dictionary<String, String>;
    // Both : and = separate a key from its value, and the first one found decides: a:1:2 gives the
    // value 1:2, and b=x:y gives x:y. The piece c has no such separator and is dropped, while d:
    // has one and gives an empty value.
    const auto texts = StringConvert::To(u"a:1:2,b=x:y;c;d:", TypeOf<Texts>()).AsRef<Texts>();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->Keys(), (std::vector<String>{u"a", u"b", u"d"}));
    EXPECT_EQ((*texts)[u"a"], u"1:2");
    EXPECT_EQ((*texts)[u"b"], u"x:y");
    EXPECT_EQ((*texts)[u"d"], u"");

    using Sorted = Core::SortedDictionary<std::int32_t, bool>;
    const auto sorted = StringConvert::To(u"2:1;1=true", TypeOf<Sorted>()).AsRef<Sorted>();
    ASSERT_NE(sorted, nullptr);
    // The text names key 2 first, but the sorted dictionary lists its keys in order.
    EXPECT_EQ(sorted->Keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE((*sorted)[1] && (*sorted)[2]);

    EXPECT_EQ(StringConvert::To(String(), TypeOf<Texts>()).AsRef<Texts>()->Count(), 0);
    // A repeated key throws; the later value does not replace the earlier one.
    EXPECT_THROW(StringConvert::To(u"a:1,a:2", TypeOf<Texts>()), Core::ArgumentException);
}

// A type without a parser or a container form still maps a null text to the null value, but any
// real text for Opaque ends in an exception.
TEST(StringConvertRead, OtherTypesGoToTheGeneralConversion) {
    EXPECT_TRUE(StringConvert::To(String(), TypeOf<Opaque>()).IsNull());
    EXPECT_THROW(StringConvert::To(u"x", TypeOf<Opaque>()), Core::InvalidCastException);
}

TEST(StringConvertRead, SplitValuesDropsEmptyPiecesAndReadsTheSeparatorsAtEachCall) {
    // A null separator array stands for the default list separators.
    const auto pieces = [](const String& text, const Core::Ref<Core::Array<char16_t>>& separator = nullptr) {
        return StringConvert::SplitValues(text, separator)->Items();
    };
    EXPECT_EQ(pieces(u"a,;b; c ,"), (std::vector<String>{u"a", u"b", u" c "}));
    // Separators passed in replace the defaults and do not add to them, so the comma stays inside
    // "b,c".
    EXPECT_EQ(pieces(u"a|b,c", Core::New<Core::Array<char16_t>>(std::initializer_list<char16_t>{u'|'})),
              (std::vector<String>{u"a", u"b,c"}));
    EXPECT_TRUE(pieces(String()).empty());
    // Compares references: even for a null text each call makes a new list, so a caller may change
    // its list without touching another caller's.
    EXPECT_NE(StringConvert::SplitValues(String()), StringConvert::SplitValues(String()));
    {
        // The bar takes the place of the semicolon, so "a;b|c" is now cut at the bar and keeps a;b
        // whole. List conversions follow the same array, as the check on "1|2" shows.
        SeparatorScope bar(StringConvert::DefaultListSeparators, 1, u'|');
        EXPECT_EQ(pieces(u"a;b|c"), (std::vector<String>{u"a;b", u"c"}));
        EXPECT_EQ(Elements<std::int32_t>(StringConvert::To(u"1|2", TypeOf<Core::List<std::int32_t>>())),
                  (std::vector<std::int32_t>{1, 2}));
    }
    {
        SeparatorScope hash(StringConvert::DefaultDictSeparators, 0, u'#');
        using Texts = Core::Dictionary<String, String>;
        // The cut falls at the new separator and the later colon stays in the value.
        const auto texts = StringConvert::To(u"a#1:2", TypeOf<Texts>()).AsRef<Texts>();
        EXPECT_EQ((*texts)[u"a"], u"1:2");
    }
}

// No member has the value zero, so a result of Low must come from a parser and cannot be the
// fallback for unknown text.
enum class Grade : std::int32_t { Low = 1, High = 2 };
void Describe(Core::TypeBuilder<Grade>& t) {
    t.Namespace("Tests").Member("Low", Grade::Low).Member("High", Grade::High);
}

enum class Unread : std::int32_t { One = 1 };
void Describe(Core::TypeBuilder<Unread>& t) { t.Namespace("Tests").Member("One", Unread::One); }

TEST(StringConvertRead, ALaterParserReplacesTheEarlierOneEverywhere) {
    StringConvert::AddParser<Grade>([](std::u16string_view, Grade& g) {
        g = Grade::Low;
        return true;
    });
    // Returns false for any text but A after it has stored Low. The conversion still gives Low, so
    // the value left by the parser counts even when it reports failure.
    StringConvert::AddParser<Grade>([](std::u16string_view text, Grade& g) {
        g = text == u"A" ? Grade::High : Grade::Low;
        return text == u"A";
    });
    EXPECT_EQ(StringConvert::To(u"A", TypeOf<Grade>()), Object(Grade::High));
    // High is a member name, yet it reads as Low: once a parser is registered, the names are no
    // longer consulted.
    EXPECT_EQ(StringConvert::To(u"High", TypeOf<Grade>()), Object(Grade::Low));
    EXPECT_EQ(Elements<Grade>(StringConvert::To(u"A,B", TypeOf<Core::Array<Grade>>())),
              (std::vector<Grade>{Grade::High, Grade::Low}));
    using ByGrade = Core::Dictionary<Grade, Grade>;
    // The parser serves keys as well as values: A becomes the key High and B the value Low.
    const auto byGrade = StringConvert::To(u"A:B", TypeOf<ByGrade>()).AsRef<ByGrade>();
    EXPECT_EQ((*byGrade)[Grade::High], Grade::Low);

    // An empty function makes every conversion to the type give the absent value.
    StringConvert::AddParser<Unread>(nullptr);
    EXPECT_TRUE(StringConvert::To(u"One", TypeOf<Unread>()).IsNull());
    // The absent value has no place in a list of enumeration values, so the list conversion throws
    // where the single one gives null.
    EXPECT_THROW(StringConvert::To(u"One", TypeOf<Core::List<Unread>>()), Core::ArgumentNullException);
}

}  // namespace

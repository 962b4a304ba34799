/*
 * Checks the forms of StringConvert::To whose target type is known at compile time: one value
 * named by a template argument, and outputs passed by reference, which may be several variables, a
 * list, an array or a dictionary. Besides the results, the tests fix what the caller's variables
 * hold when a parser throws halfway, and whether a container is reused or replaced. Parsers are
 * shared static state, so each test that reads Strict calls RegisterStrict itself and does not
 * lean on another test having run.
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
#include "tests/tolvane/StringConvertFixtures.h"
#include "tolvane/MultiDictionary.h"
#include "tolvane/StringConvert.h"

using namespace StringConvertFixtures;
using Core::New;
using Core::Ref;
using Core::String;
using Tolvane::StringConvert;

namespace {

Ref<Core::Array<char16_t>> Separators(std::initializer_list<char16_t> chars) {
    return New<Core::Array<char16_t>>(chars);
}

// Reads "A" as High and "B" as Low; any other text fails with FormatException.
enum class Strict : std::int32_t { Low = 1, High = 2 };
void Describe(Core::TypeBuilder<Strict>& t) {
    t.Namespace("Tests").Member("Low", Strict::Low).Member("High", Strict::High);
}

// The parser throws because returning false would not stop a conversion, and the tests need one
// that breaks off in the middle. Calling this again replaces the parser with an equal one.
void RegisterStrict() {
    StringConvert::AddParser<Strict>([](std::u16string_view text, Strict& s) {
        if (text != u"A" && text != u"B") throw Core::FormatException(u"not a grade");
        s = text == u"A" ? Strict::High : Strict::Low;
        return true;
    });
}

TEST(StringConvertTyped, OneValueGoesThroughTheSlotOrTheRunTimeRoad) {
    EXPECT_EQ(StringConvert::To<std::int32_t>(u"42"), 42);
    EXPECT_EQ(StringConvert::To<std::int32_t>(u"x"), 0);
    EXPECT_EQ(StringConvert::To<double>(u"2.5e-1"), 0.25);
    EXPECT_TRUE(StringConvert::To<String>(String()).IsNull());
    EXPECT_EQ(StringConvert::To<ColorType>(u"Red"), ColorType::ColorRed);
    EXPECT_EQ(StringConvert::To<Ref<Core::List<std::int32_t>>>(u"1;2")->Items(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_THROW(StringConvert::To<Ref<Opaque>>(u"x"), Core::InvalidCastException);
    // A single output takes the text as one piece. "1,2" is no integer and gives 0, not 1, and the
    // start value of -1 shows that the variable was written.
    std::int32_t whole = -1;
    StringConvert::To(u"1,2", whole);
    EXPECT_EQ(whole, 0);
}

// The tests convert the text "Zero", which by name would give Route::Zero. Neither parser ever
// gives that value, so a road that passes over the parser is noticed.
enum class Route : std::int32_t { Zero = 0, Plain = 1, Lambda = 2 };
void Describe(Core::TypeBuilder<Route>& t) {
    t.Namespace("Tests").Member("Zero", Route::Zero).Member("Plain", Route::Plain).Member("Lambda", Route::Lambda);
}

bool ReadRoutePlain(std::u16string_view, Route& m) {
    m = Route::Plain;
    return true;
}

// Parsers of either kind, a plain function and a function object, replace each other in turn: the typed
// road, the run-time road and the elements of the list form all follow the one registered last.
TEST(StringConvertTyped, EachKindOfParserReplacesTheOtherOnEveryRoad) {
    const StringConvert::ParseFunc<Route> lambda = [](std::u16string_view, Route& m) {
        m = Route::Lambda;
        return true;
    };
    // The order alternates so that each kind replaces the other; the later stages also show that a
    // kind can come back after it was replaced.
    const struct {
        StringConvert::ParseFunc<Route> parser;
        Route expected;
    } stages[] = {{&ReadRoutePlain, Route::Plain},
                  {lambda, Route::Lambda},
                  {&ReadRoutePlain, Route::Plain},
                  {lambda, Route::Lambda}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(static_cast<int>(stage.expected));
        StringConvert::AddParser<Route>(stage.parser);
        EXPECT_EQ(StringConvert::To<Route>(u"Zero"), stage.expected);
        EXPECT_EQ(StringConvert::To(u"Zero", Core::TypeOf<Route>()), Core::Object(stage.expected));
        Ref<Core::List<Route>> list;
        StringConvert::To(u"Zero,Zero", list);
        EXPECT_EQ(list->Items(), (std::vector<Route>{stage.expected, stage.expected}));
    }
    // With an empty function the run-time road can answer with a null Object, but the typed road
    // has to return a Route and throws instead.
    StringConvert::AddParser<Route>(nullptr);
    EXPECT_TRUE(StringConvert::To(u"Zero", Core::TypeOf<Route>()).IsNull());
    EXPECT_THROW(StringConvert::To<Route>(u"Zero"), Core::NullReferenceException);
}

// The cases of the run-time road again, each read as a piece inside a longer text, so that a parser that
// looks past its piece reads the characters around it.
TEST(StringConvertTyped, PiecesReadAsTheirWholeTextsDo) {
    // The bar is the separator because some of the texts, such as "1,000", hold a comma that has
    // to stay inside the piece.
    const auto bar = Separators({u'|'});
    for (const char16_t* text :
         {u" 42 ", u"+7", u"-2147483648", u"2147483648", u"4.2", u"1,000", u"0x10", u"- 1", u"9", u" ", u"1e3"}) {
        SCOPED_TRACE(String(text).ToUtf8());
        Ref<Core::List<std::int32_t>> ints;
        // The neighbours are digits next to the bars, so a parser that runs past its end changes
        // the result: "4.2" is read out of "5|4.2|5". The blank text is not an empty piece, so it
        // stays an element and the count remains three.
        StringConvert::To(String(u"5|") + text + u"|5", ints, bar);
        // The middle value is taken from the conversion of the text on its own, so this checks
        // that the two agree and not what the number is.
        EXPECT_EQ(ints->Items(), (std::vector<std::int32_t>{5, StringConvert::To<std::int32_t>(text), 5}));
        Ref<Core::List<double>> doubles;
        StringConvert::To(String(u"5|") + text + u"|5", doubles, bar);
        EXPECT_EQ(doubles->Items(), (std::vector<double>{5, StringConvert::To<double>(text), 5}));
        Ref<Core::Array<bool>> flags;
        StringConvert::To(String(u"1|") + text + u"|0", flags, bar);
        EXPECT_EQ(flags->Items(), (std::vector<bool>{true, StringConvert::To<bool>(text), false}));
    }
}

TEST(StringConvertTyped, OutputsTakeThePiecesInOrder) {
    // Starts at -1, which none of the texts contains, so a zero that was written differs from a
    // variable that was not touched.
    std::int32_t a = -1, b = -1, c = -1, d = -1, e = -1;
    StringConvert::To(u"1,2", a, b);
    EXPECT_EQ(std::vector({a, b}), std::vector({1, 2}));
    // Pieces beyond the last output are ignored, so the 5 is lost.
    StringConvert::To(u"3;4;5", a, b);
    EXPECT_EQ(std::vector({a, b}), std::vector({3, 4}));
    // Outputs without a piece are set to zero and do not keep their old value; b was 4 before this
    // call.
    StringConvert::To(u"5", a, b);
    EXPECT_EQ(std::vector({a, b}), std::vector({5, 0}));
    StringConvert::To(String(), a, b);
    EXPECT_EQ(std::vector({a, b}), std::vector({0, 0}));
    StringConvert::To(u"1,2,3,4,5,6", a, b, c, d, e);
    EXPECT_EQ(std::vector({a, b, c, d, e}), std::vector({1, 2, 3, 4, 5}));

    String text;
    ColorType color{};
    // The empty piece is skipped and takes up no output, so x goes to text and Blue to color.
    StringConvert::To(u"1,,x;Blue", a, text, color);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(text, u"x");
    EXPECT_EQ(color, ColorType::ColorBlue);

    RegisterStrict();
    a = -1;
    Strict grade = Strict::Low;
    c = -1;
    // Outputs are stored one by one: 7 is in place when C throws, and neither grade nor c has been
    // written.
    EXPECT_THROW(StringConvert::To(u"7,C,9", a, grade, c), Core::FormatException);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(grade, Strict::Low);
    EXPECT_EQ(c, -1);
}

TEST(StringConvertTyped, ListFormRefillsTheCallersListAndGrowsItOnce) {
    Ref<Core::List<std::int32_t>> list;
    // A null reference is given a new list, with room for exactly the pieces found.
    StringConvert::To(u"1,2;3", list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Items(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(list->Capacity(), 3);

    const auto same = list;
    // Taken to see whether the refill allocates: "7,,8" has two pieces, which fit the capacity of
    // three, so the elements must stay at the same address.
    const std::int32_t* storage = list->Items().data();
    StringConvert::To(u"7,,8", list);
    EXPECT_EQ(list, same);
    EXPECT_EQ(list->Items(), (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(list->Items().data(), storage);
    // Full after three, it grows once, to room for exactly the five pieces.
    StringConvert::To(u"1,2,3,4;5", list);
    EXPECT_EQ(list->Items(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->Capacity(), 5);

    // A text without pieces empties the caller's list and keeps the object; a null reference still
    // becomes an empty list and does not stay null.
    for (const char16_t* empty : {static_cast<const char16_t*>(nullptr), u"", u",;"}) {
        StringConvert::To(String(empty), list);
        EXPECT_EQ(list, same);
        EXPECT_EQ(list->Count(), 0);
        Ref<Core::List<std::int32_t>> fresh;
        StringConvert::To(String(empty), fresh);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->Count(), 0);
    }

    RegisterStrict();
    Ref<Core::List<Strict>> grades;
    // The list is already in the caller's variable when the parser throws, and it holds the
    // elements read so far: High for A, with B never reached.
    EXPECT_THROW(StringConvert::To(u"A,C,B", grades), Core::FormatException);
    EXPECT_EQ(grades->Items(), (std::vector<Strict>{Strict::High}));
}

TEST(StringConvertTyped, ArrayFormAlwaysStoresANewArray) {
    const auto before = New<Core::Array<std::int32_t>>(std::initializer_list<std::int32_t>{4, 5, 6});
    // Both variables refer to one array, so writing into it would show through before. The
    // conversion must store a new array and leave 4, 5, 6 alone.
    auto array = before;
    StringConvert::To(u"1|2|3", array, Separators({u'|'}));
    EXPECT_NE(array, before);
    EXPECT_EQ(array->Items(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(before->Items(), (std::vector<std::int32_t>{4, 5, 6}));
    for (const char16_t* empty : {static_cast<const char16_t*>(nullptr), u""}) {
        auto held = before;
        StringConvert::To(String(empty), held);
        EXPECT_NE(held, before);
        EXPECT_EQ(held->Length(), 0);
    }

    RegisterStrict();
    Ref<Core::Array<Strict>> grades;
    EXPECT_THROW(StringConvert::To(u"B,C,A", grades), Core::FormatException);
    ASSERT_NE(grades, nullptr);
    // The array is made at its full length of three and stored before the pieces are read. B has
    // become Low, and the places from the failing piece on still hold the zero value, which is no
    // member of Strict.
    EXPECT_EQ(grades->Items(), (std::vector<Strict>{Strict::Low, Strict{}, Strict{}}));
}

TEST(StringConvertTyped, DictionaryFormsCutEntriesThenKeysAndValues) {
    Ref<Core::Dictionary<String, std::int32_t>> hash;
    StringConvert::To(u"a:1,b=2,c", hash);
    EXPECT_EQ(hash->Keys(), (std::vector<String>{u"a", u"b"}));
    EXPECT_EQ((*hash)[u"b"], 2);
    const auto same = hash;
    // The dictionary object is kept but emptied first, so the old key b is gone. The entries
    // before the repeated key stay in, and a keeps its first value 1.
    EXPECT_THROW(StringConvert::To(u"x:1,a:1,a:2", hash), Core::ArgumentException);
    EXPECT_EQ(hash, same);
    EXPECT_EQ(hash->Keys(), (std::vector<String>{u"x", u"a"}));
    EXPECT_EQ((*hash)[u"a"], 1);

    Ref<Core::Dictionary<String, String>> texts;
    // An empty key is allowed as long as the separator is there: :v is stored under the empty
    // string.
    StringConvert::To(u"a:1:2,:v,k:", texts);
    EXPECT_EQ((*texts)[u"a"], u"1:2");
    EXPECT_EQ((*texts)[u""], u"v");
    EXPECT_EQ((*texts)[u"k"], u"");

    Ref<Core::SortedDictionary<String, std::int32_t>> sorted;
    StringConvert::To(u"b:2,a:1", sorted);
    EXPECT_EQ(sorted->Keys(), (std::vector<String>{u"a", u"b"}));
    EXPECT_THROW(StringConvert::To(u"a:1,a:2", sorted), Core::ArgumentException);

    Ref<Tolvane::MultiDictionary<String, std::int32_t>> multi;
    // A repeated key adds to the list of that key and does not throw, so three entries make two
    // keys.
    StringConvert::To(u"a:1,a:2,b:3", multi);
    ASSERT_EQ(multi->Count(), 2);
    EXPECT_EQ((*multi)[u"a"]->Items(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ((*multi)[u"b"]->Items(), (std::vector<std::int32_t>{3}));
    // The caller's dictionary is refilled, so a and b are gone and nothing is merged.
    StringConvert::To(u"c:4", multi);
    EXPECT_EQ(multi->Keys(), (std::vector<String>{u"c"}));

    const auto bar = Separators({u'|'});
    // With = as the sole key separator, c:3 cannot be cut and is dropped.
    StringConvert::To(u"a=1|b=2|c:3", hash, bar, Separators({u'='}));
    EXPECT_EQ(hash->Keys(), (std::vector<String>{u"a", u"b"}));
    // If just the entry separators are given, the default key separators stay in use, so both :
    // and = cut.
    StringConvert::To(u"a:1|b=2", hash, bar);
    EXPECT_EQ(hash->Keys(), (std::vector<String>{u"a", u"b"}));

    RegisterStrict();
    Ref<Core::Dictionary<Strict, Strict>> grades;
    // The first entry, High to Low, is stored before the second one fails at its value C, and no
    // entry for the key B is left behind.
    EXPECT_THROW(StringConvert::To(u"A:B,B:C", grades), Core::FormatException);
    EXPECT_EQ(grades->Count(), 1);
    EXPECT_EQ((*grades)[Strict::High], Strict::Low);
}

}  // namespace

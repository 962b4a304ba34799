/*
 * Checks the reading of integers and floating-point numbers from text and their writing as text,
 * under the invariant, German and French cultures. The reading tables go through ReadBoth, which
 * compares status and value with a second read of the same text inside a longer buffer. Parse and
 * TryParse are checked as the throwing and the boolean form. The formatting tests fix the exact
 * text, and the table for double also reads it back bit for bit.
 */
#include "platform/base/Number.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/Exceptions.h"
#include "tests/platform/base/CultureScope.h"

using Core::CultureInfo;
using Core::Number::ParseStatus;

namespace {

// Reads `text` both as an exact view and as a view into a longer buffer whose extra units would change
// the result if the reader looked past the end; both reads must agree.
template <typename T>
ParseStatus ReadBoth(std::u16string_view text, T& result,
                     const CultureInfo& culture = CultureInfo::InvariantCulture()) {
    const ParseStatus status = Core::Number::Read(text, culture, result);
    // The suffix begins with a digit so that reading too far changes the value: for "42" the
    // buffer is "429.5e7x", and one extra unit would give 429. The x at the end makes a read of
    // the whole buffer a format error.
    const std::u16string buffer = std::u16string(text) + u"9.5e7x";
    T again{};
    const ParseStatus statusAgain =
        Core::Number::Read(std::u16string_view(buffer).substr(0, text.size()), culture, again);
    EXPECT_EQ(status, statusAgain) << "past the end";
    using Bytes = std::array<unsigned char, sizeof(T)>;
    // Compared as bytes because NaN is unequal to itself, which would fail good reads, and because
    // 0.0 equals -0.0, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<Bytes>(result), std::bit_cast<Bytes>(again)) << "past the end";
    return status;
}

std::string Utf8(std::u16string_view text) { return Core::String(text).ToUtf8(); }

// The decimal text of one more than the magnitude written in `digits`.
std::u16string Increment(std::u16string digits) {
    std::size_t i = digits.size();
    // Carries over trailing nines: "99" turns into "00" and then gets a 1 in front, giving "100",
    // while "127" has nothing to carry and becomes "128".
    while (i > 0 && digits[i - 1] == u'9')
        digits[--i] = u'0';
    // Stopping at the minus sign puts the new digit behind it, so "-99" becomes "-100"; otherwise
    // the sign itself would be incremented.
    if (i == 0 || digits[i - 1] == u'-') {
        digits.insert(i, 1, u'1');
    } else {
        ++digits[i - 1];
    }
    return digits;
}

// An empty fixture that only carries the type, so the test below runs once for each integer type
// in the list.
template <typename T>
class IntegerLimits : public testing::Test {};
using IntegerKinds = testing::Types<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                    std::int64_t, std::uint64_t>;
TYPED_TEST_SUITE(IntegerLimits, IntegerKinds);

TYPED_TEST(IntegerLimits, RangeEndsReadAndOnePastOverflows) {
    using T = TypeParam;
    // The limits are written by the formatter itself, so a wrong text for a range end would also
    // show up here.
    const auto text = [](T v) {
        return std::u16string(Core::Number::ToString(v, CultureInfo::InvariantCulture()).View());
    };
    const std::u16string min = text(std::numeric_limits<T>::min());
    const std::u16string max = text(std::numeric_limits<T>::max());
    T value{};
    EXPECT_EQ(ReadBoth<T>(min, value), ParseStatus::Ok);
    EXPECT_EQ(value, std::numeric_limits<T>::min());
    EXPECT_EQ(ReadBoth<T>(u" +" + max + u" ", value), ParseStatus::Ok);
    EXPECT_EQ(value, std::numeric_limits<T>::max());
    // The value still holds the maximum from the read above, so the zero expected next proves that
    // an overflow resets it.
    EXPECT_EQ(ReadBoth<T>(Increment(max), value), ParseStatus::Overflow);
    EXPECT_EQ(value, T(0));
    // For unsigned types the minimum is "0", and Increment would make that "1", a valid number, so
    // one below the range is written out as "-1".
    EXPECT_EQ(ReadBoth<T>(std::is_signed_v<T> ? Increment(min) : u"-1", value), ParseStatus::Overflow);
    // A minus sign alone does not put a number out of range: minus zero is accepted for the
    // unsigned types too.
    EXPECT_EQ(ReadBoth<T>(u"-0", value), ParseStatus::Ok);
    // The reader has to go on checking the characters after the value has left the range, or the x
    // would be missed.
    EXPECT_EQ(ReadBoth<T>(Increment(max) + u"x", value), ParseStatus::Format) << "format wins over overflow";
    EXPECT_THROW(Core::Number::Parse<T>(Increment(max)), Core::OverflowException);
    EXPECT_THROW(Core::Number::Parse<T>(u"1.0"), Core::FormatException);
}

TEST(NumberParse, IntegerText) {
    struct Case {
        std::u16string_view text;
        ParseStatus status;
        std::int32_t value;
    };
    // The white space accepted at the ends is the space and U+0009 to U+000D; the neighbours
    // U+0008 and U+000E are refused, as is the no-break space. None may stand between sign and
    // digits. Leading zeros do not count towards overflow, however many there are, and full-width
    // digits are not digits here.
    const Case cases[] = {
        {u" 42 ", ParseStatus::Ok, 42},
        {u"+7", ParseStatus::Ok, 7},
        {u"\t\r\n-12\v\f", ParseStatus::Ok, -12},
        {u"000000000000000000000000042", ParseStatus::Ok, 42},
        {u"4.2", ParseStatus::Format, 0},
        {u"1,000", ParseStatus::Format, 0},
        {u"0x10", ParseStatus::Format, 0},
        {u"1e3", ParseStatus::Format, 0},
        {u"", ParseStatus::Format, 0},
        {u"   ", ParseStatus::Format, 0},
        {u"-", ParseStatus::Format, 0},
        {u"+-1", ParseStatus::Format, 0},
        {u"1 2", ParseStatus::Format, 0},
        {u"+ 5", ParseStatus::Format, 0},
        {u"-\t5", ParseStatus::Format, 0},
        {u" - ", ParseStatus::Format, 0},
        {u"\v+0012 \n", ParseStatus::Ok, 12},
        {u"5 x", ParseStatus::Format, 0},
        {u"1-", ParseStatus::Format, 0},
        {u"\u00A012", ParseStatus::Format, 0},
        {u"\u000812", ParseStatus::Format, 0},
        {u"12\u000E", ParseStatus::Format, 0},
        {u"\u001F-1", ParseStatus::Format, 0},
        {u"-1!", ParseStatus::Format, 0},
        {u"\uFF11\uFF12", ParseStatus::Format, 0},
        {u"99999999999999999999999", ParseStatus::Overflow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        // Starts at -1, so the rows that fail pass only if the reader writes 0.
        std::int32_t value = -1;
        EXPECT_EQ(ReadBoth(c.text, value), c.status);
        EXPECT_EQ(value, c.value);
    }
}

TEST(NumberParse, FloatingPointText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::u16string_view culture;
        std::u16string_view text;
        ParseStatus status;
        double value;
    };
    // Group separators are skipped between integer digits without checking group sizes, so "1,,2"
    // is 12, but one before the first digit or after the decimal separator is a format error.
    // Results too large become infinity and those too small become 0, both with status Ok. The
    // exponent of twenty digits must not wrap while it is read, and a zero stays zero however
    // large its exponent.
    const Case cases[] = {
        {u"", u"1.5", ParseStatus::Ok, 1.5},
        {u"", u" -0.25 ", ParseStatus::Ok, -0.25},
        {u"", u"1,234.5", ParseStatus::Ok, 1234.5},
        {u"", u"1,,2", ParseStatus::Ok, 12},
        {u"", u"1,5", ParseStatus::Ok, 15},
        {u"", u"1e3", ParseStatus::Ok, 1000},
        {u"", u"1E-2", ParseStatus::Ok, 0.01},
        {u"", u"2.5e+1", ParseStatus::Ok, 25},
        {u"", u".5", ParseStatus::Ok, 0.5},
        {u"", u"5.", ParseStatus::Ok, 5},
        {u"", u"0.1", ParseStatus::Ok, 0.1},
        {u"", u"123456789012345678901234567890", ParseStatus::Ok, 1.2345678901234568e29},
        {u"", u"1.7976931348623157e308", ParseStatus::Ok, std::numeric_limits<double>::max()},
        {u"", u"4.9406564584124654e-324", ParseStatus::Ok, std::numeric_limits<double>::denorm_min()},
        {u"", u"1e400", ParseStatus::Ok, inf},
        {u"", u"-1e400", ParseStatus::Ok, -inf},
        {u"", u"1e99999999999999999999", ParseStatus::Ok, inf},
        {u"", u"1e-400", ParseStatus::Ok, 0},
        {u"", u"0e99999999999", ParseStatus::Ok, 0},
        {u"", u"Infinity", ParseStatus::Ok, inf},
        {u"", u" -infinity ", ParseStatus::Ok, -inf},
        {u"", u"+INFINITY", ParseStatus::Ok, inf},
        {u"", u"1e", ParseStatus::Format, 0},
        {u"", u"1e+", ParseStatus::Format, 0},
        {u"", u".", ParseStatus::Format, 0},
        {u"", u",5", ParseStatus::Format, 0},
        {u"", u"1.2.3", ParseStatus::Format, 0},
        {u"", u"1.5,0", ParseStatus::Format, 0},
        {u"", u"1 000", ParseStatus::Format, 0},
        {u"", u"0x1p3", ParseStatus::Format, 0},
        {u"", u"Inf", ParseStatus::Format, 0},
        {u"", u"", ParseStatus::Format, 0},
        {u"de-DE", u"1.234,5", ParseStatus::Ok, 1234.5},
        {u"de-DE", u"1,5", ParseStatus::Ok, 1.5},
        {u"de-DE", u"1.5", ParseStatus::Ok, 15},
        {u"de-DE", u"-2,5e-1", ParseStatus::Ok, -0.25},
        {u"fr-FR", u"1\u202F234,5", ParseStatus::Ok, 1234.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.culture) + " " + Utf8(c.text));
        double value = -1;
        EXPECT_EQ(ReadBoth(c.text, value, CultureInfo::GetCultureInfo(c.culture)), c.status);
        EXPECT_EQ(value, c.value);
    }
    double value = 0;
    // Kept out of the table because NaN does not equal itself and EXPECT_EQ would fail.
    for (std::u16string_view nan : {u"NaN", u"nan", u"-NaN", u"+nan"}) {
        EXPECT_EQ(ReadBoth(nan, value), ParseStatus::Ok);
        EXPECT_TRUE(std::isnan(value)) << Utf8(nan);
    }
    // Too small for a double, so the result is -0.0. It equals 0, which is why the sign bit is
    // checked instead.
    EXPECT_EQ(ReadBoth(u"-1e-400", value), ParseStatus::Ok);
    EXPECT_TRUE(std::signbit(value));
}

TEST(NumberParse, SinglePrecisionIsRoundedOnce) {
    float value = 0;
    // Halfway between 1 and the next float, plus a little: read through double it would round to 1.
    EXPECT_EQ(ReadBoth(u"1.000000059604644775390625001", value), ParseStatus::Ok);
    // The next float is 1 + 2^-23. The text is 1 + 2^-24 plus 1e-27, an excess too small for a
    // double to keep, so a detour would land on the tie.
    EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
    // This text lies slightly above the largest float but nearer to it than to 2^128, so it rounds
    // down to it; 3.5e38 is beyond that and becomes infinity.
    EXPECT_EQ(ReadBoth(u"3.4028235e38", value), ParseStatus::Ok);
    EXPECT_EQ(value, std::numeric_limits<float>::max());
    EXPECT_EQ(ReadBoth(u"3.5e38", value), ParseStatus::Ok);
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
}

TEST(NumberParse, DefaultCultureIsTheCurrentOne) {
    // Relies on the invariant culture being current when the test starts; the scope on the next
    // line then changes the meaning of the same text from 15 to 1.5.
    EXPECT_EQ(Core::Number::Parse<double>(u"1,5"), 15);
    const CultureScope german(u"de-DE");
    EXPECT_EQ(Core::Number::Parse<double>(u"1,5"), 1.5);
    double value = 0;
    EXPECT_TRUE(Core::Number::TryParse(u"2,25", value));
    EXPECT_EQ(value, 2.25);
    EXPECT_FALSE(Core::Number::TryParse(u"x", value));
    EXPECT_EQ(value, 0);
}

TEST(NumberFormat, ShortestTextThatReadsBack) {
    struct Case {
        double value;
        std::u16string_view text;
    };
    // Plain digits are used up to 1e16 and down to 0.0001; beyond that comes an exponent with a
    // sign and at least two digits, as in 1E-05. The literal 12345678901234567 falls between two
    // doubles, which are 2 apart at this size, and is stored as the even neighbour ending in 68.
    // The smallest double is written as 5E-324 because that single digit is enough to read it
    // back.
    const Case cases[] = {
        {0.0, u"0"},
        {-0.0, u"-0"},
        {0.1, u"0.1"},
        {-1.5, u"-1.5"},
        {100.0, u"100"},
        {1e16, u"10000000000000000"},
        {1e17, u"1E+17"},
        {12345678901234567.0, u"12345678901234568"},
        {123456789012345680000.0, u"1.2345678901234568E+20"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-05"},
        {-1.5e-7, u"-1.5E-07"},
        {std::numeric_limits<double>::max(), u"1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), u"5E-324"},
        {std::numeric_limits<double>::infinity(), u"Infinity"},
        {-std::numeric_limits<double>::infinity(), u"-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), u"NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.text));
        const Core::String text = Core::Number::ToString(c.value, CultureInfo::InvariantCulture());
        EXPECT_EQ(text, c.text);
        // NaN is left out since its bits need not survive as text. The others are compared as
        // bits, so that -0 has to come back with its sign.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(Core::Number::Parse<double>(text, CultureInfo::InvariantCulture())),
                      std::bit_cast<std::uint64_t>(c.value));
        }
    }
    const CultureInfo& german = CultureInfo::GetCultureInfo(u"de-DE");
    // No group separators are written, though the reader accepts them.
    EXPECT_EQ(Core::Number::ToString(-1234.5, german), u"-1234,5");
    EXPECT_EQ(Core::Number::ToString(1.5e20, german), u"1,5E+20");
    // Both directions need the same culture: the German text "0,3" would read as 3 under the
    // invariant one.
    EXPECT_EQ(Core::Number::Parse<double>(Core::Number::ToString(0.3, german), german), 0.3);
}

TEST(NumberFormat, SinglePrecisionAndIntegers) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    // The digits must be the shortest for a float; widened to double, 0.1f would print as
    // 0.10000000149011612. The exponent form also starts earlier than for double, with 1e8 still
    // plain and 1e9 not.
    EXPECT_EQ(Core::Number::ToString(0.1f, invariant), u"0.1");
    EXPECT_EQ(Core::Number::ToString(1e8f, invariant), u"100000000");
    EXPECT_EQ(Core::Number::ToString(1e9f, invariant), u"1E+09");
    EXPECT_EQ(Core::Number::ToString(16777216.0f, invariant), u"16777216");
    EXPECT_EQ(Core::Number::ToString(std::numeric_limits<float>::max(), invariant), u"3.4028235E+38");
    EXPECT_EQ(Core::Number::ToString(std::int8_t{-128}, invariant), u"-128");
    // This minimum has no positive counterpart in int64, so it cannot be written by negating it
    // first in the same type.
    EXPECT_EQ(Core::Number::ToString(std::numeric_limits<std::int64_t>::min(), invariant), u"-9223372036854775808");
    EXPECT_EQ(Core::Number::ToString(std::numeric_limits<std::uint64_t>::max(), invariant), u"18446744073709551615");
}

}  // namespace

/*
 * Checks how Core::Enum reads members from text, writes values as text, builds values from
 * integers and tests membership, using the enumerations in EnumFixtures. Parse and TryParse run
 * over one table and must agree on each row: where Parse throws, TryParse returns false and clears
 * its result. The text table is also read back through Parse, which ties the two directions
 * together.
 */
#include "platform/base/Enum.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/base/Exceptions.h"
#include "platform/base/Type.h"
#include "tests/platform/base/EnumFixtures.h"

using namespace EnumFixtures;
using Core::String;
using Core::TypeOf;

namespace {

enum class Fails { Argument, Overflow };

struct ParseCase {
    const Core::Type* type;
    std::u16string_view text;
    bool ignoreCase;
    // Holds the bits as a signed number, so the largest Mask value, 18446744073709551615, is
    // written as -1.
    std::optional<std::int64_t> value;  // the value read, when it reads
    // Looked at only when value is empty, so just the overflow rows need to name it.
    Fails failure = Fails::Argument;
};

TEST(EnumParse, NamesNumbersAndFailures) {
    const Core::Type* color = TypeOf<Color>();
    // White space is dropped around the text and around each name. Listed names are combined by OR
    // even without a flags marker: "BLUE, green" is 4 | 2, or 6. An empty entry fails the whole
    // text, and so does a number mixed with names. A lone number need not match a member, as 99
    // shows, but must fit the underlying type: 128 overflows the signed byte of Level, and -1
    // overflows the unsigned Mask.
    const ParseCase cases[] = {
        {color, u"Red", false, 1},
        {color, u" Blue\t", false, 4},
        {color, u"red", false, std::nullopt},
        {color, u"red", true, 1},
        {color, u"BLUE, green", true, 6},
        {color, u"Red,Blue", false, 5},
        {color, u" Red , Green ", false, 3},
        {color, u"Red,", false, std::nullopt},
        {color, u",Red", false, std::nullopt},
        {color, u"Red,,Blue", false, std::nullopt},
        {color, u"Purple", false, std::nullopt},
        {color, u"", false, std::nullopt},
        {color, u"   ", false, std::nullopt},
        {color, u"99", false, 99},
        {color, u"+2", false, 2},
        {color, u" -3 ", false, -3},
        {color, u"0x10", false, std::nullopt},
        {color, u"1,Red", false, std::nullopt},
        {color, u"2147483648", false, std::nullopt, Fails::Overflow},
        {TypeOf<Level>(), u"127", false, 127},
        {TypeOf<Level>(), u"-128", false, -128},
        {TypeOf<Level>(), u"Minus", false, -1},
        {TypeOf<Level>(), u"128", false, std::nullopt, Fails::Overflow},
        {TypeOf<Mask>(), u"18446744073709551615", false, -1},
        {TypeOf<Mask>(), u"-1", false, std::nullopt, Fails::Overflow},
        {TypeOf<Perm>(), u"Read, Exec", false, 5},
        {TypeOf<Perm>(), u"256", false, std::nullopt, Fails::Overflow},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.type->Name().ToUtf8() + " '" + String(c.text).ToUtf8() + "'");
        const String text(c.text);
        // Starts as a non-null value, so the IsNull checks below prove that a failed TryParse
        // cleared it.
        Core::Object tried = 1;
        const bool read = Core::Enum::TryParse(c.type, text, c.ignoreCase, tried);
        EXPECT_EQ(read, c.value.has_value());
        if (c.value) {
            const Core::Object parsed = Core::Enum::Parse(c.type, text, c.ignoreCase);
            EXPECT_EQ(parsed.GetType(), c.type);
            EXPECT_EQ(parsed, Core::Enum::ToObject(c.type, *c.value));
            EXPECT_EQ(tried, parsed);
        } else if (c.failure == Fails::Overflow) {
            EXPECT_THROW(Core::Enum::Parse(c.type, text, c.ignoreCase), Core::OverflowException);
            EXPECT_TRUE(tried.IsNull());
        } else {
            EXPECT_THROW(Core::Enum::Parse(c.type, text, c.ignoreCase), Core::ArgumentException);
            EXPECT_TRUE(tried.IsNull());
        }
    }
}

TEST(EnumParse, AbsentArgumentsAndTypedForms) {
    Core::Object result;
    // Null text throws from Parse but is an ordinary failure for TryParse. A type that is not an
    // enumeration throws from both, as no text could be read into it.
    EXPECT_THROW(Core::Enum::Parse(TypeOf<Color>(), String()), Core::ArgumentNullException);
    EXPECT_FALSE(Core::Enum::TryParse(TypeOf<Color>(), String(), false, result));
    EXPECT_THROW(Core::Enum::Parse(nullptr, String(u"Red")), Core::ArgumentNullException);
    EXPECT_THROW(Core::Enum::Parse(TypeOf<std::int32_t>(), String(u"1")), Core::ArgumentException);
    EXPECT_THROW(Core::Enum::TryParse(TypeOf<String>(), String(u"1"), false, result), Core::ArgumentException);

    EXPECT_EQ(Core::Enum::Parse<Perm>(String(u"Write,Read")), Perm::ReadWrite);
    // Starts at Exec so that the reset to the zero value on failure can be seen.
    Perm perm = Perm::Exec;
    EXPECT_FALSE(Core::Enum::TryParse(String(u"Nope"), false, perm));
    EXPECT_EQ(perm, Perm::None);
    EXPECT_TRUE(Core::Enum::TryParse(String(u"exec"), true, perm));
    EXPECT_EQ(perm, Perm::Exec);
}

TEST(EnumText, NamesCombinationsAndNumbers) {
    struct Case {
        Core::Object value;
        std::u16string_view text;
    };
    // A flags value is split into members, preferring a combined one: 7 is ReadWrite (3) and Exec
    // (4), not three names. If a bit belongs to no member, the whole value is written as a number:
    // 13 is 8 + 4 + 1 and nothing declares 8. Zero uses a member name if there is one, so Perm
    // gives "None" but Mask gives "0".
    const Case cases[] = {
        {Color::Red, u"Red"},  // the first declared of two equal members
        {Color::Blue, u"Blue"},
        {static_cast<Color>(5), u"5"},  // no flags marker: no combination
        {static_cast<Color>(0), u"0"},
        {Perm::ReadWrite, u"ReadWrite"},
        {static_cast<Perm>(5), u"Read, Exec"},
        {static_cast<Perm>(7), u"ReadWrite, Exec"},
        {Perm::None, u"None"},
        {static_cast<Perm>(8), u"8"},
        {static_cast<Perm>(13), u"13"},
        {Level::Minus, u"Minus"},
        {static_cast<Level>(-5), u"-5"},
        {static_cast<Mask>(0), u"0"},
        {static_cast<Mask>(std::numeric_limits<std::uint64_t>::max()), u"18446744073709551615"},
    };
    for (const Case& c : cases) {
        const String text = Core::Enum::ToString(c.value);
        EXPECT_EQ(text, c.text);
        // Values are compared, not names, and the numeric texts must read back too, including
        // "18446744073709551615" for the unsigned Mask.
        EXPECT_EQ(Core::Enum::Parse(c.value.GetType(), text), c.value) << text.ToUtf8() << " reads back";
    }
    // A null value raises NullReferenceException here, whereas IsDefined reports its null value as
    // ArgumentNullException.
    EXPECT_THROW(Core::Enum::ToString(Core::Object()), Core::NullReferenceException);
    EXPECT_THROW(Core::Enum::ToString(Core::Object(3)), Core::ArgumentException);
}

TEST(EnumValues, FromIntegerAndMembership) {
    const Core::Type* color = TypeOf<Color>();
    EXPECT_EQ(Core::Enum::ToObject(color, 2), Core::Object(Color::Green));
    // 255 is FF in eight bits, which a signed byte reads as -1. ToObject does no range check,
    // whereas Parse rejects "128" for the same type.
    EXPECT_EQ(Core::Enum::ToObject(TypeOf<Level>(), 255), Core::Object(Level::Minus)) << "truncated to the width";
    EXPECT_THROW(Core::Enum::ToObject(TypeOf<std::int32_t>(), 1), Core::ArgumentException);

    struct Case {
        Core::Object value;
        bool defined;
    };
    // Only declared values count: 3 would be Red | Green, but no member has it. Names match by
    // exact case, and digits in a text are not read as a number, so "1" is undefined although Red
    // is 1.
    const Case cases[] = {
        {Color::Blue, true},      {static_cast<Color>(3), false}, {std::int32_t{4}, true}, {std::int32_t{3}, false},
        {String(u"Green"), true}, {String(u"green"), false},      {String(u"1"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Core::Enum::IsDefined(color, c.value), c.defined);
    // The value 1 belongs to Red, but a plain integer must have the underlying type of the
    // enumeration, here int32.
    EXPECT_THROW(Core::Enum::IsDefined(color, std::int64_t{1}), Core::ArgumentException);
    EXPECT_THROW(Core::Enum::IsDefined(color, Perm::Read), Core::ArgumentException);
    EXPECT_THROW(Core::Enum::IsDefined(color, Core::Object()), Core::ArgumentNullException);
}

}  // namespace

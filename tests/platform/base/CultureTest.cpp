/*
 * Checks culture lookup by name, setting and restoring the current culture, and comparison, prefix
 * and upper-casing of text. Several checks compare addresses, so they rely on a lookup returning
 * one shared instance per culture. CultureScope holds only a reference to the culture it replaces,
 * so that instance has to outlive the scope.
 */
#include "platform/base/CultureInfo.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "tests/platform/base/CultureScope.h"

using Core::CultureInfo;

TEST(Culture, NamedCulturesCarryTheirSymbols) {
    struct Case {
        std::u16string_view name;
        std::u16string_view decimal, group, list;
    };
    // Where the comma is the decimal separator, the list separator is a semicolon. The French
    // group separator is U+202F, a narrow no-break space, which an ordinary space would not match.
    const Case cases[] = {
        {u"", u".", u",", u","},
        {u"en-US", u".", u",", u","},
        {u"de-DE", u",", u".", u";"},
        {u"fr-FR", u",", u"\u202F", u";"},
    };
    for (const Case& c : cases) {
        const CultureInfo& culture = CultureInfo::GetCultureInfo(c.name);
        SCOPED_TRACE(culture.Name().ToUtf8());
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.NumberFormat().NumberDecimalSeparator, c.decimal);
        EXPECT_EQ(culture.NumberFormat().NumberGroupSeparator, c.group);
        EXPECT_EQ(culture.NumberFormat().NegativeSign, u"-");
        EXPECT_EQ(culture.ListSeparator(), c.list);
    }
    EXPECT_EQ(&CultureInfo::GetCultureInfo(u""), &CultureInfo::InvariantCulture());
    // Names are matched without regard to case, and both spellings lead to the same instance.
    EXPECT_EQ(&CultureInfo::GetCultureInfo(u"DE-de"), &CultureInfo::GetCultureInfo(u"de-DE"));
    EXPECT_THROW(CultureInfo::GetCultureInfo(u"xx-YY"), Core::ArgumentException);
}

TEST(Culture, CurrentIsInvariantUntilTheApplicationSetsAnother) {
    // Holds only if each test run earlier in this process has put the culture back.
    EXPECT_EQ(&CultureInfo::CurrentCulture(), &CultureInfo::InvariantCulture());
    {
        const CultureScope german(u"de-DE");
        EXPECT_EQ(CultureInfo::CurrentCulture().ListSeparator(), u";");
    }
    EXPECT_EQ(&CultureInfo::CurrentCulture(), &CultureInfo::InvariantCulture());
}

TEST(Culture, ComparisonOrdersLettersBeforeCase) {
    struct Case {
        std::u16string_view a, b;
        bool ignoreCase;
        int sign;
    };
    // Letters decide first and case only breaks a tie, lower before upper; a text sorts before a
    // longer one that it begins.
    const Case cases[] = {
        {u"abc", u"ABC", true, 0},
        {u"abc", u"ABC", false, -1},
        {u"ABC", u"abc", false, 1},
        {u"a", u"B", false, -1},  // by letter, not by code unit ('B' < 'a')
        {u"ab", u"abc", true, -1},
        {u"", u"", false, 0},
        {u"émile", u"ÉMILE", true, 0},
        {u"straße", u"STRAßE", true, 0},
        {u"привет", u"ПРИВЕТ", true, 0},
        {u"λόγος", u"ΛΌΓΟΣ", true, 0},
        {u"ｇａｍｅ", u"ＧＡＭＥ", true, 0},
        {u"剩余", u"剩余", false, 0},
        {u"a1", u"a2", true, -1},
    };
    const CultureInfo& culture = CultureInfo::InvariantCulture();
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::String(c.a).ToUtf8() + " / " + Core::String(c.b).ToUtf8());
        const int result = culture.Compare(c.a, c.b, c.ignoreCase);
        // Reduces the result to -1, 0 or 1, so Compare is free to return other magnitudes: for -5
        // this is 0 - 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        EXPECT_EQ(Core::EqualsOrdinalIgnoreCase(c.a, c.b), culture.Compare(c.a, c.b, true) == 0);
    }
    EXPECT_TRUE(culture.IsPrefix(u"Core.Types, Version=1.0.0.0", u"Core."));
    EXPECT_FALSE(culture.IsPrefix(u"core.Types", u"Core."));
    EXPECT_TRUE(culture.IsPrefix(u"core.Types", u"Core.", true));
    // The text is shorter than the prefix, so the answer must be false without reading beyond it.
    EXPECT_FALSE(culture.IsPrefix(u"Co", u"Core."));
    // Upper-casing ÿ (U+00FF) leads to U+0178, so the fixed offset of 0x20 that serves é would
    // give a wrong letter.
    EXPECT_EQ(culture.ToUpper(Core::String(u"hp_max ÿ")), u"HP_MAX Ÿ");
    EXPECT_TRUE(culture.ToUpper(Core::String()).IsNull());
}

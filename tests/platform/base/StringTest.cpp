/*
 * Checks the text type from the outside: null against empty, buffer sharing, UTF-8 conversion both
 * ways, bounds, trimming and concatenation. The conversion test drives a table of byte sequences
 * through FromUtf8 and back through ToUtf8, and the exception tests use ToUtf8 to compare messages
 * and stack traces with ordinary strings. The tests share no state, but one trace test depends on
 * the line layout of its helper function.
 */
#include "platform/base/String.h"

#include <gtest/gtest.h>

#include <source_location>
#include <unordered_set>

#include "platform/base/Exceptions.h"

using Core::String;

TEST(String, NullIsDistinctFromEmpty) {
    const String null;
    const String empty(u"");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(null, empty);
    EXPECT_EQ(null, String(nullptr));
    EXPECT_EQ(null.Length(), 0);
    // The hashes differ too, so null is not hashed as a text of length zero. The set below keeps
    // two entries because the values compare unequal.
    EXPECT_NE(null.Hash(), empty.Hash());
    EXPECT_TRUE(String::IsNullOrEmpty(null));
    EXPECT_TRUE(String::IsNullOrEmpty(empty));
    std::unordered_set<String> set{null, empty};
    EXPECT_EQ(set.size(), 2u);
}

TEST(String, CopiesShareOneBufferAndEqualTextsDoNot) {
    const String a(u"ab");
    const String copy = a;
    const String same(u"ab");
    EXPECT_TRUE(String::ReferenceEquals(a, copy));
    // A second construction from the same literal gets its own buffer, so reference equality
    // separates what == treats as equal. Equal texts must still hash alike, or hashed containers
    // would miss them.
    EXPECT_FALSE(String::ReferenceEquals(a, same));
    EXPECT_EQ(a, same);
    EXPECT_EQ(a.Hash(), same.Hash());
}

TEST(String, Utf8RoundTripAndMalformedInput) {
    // Input bytes, the UTF-16 units expected from them, and the bytes those units give back.
    // Malformed input does not round-trip, since U+FFFD is written as EF BF BD. The number of
    // replacements matters: E6 88 is a valid but cut-off start and yields one, while in ED A0 80
    // the A0 cannot follow ED, so each of the three bytes yields its own. Literals are split after
    // some escapes because a following b or A would be read as another hex digit.
    struct Case {
        std::string utf8;
        std::u16string units;
        std::string back;
    } cases[] = {
        {"", u"", ""},
        {"abc", u"abc", "abc"},
        {"剩余尝试次数", u"剩余尝试次数", "剩余尝试次数"},
        {"\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         u"a\uFFFDb",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE6\x88", u"\uFFFD", "\xEF\xBF\xBD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE6\x88"
         "A",
         u"\uFFFDA",
         "\xEF\xBF\xBD"
         "A"},
        {"\xE1\x80\x80\xEF\xBF\xBF\xE0\xA0\x80", u"\u1000\uFFFF\u0800", "\xE1\x80\x80\xEF\xBF\xBF\xE0\xA0\x80"},
        {"Assets/Res/Aot2Hot/剩余", u"Assets/Res/Aot2Hot/剩余", "Assets/Res/Aot2Hot/剩余"},
    };
    // Each case as it is, after a long ASCII run (texts decoded in two passes), and as a view whose
    // buffer goes on with continuation bytes that must not be read.
    const std::string run(300, 'x');
    const std::u16string run16(300, u'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const String s = String::FromUtf8(c.utf8);
        EXPECT_EQ(s.View(), c.units);
        EXPECT_EQ(s.ToUtf8(), c.back);
        EXPECT_EQ(String::FromUtf8(run + c.utf8).View(), run16 + c.units);
        // For the cut-off E6 88, one 80 read past the view would complete the character U+6200
        // instead of giving U+FFFD.
        const std::string padded = c.utf8 + "\x80\x80";
        EXPECT_EQ(String::FromUtf8(std::string_view(padded).substr(0, c.utf8.size())).View(), c.units);
    }
    // A high surrogate without its partner becomes one replacement character, and the x after it
    // survives.
    EXPECT_EQ(String(std::u16string_view(u"\xD800x", 2)).ToUtf8(), "\xEF\xBF\xBDx");
}

TEST(String, IndexingAndSubstringsCheckTheirBounds) {
    const String s(u"hello");
    EXPECT_EQ(s[4], u'o');
    EXPECT_THROW(s[5], Core::IndexOutOfRangeException);
    EXPECT_THROW(s[-1], Core::IndexOutOfRangeException);
    EXPECT_EQ(s.Substring(1, 3), u"ell");
    // Taking the whole text returns the same buffer rather than a copy.
    EXPECT_TRUE(String::ReferenceEquals(s.Substring(0), s));
    // A start at the very end is inside the bounds: the empty text, not a null one.
    EXPECT_EQ(s.Substring(5), String::Empty());
    EXPECT_FALSE(s.Substring(5).IsNull());
    EXPECT_THROW(s.Substring(6), Core::ArgumentOutOfRangeException);
    // Start and count each fit the length of 5, but their sum of 6 does not.
    EXPECT_THROW(s.Substring(2, 4), Core::ArgumentOutOfRangeException);
    EXPECT_EQ(String(u"  a b \t").Trim(), u"a b");
    EXPECT_EQ(String() + u"x", u"x");
    EXPECT_EQ(fmt::format("{}|{}", String(u"é"), String()), "é|");
}

TEST(Exception, FullTextFormHasKindMessageAndTrace) {
    try {
        throw Core::ArgumentNullException("stream");
    } catch (const Core::ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Value cannot be null. (Parameter 'stream')");
        EXPECT_EQ(e.ParamName(), u"stream");
        const std::string text = e.ToString().ToUtf8();
        // A backward search from position 0 can match only at the start, so 0 means the text
        // begins with this prefix.
        EXPECT_EQ(text.rfind("Core::ArgumentNullException: Value cannot be null. (Parameter 'stream')", 0), 0u);
        EXPECT_NE(text.find("\n   at "), std::string::npos);
    }
    EXPECT_EQ(Core::InvalidOperationException().Message(),
              u"Exception of type 'Core::InvalidOperationException' was thrown.");
}

namespace {

// Makes an exception on the line after the one that `where` then names.
[[gnu::noinline]] Core::FormatException MadeHere(std::source_location& where) {
    where = std::source_location::current();
    return Core::FormatException("made here");
}

}  // namespace

TEST(Exception, TraceNamesTheFunctionFileAndLineOfAFrame) {
    std::source_location where;
    const std::string text = MadeHere(where).ToString().ToUtf8();
    // The added 1 holds only while the return in MadeHere stays directly below the line that
    // captures the location; even a comment between them breaks this test. MadeHere must also keep
    // its own stack frame, hence its noinline.
    const std::string frame =
        fmt::format("MadeHere(std::source_location&) in {}:{}\n", where.file_name(), where.line() + 1);
    EXPECT_NE(text.find(frame), std::string::npos) << text;
}

TEST(String, ConcatenatesWithLiteralsOnEitherSide) {
    const String s(u"b");
    EXPECT_EQ(u"a" + s + u"c", u"abc");
    EXPECT_EQ(String() + String(), u"");
    EXPECT_FALSE((String() + String()).IsNull());
}

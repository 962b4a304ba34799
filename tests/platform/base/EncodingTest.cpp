/*
 * Checks that the encodings turn UTF-16 text into bytes and back, and that malformed input becomes
 * U+FFFD instead of an error, except in GetCharBytes, which throws for a surrogate. Two of the
 * tests also decode each input in two pieces at every split point, through a decoder that must
 * carry unfinished sequences from one call to the next.
 */
#include "platform/base/Encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

using Core::Encoding;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Feeds one decoder twice. The first call passes false, so a sequence cut by the split is kept for
// later; the second passes true to end the input, which turns an unfinished tail into U+FFFD. A
// split of 0 or of the full size gives an empty piece; a larger one breaks the precondition of
// std::span::first.
std::u16string DecodeInPieces(const Encoding& encoding, const Bytes& bytes, std::size_t split) {
    std::u16string text;
    const auto decoder = encoding.GetDecoder();
    decoder->Decode(std::span(bytes).first(split), false, text);
    decoder->Decode(std::span(bytes).subspan(split), true, text);
    return text;
}

// Created with false, it has an empty preamble, unlike Encoding::UTF8(); the round-trip table
// holds both.
const Core::Ref<Encoding> Utf8 = Core::New<Core::UTF8Encoding>(false);

}  // namespace

TEST(Encoding, Utf8EncodesTextAndReplacesUnpairedSurrogates) {
    struct Case {
        std::u16string text;
        Bytes bytes;
    };
    // The unpaired surrogates are built from a count and a code unit because a universal character
    // name may not denote a surrogate. Each becomes EF BF BD, the UTF-8 form of U+FFFD, and the x
    // after the first must survive.
    const Case cases[] = {
        {u"", {}},
        {u"A\u00E9\u20AC", {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}},
        {u"\U0001F600", {0xF0, 0x9F, 0x98, 0x80}},
        {std::u16string(1, char16_t{0xD83D}) + u"x", {0xEF, 0xBF, 0xBD, 'x'}},
        {std::u16string(1, char16_t{0xDE00}), {0xEF, 0xBF, 0xBD}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8->GetBytes(c.text), c.bytes);
        EXPECT_EQ(Utf8->GetByteCount(c.text), c.bytes.size());
    }
}

TEST(Encoding, Utf8DecodesMalformedBytesToReplacementCharacters) {
    struct Case {
        Bytes bytes;
        std::u16string text;
    };
    // A truncated but so far valid sequence gives one U+FFFD: E2 82 followed by 41 yields one,
    // then A. Bytes that cannot begin or continue a valid sequence count singly, so C0 AF gives
    // two, and ED A0 80, an encoded surrogate, gives three.
    const Case cases[] = {
        {{0x61, 0x80, 0x62}, u"a\uFFFDb"},
        {{0xC3}, u"\uFFFD"},
        {{0xE2, 0x82, 0x41}, u"\uFFFDA"},
        {{0xC0, 0xAF}, u"\uFFFD\uFFFD"},
        {{0xED, 0xA0, 0x80}, u"\uFFFD\uFFFD\uFFFD"},
        {{0xF0, 0x9F, 0x98, 0x80}, u"\U0001F600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8->GetString(c.bytes).View(), c.text);
        // The last split leaves the second piece empty: for the lone C3 the replacement then has
        // to come from the final call alone.
        for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
            EXPECT_EQ(DecodeInPieces(*Utf8, c.bytes, split), c.text) << "split at " << split;
        }
    }
}

TEST(Encoding, SingleCodeUnitsEncodeOnTheirOwnExceptSurrogates) {
    std::array<std::uint8_t, 4> out{};
    EXPECT_EQ(Utf8->GetCharBytes(u'A', out), 1u);
    EXPECT_EQ(Utf8->GetCharBytes(u'\u00E9', out), 2u);
    EXPECT_EQ(Utf8->GetCharBytes(u'\u20AC', out), 3u);
    EXPECT_EQ(out[0], 0xE2);
    // Half of a surrogate pair has no encoding of its own, and here the caller gets an exception,
    // not the replacement that GetBytes writes.
    EXPECT_THROW(Utf8->GetCharBytes(char16_t{0xD800}, out), Core::ArgumentException);
    EXPECT_THROW(Encoding::Unicode()->GetCharBytes(char16_t{0xDFFF}, out), Core::ArgumentException);
}

TEST(Encoding, EveryEncodingRoundTripsAndDecodesAcrossPieceBoundaries) {
    struct Case {
        Core::Ref<Encoding> encoding;
        std::string_view name;
        Bytes preamble;
        Bytes bytesOfA;
    };
    const Case cases[] = {
        {Encoding::UTF8(), "utf-8", {0xEF, 0xBB, 0xBF}, {0x41}},
        {Utf8, "utf-8", {}, {0x41}},
        {Encoding::Unicode(), "utf-16", {0xFF, 0xFE}, {0x41, 0x00}},
        {Encoding::BigEndianUnicode(), "utf-16BE", {0xFE, 0xFF}, {0x00, 0x41}},
        {Encoding::UTF32(), "utf-32", {0xFF, 0xFE, 0x00, 0x00}, {0x41, 0, 0, 0}},
        {Encoding::BigEndianUTF32(), "utf-32BE", {0x00, 0x00, 0xFE, 0xFF}, {0, 0, 0, 0x41}},
    };
    // One character for each UTF-8 length from one to four bytes, the last also a surrogate pair
    // in UTF-16, then a z that exposes a decoder out of step.
    const std::u16string text = u"A\u00E9\u20AC\U0001F600z";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encoding->WebName(), c.name);
        EXPECT_EQ(Bytes(c.encoding->Preamble().begin(), c.encoding->Preamble().end()), c.preamble);
        // GetBytes adds no preamble, even for the encodings that have one.
        EXPECT_EQ(c.encoding->GetBytes(u"A"), c.bytesOfA);
        const Bytes bytes = c.encoding->GetBytes(text);
        EXPECT_EQ(c.encoding->GetByteCount(text), bytes.size());
        EXPECT_EQ(c.encoding->GetString(bytes).View(), text);
        for (std::size_t split = 0; split <= bytes.size(); ++split) {
            EXPECT_EQ(DecodeInPieces(*c.encoding, bytes, split), text) << "split at " << split;
        }
    }
}

TEST(Encoding, WideEncodingsReplaceMalformedUnits) {
    struct Case {
        Core::Ref<Encoding> encoding;
        Bytes bytes;
        std::u16string text;
    };
    // In the little-endian rows 00 D8 is the high surrogate D800 with no partner, and an odd byte
    // at the end counts as one malformed unit. The UTF-32 bytes 00 00 11 00 are 0x110000, one past
    // the last code point.
    const Case cases[] = {
        {Encoding::Unicode(), {0x00, 0xD8, 0x41, 0x00}, u"\uFFFDA"},
        {Encoding::Unicode(), {0x00, 0xDC}, u"\uFFFD"},
        {Encoding::Unicode(), {0x41, 0x00, 0x42}, u"A\uFFFD"},
        {Encoding::BigEndianUnicode(), {0xD8, 0x00}, u"\uFFFD"},
        {Encoding::UTF32(), {0x00, 0x00, 0x11, 0x00}, u"\uFFFD"},
        {Encoding::UTF32(), {0x00, 0xD8, 0x00, 0x00}, u"\uFFFD"},
        {Encoding::BigEndianUTF32(), {0x00, 0x00, 0x00}, u"\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.encoding->GetString(c.bytes).View(), c.text);
}

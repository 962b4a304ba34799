// Reading integer text in the conventions of a culture, inline: data files hold a number in nearly every
// cell, so the integer readers of Number.h are defined here, where every caller can inline them.
// Included by Number.h; not to be included on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/base/CultureInfo.h"
#include "platform/base/String.h"

namespace Core::Number {

// The outcome of reading a number: read, text of the wrong form, or value outside the type's range.
enum class ParseStatus { Ok, Format, Overflow };

namespace IntegerText {

// The blanks that may surround a number: U+0009 to U+000D and the space, told by one compare and one
// bit test of a mask.
constexpr std::uint64_t kWhiteUnits = (std::uint64_t{1} << 0x20) | (std::uint64_t{0x1F} << 0x09);
constexpr bool IsWhite(char16_t c) noexcept { return c <= u' ' && ((kWhiteUnits >> c) & 1) != 0; }
constexpr bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// Moves `p` past `symbol` when the text before `end` continues with it; an empty symbol never matches.
inline bool Match(const char16_t*& p, const char16_t* end, const String& symbol) noexcept {
    const std::u16string_view s = symbol.View();
    if (s.empty() || static_cast<std::size_t>(end - p) < s.size() || std::u16string_view(p, s.size()) != s) {
        return false;
    }
    p += s.size();
    return true;
}

// An optionally signed run of digits: its sign, its value when it fits in 64 bits, and whether it does not.
struct Magnitude {
    bool negative = false;
    std::uint64_t value = 0;
    bool tooLarge = false;
};

// Reads an optionally signed run of digits between optional blanks into a fresh `magnitude`. The blanks
// after the number are cut off first, so that the digits run to the end of what is left; a run of at most
// 19 digits (which cannot overflow) is read in one loop without a range check, and only longer runs are
// read again with one.
inline ParseStatus Read(std::u16string_view text, const CultureInfo& culture, Magnitude& magnitude) noexcept {
    const char16_t* p = text.data();
    const char16_t* end = p + text.size();
    while (end != p && IsWhite(end[-1]))
        --end;
    if (p == end) return ParseStatus::Format;
    // The last unit left is not a blank, so the blanks in front end before it.
    while (IsWhite(*p))
        ++p;
    if (!IsDigit(*p)) {
        const CultureInfo::UnitSigns& signs = culture.SingleUnitSigns();
        if (signs.single) {
            // Signs of one character each: which one, if either, is taken without a branch.
            const bool isPlus = *p == signs.positive;
            const bool isMinus = (*p == signs.negative) & !isPlus;
            p += static_cast<std::ptrdiff_t>(isPlus | isMinus);
            magnitude.negative = isMinus;
        } else if (const NumberFormatInfo& format = culture.NumberFormat(); !Match(p, end, format.PositiveSign)) {
            magnitude.negative = Match(p, end, format.NegativeSign);
        }
    }
    const char16_t* const first = p;
    std::uint64_t value = 0;
    for (; p != end; ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - u'0');
        if (digit > 9) return ParseStatus::Format;
        value = value * 10 + digit;
    }
    if (p == first) return ParseStatus::Format;
    if (p - first > std::numeric_limits<std::uint64_t>::digits10) {
        value = 0;
        for (const char16_t* d = first; d != p && !magnitude.tooLarge; ++d) {
            const auto digit = static_cast<std::uint64_t>(*d - u'0');
            magnitude.tooLarge = value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
            if (!magnitude.tooLarge) value = value * 10 + digit;
        }
    }
    magnitude.value = value;
    return ParseStatus::Ok;
}

}  // namespace IntegerText

// Reads a signed integer within [min, max]; the typed Read narrows the result.
inline ParseStatus ReadSigned(std::u16string_view text, const CultureInfo& culture, std::int64_t min, std::int64_t max,
                              std::int64_t& result) noexcept {
    result = 0;
    IntegerText::Magnitude m;
    if (const ParseStatus status = IntegerText::Read(text, culture, m); status != ParseStatus::Ok) return status;
    // The limits are compared as magnitudes so that the minimum is reached without a signed overflow.
    const std::uint64_t limit = m.negative ? 0u - static_cast<std::uint64_t>(min) : static_cast<std::uint64_t>(max);
    if (m.tooLarge || m.value > limit) return ParseStatus::Overflow;
    result = static_cast<std::int64_t>(m.negative ? 0u - m.value : m.value);
    return ParseStatus::Ok;
}

// Reads an unsigned integer within [0, max]; the typed Read narrows the result.
inline ParseStatus ReadUnsigned(std::u16string_view text, const CultureInfo& culture, std::uint64_t max,
                                std::uint64_t& result) noexcept {
    result = 0;
    IntegerText::Magnitude m;
    if (const ParseStatus status = IntegerText::Read(text, culture, m); status != ParseStatus::Ok) return status;
    if (m.tooLarge || m.value > max || (m.negative && m.value != 0)) return ParseStatus::Overflow;
    result = m.value;
    return ParseStatus::Ok;
}

}  // namespace Core::Number

/*
 * Turns UTF-16 text into a double or a float under a culture's signs, separators and special
 * symbols. ReadFloating walks the text with a Cursor, collecting digits and a decimal exponent,
 * and FromDigits passes both to std::from_chars for rounding. When that scan finds no digit or
 * leaves text unread, the whole original text goes to ReadSpecial before the status becomes
 * Format. A magnitude beyond the type's range is no failure: it yields infinity or zero with
 * status Ok.
 */
#include <charconv>
#include <limits>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/Number.h"

namespace Core::Number {
namespace {

using IntegerText::IsDigit;
using IntegerText::IsWhite;

// A forward reader over the text; it never looks past the end of the view it was given.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : _text(text) {}

    bool AtEnd() const noexcept { return _pos == _text.size(); }
    char16_t Peek() const noexcept { return _text[_pos]; }
    bool PeekDigit() const noexcept { return !AtEnd() && IsDigit(Peek()); }
    void Next() noexcept { ++_pos; }
    std::size_t Position() const noexcept { return _pos; }
    void Rewind(std::size_t pos) noexcept { _pos = pos; }
    std::u16string_view Rest() const noexcept { return _text.substr(_pos); }

    void SkipWhite() noexcept {
        while (!AtEnd() && IsWhite(Peek()))
            Next();
    }
    // Consumes `symbol` when the text continues with it; an empty symbol never matches.
    bool Match(std::u16string_view symbol) noexcept {
        if (symbol.empty() || !Rest().starts_with(symbol)) return false;
        _pos += symbol.size();
        return true;
    }
    // Consumes the culture's positive or negative sign when the text continues with one; `negative` tells
    // which.
    void MatchSign(const NumberFormatInfo& format, bool& negative) noexcept {
        if (!Match(format.PositiveSign)) negative = Match(format.NegativeSign);
    }

private:
    std::u16string_view _text;
    std::size_t _pos = 0;
};

bool StartsWithIgnoreCase(std::u16string_view text, const String& prefix) noexcept {
    return !prefix.empty() && text.size() >= prefix.size() &&
           EqualsOrdinalIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The texts of infinity and not-a-number, alone or after a sign, in any letter case.
template <typename T>
bool ReadSpecial(std::u16string_view text, const NumberFormatInfo& format, T& result) noexcept {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    constexpr T infinity = std::numeric_limits<T>::infinity();
    constexpr T notANumber = std::numeric_limits<T>::quiet_NaN();
    const auto is = [](std::u16string_view a, const String& b) { return EqualsOrdinalIgnoreCase(a, b); };
    // The negative infinity symbol is matched only as a unit; the sign branches below add signed
    // forms of the other two symbols: plus before infinity or not-a-number, minus before
    // not-a-number alone.
    if (is(text, format.PositiveInfinitySymbol)) {
        result = infinity;
    } else if (is(text, format.NegativeInfinitySymbol)) {
        result = -infinity;
    } else if (is(text, format.NaNSymbol)) {
        result = notANumber;
    } else if (StartsWithIgnoreCase(text, format.PositiveSign)) {
        const std::u16string_view rest = text.substr(format.PositiveSign.size());
        if (is(rest, format.PositiveInfinitySymbol)) {
            result = infinity;
        } else if (is(rest, format.NaNSymbol)) {
            result = notANumber;
        } else {
            return false;
        }
    } else if (StartsWithIgnoreCase(text, format.NegativeSign) &&
               is(text.substr(format.NegativeSign.size()), format.NaNSymbol)) {
        result = notANumber;
    } else {
        return false;
    }
    return true;
}

// Converts significant digits times ten to `exponent`, correctly rounded; too large gives infinity,
// too small zero.
template <typename T>
T FromDigits(const std::string& digits, std::int64_t exponent) noexcept {
    if (digits.empty()) return T(0);
    constexpr std::int64_t far = 100000;
    // The sum is the decimal point's place relative to the first digit: "123" with exponent -2
    // gives 1, so the value is 0.123 times ten to the 1. It works as a size estimate because the
    // digits carry no leading zeros.
    if (exponent + static_cast<std::int64_t>(digits.size()) > far) return std::numeric_limits<T>::infinity();
    if (exponent + static_cast<std::int64_t>(digits.size()) < -far) return T(0);
    std::string text = digits + 'e' + std::to_string(exponent);
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    // std::from_chars leaves `value` untouched when out of range, so the same sum decides the
    // direction: "1" with exponent 400 gives 401 and infinity, with -400 it gives -399 and zero.
    if (error == std::errc::result_out_of_range) {
        return exponent + static_cast<std::int64_t>(digits.size()) > 0 ? std::numeric_limits<T>::infinity() : T(0);
    }
    return value;
}

template <typename T>
ParseStatus ReadFloating(std::u16string_view text, const CultureInfo& culture, T& result) noexcept {
    result = 0;
    const NumberFormatInfo& format = culture.NumberFormat();
    Cursor in(text);
    in.SkipWhite();
    bool negative = false;
    in.MatchSign(format, negative);
    std::string digits;  // significant digits, without leading zeros
    std::int64_t exponent = 0;
    bool anyDigit = false;
    bool fraction = false;
    while (!in.AtEnd()) {
        if (in.PeekDigit()) {
            anyDigit = true;
            // Leading zeros are dropped, yet those after the decimal separator still lower the
            // exponent: "0.05" leaves "5" with exponent -2.
            if (!digits.empty() || in.Peek() != u'0') digits.push_back(static_cast<char>(in.Peek()));
            if (fraction) --exponent;
            in.Next();
        } else if (!fraction && in.Match(format.NumberDecimalSeparator)) {
            fraction = true;
        } else if (!fraction && anyDigit && in.Match(format.NumberGroupSeparator)) {
            // Group separators are skipped anywhere after the first digit of the whole part, with
            // no check of group size: "1,2,3" reads as 123 when the separator is a comma.
            continue;
        } else {
            break;
        }
    }
    if (!anyDigit) return ReadSpecial(text, format, result) ? ParseStatus::Ok : ParseStatus::Format;
    if (!in.AtEnd() && (in.Peek() == u'e' || in.Peek() == u'E')) {
        const std::size_t mark = in.Position();
        in.Next();
        bool negativeExponent = false;
        in.MatchSign(format, negativeExponent);
        if (in.PeekDigit()) {
            std::int64_t written = 0;
            for (; in.PeekDigit(); in.Next()) {
                // Growth stops once a billion is reached, which keeps the sum far inside 64 bits;
                // further digits are still consumed so that they don't count as trailing text.
                if (written < 1'000'000'000) written = written * 10 + (in.Peek() - u'0');
            }
            exponent += negativeExponent ? -written : written;
        } else {
            // An e without digits is not an exponent: going back leaves it unread, so "5e" reaches
            // the trailing-text check below.
            in.Rewind(mark);
        }
    }
    in.SkipWhite();
    if (!in.AtEnd()) return ReadSpecial(text, format, result) ? ParseStatus::Ok : ParseStatus::Format;
    // Moves trailing zeros into the exponent without changing the value: "1500" becomes "15" with
    // exponent 2.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const T magnitude = FromDigits<T>(digits, exponent);
    // The sign is applied last, so "-0" gives negative zero.
    result = negative ? -magnitude : magnitude;
    return ParseStatus::Ok;
}

}  // namespace

ParseStatus ReadDouble(std::u16string_view text, const CultureInfo& culture, double& result) noexcept {
    return ReadFloating(text, culture, result);
}

// T is float down to std::from_chars, so the text is rounded once, not first to double.
ParseStatus ReadSingle(std::u16string_view text, const CultureInfo& culture, float& result) noexcept {
    return ReadFloating(text, culture, result);
}

void ThrowFormat() { throw FormatException(u"The text is not a number of the expected form."); }

void ThrowOverflow(std::string_view kindName) {
    throw OverflowException("The value is outside the range of " + std::string(kindName) + ".");
}

}  // namespace Core::Number

/*
 * Turns numbers into UTF-16 text with a culture's signs, decimal separator and symbols. Digits
 * come from std::to_chars as ASCII, are widened, and are appended to the caller's string. Integers
 * go through Digits, while both floating-point kinds share FormatFloating, which rearranges
 * scientific output into fixed or exponent notation. The Format functions run the matching Append
 * function on an empty string through Written.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/base/Number.h"

namespace Core::Number {
namespace {

// Widens char by char, so it is right for ASCII only; culture texts are appended as UTF-16
// instead.
void Append(std::u16string& out, std::string_view ascii) { out.append(ascii.begin(), ascii.end()); }

void Digits(std::u16string& out, std::string_view magnitude, bool negative, const CultureInfo& culture) {
    if (negative) out += culture.NumberFormat().NegativeSign.View();
    Append(out, magnitude);
}

// Lays out the shortest round-trip digits of a finite value: fixed notation while the decimal point stays
// within `precision` digits (the most that a value of the kind needs to read back) or the digits written,
// and with at most three zeros between the decimal point and the first digit; scientific ("1.5E+20",
// "1E-05") beyond that.
template <typename T>
void FormatFloating(std::u16string& out, T value, int precision, const CultureInfo& culture) {
    const NumberFormatInfo& format = culture.NumberFormat();
    if (std::isnan(value)) {
        out += format.NaNSymbol.View();
        return;
    }
    if (std::isinf(value)) {
        out += (value > 0 ? format.PositiveInfinitySymbol : format.NegativeInfinitySymbol).View();
        return;
    }
    std::array<char, 64> buffer{};
    // Without a precision argument, to_chars gives the fewest digits that read back as the same T.
    // The sign is taken off here and written later from the culture.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific)
            .ptr;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string digits;
    // Splits the text into bare digits and an exponent: 1234.5 arrives as "1.2345e+03" and becomes
    // "12345" with exponent 3.
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), end, exponent);
    // Keeps at least one digit, so that zero stays "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // signbit also catches negative zero, which a comparison with 0 would miss; it is written with
    // the sign.
    if (std::signbit(value)) out += format.NegativeSign.View();
    const int count = static_cast<int>(digits.size());
    // The position of the decimal point relative to the first digit.
    const int scale = digits == "0" ? 1 : exponent + 1;
    const std::u16string_view point = format.NumberDecimalSeparator.View();
    // For a double, 1e16 has scale 17 and stays fixed, while 1e17 has scale 18 and becomes
    // "1E+17". At the small end, 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4
    // and becomes "1E-05".
    if (scale > std::max(count, precision) || scale < -3) {
        out.push_back(static_cast<char16_t>(digits[0]));
        if (count > 1) {
            out += point;
            Append(out, std::string_view(digits).substr(1));
        }
        out.push_back(u'E');
        out += exponent < 0 ? format.NegativeSign.View() : format.PositiveSign.View();
        const std::string written = std::to_string(std::abs(exponent));
        // The exponent has at least two digits.
        if (written.size() < 2) out.push_back(u'0');
        Append(out, written);
    } else if (scale <= 0) {
        // For 0.0012 the digits are "12" and the scale is -2, so two zeros go between the
        // separator and the digits.
        out.push_back(u'0');
        out += point;
        out.append(static_cast<std::size_t>(-scale), u'0');
        Append(out, digits);
    } else {
        // With digits "12345" and scale 4 this writes "1234", then the separator and "5". With
        // digits "12" and scale 4 it writes "12" and pads with two zeros to "1200".
        Append(out, std::string_view(digits).substr(0, std::min(count, scale)));
        if (scale > count) out.append(static_cast<std::size_t>(scale - count), u'0');
        if (count > scale) {
            out += point;
            Append(out, std::string_view(digits).substr(static_cast<std::size_t>(scale)));
        }
    }
}

}  // namespace

void AppendSigned(std::u16string& out, std::int64_t value, const CultureInfo& culture) {
    // Negates in unsigned arithmetic, because the magnitude of the smallest 64-bit value,
    // 9223372036854775808, does not fit the signed type.
    const std::uint64_t magnitude =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    Digits(out, std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())), value < 0, culture);
}

void AppendUnsigned(std::u16string& out, std::uint64_t value, const CultureInfo& culture) {
    // The largest 64-bit value has 20 digits, so 24 characters are enough and the to_chars result
    // needs no error check.
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    Digits(out, std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())), false, culture);
}

void AppendDouble(std::u16string& out, double value, const CultureInfo& culture) {
    FormatFloating(out, value, 17, culture);
}

void AppendSingle(std::u16string& out, float value, const CultureInfo& culture) {
    // The value stays a float so that the shortest digits are those of a float: 0.1f gives "0.1",
    // where widening to double first would expose extra digits. The limit of 9 also switches to an
    // exponent earlier than for a double, so 1e9f is written "1E+09".
    FormatFloating(out, value, 9, culture);
}

namespace {

// Takes the Append function as a parameter, so each Format function yields the same text as its
// Append counterpart.
template <typename T, typename Append>
String Written(T value, const CultureInfo& culture, Append append) {
    std::u16string out;
    append(out, value, culture);
    return String(out);
}

}  // namespace

String FormatSigned(std::int64_t value, const CultureInfo& culture) { return Written(value, culture, &AppendSigned); }

String FormatUnsigned(std::uint64_t value, const CultureInfo& culture) {
    return Written(value, culture, &AppendUnsigned);
}

String FormatDouble(double value, const CultureInfo& culture) { return Written(value, culture, &AppendDouble); }

String FormatSingle(float value, const CultureInfo& culture) { return Written(value, culture, &AppendSingle); }

}  // namespace Core::Number

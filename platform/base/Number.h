// Reading and writing numbers in the conventions of a culture.
//
// Integer text: optional white space around, an optional leading sign (the culture's positive or negative
// sign), decimal digits only. Floating-point text adds the culture's group separator between integer
// digits, its decimal separator with a fraction, an exponent ("e" or "E", an optional sign, digits), and
// the culture's texts of infinity and not-a-number in any letter case. A text that is not of that form is
// a format failure, which wins over a value outside the type's range (an overflow failure). Floating-point
// values too large for the type read as infinity, as the IEEE formats define.
//
//     int32_t n = Core::Number::Parse<int32_t>(u" -42 ");                       // -42
//     double d = Core::Number::Parse<double>(u"1.234,5", CultureInfo::GetCultureInfo(u"de-DE"));
//     Core::String s = Core::Number::ToString(0.1);                             // "0.1"
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/CultureInfo.h"
#include "platform/base/IntegerParse.h"
#include "platform/base/String.h"

namespace Core {

// The number kinds that culture-aware parsing and formatting read and write: the integers of 8 to 64
// bits, signed and unsigned, and the two floating-point kinds.
template <typename T>
concept NumberKind = std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

namespace Number {

// The platform name of a number kind ("Int32", "Double"), used in failure messages.
template <NumberKind T>
constexpr std::string_view KindName() noexcept {
    if constexpr (std::same_as<T, std::int8_t>) return "SByte";
    if constexpr (std::same_as<T, std::uint8_t>) return "Byte";
    if constexpr (std::same_as<T, std::int16_t>) return "Int16";
    if constexpr (std::same_as<T, std::uint16_t>) return "UInt16";
    if constexpr (std::same_as<T, std::int32_t>) return "Int32";
    if constexpr (std::same_as<T, std::uint32_t>) return "UInt32";
    if constexpr (std::same_as<T, std::int64_t>) return "Int64";
    if constexpr (std::same_as<T, std::uint64_t>) return "UInt64";
    if constexpr (std::same_as<T, float>) return "Single";
    if constexpr (std::same_as<T, double>) return "Double";
}

// ReadSigned and ReadUnsigned, the integer readers, are in IntegerParse.h.
// Reads a 64-bit floating-point value, correctly rounded.
ParseStatus ReadDouble(std::u16string_view text, const CultureInfo& culture, double& result) noexcept;
// Reads a 32-bit floating-point value, rounded once from the text.
ParseStatus ReadSingle(std::u16string_view text, const CultureInfo& culture, float& result) noexcept;
// Append the text that the Format functions below give to `out`, for writers that build a longer text.
void AppendSigned(std::u16string& out, std::int64_t value, const CultureInfo& culture);
void AppendUnsigned(std::u16string& out, std::uint64_t value, const CultureInfo& culture);
void AppendDouble(std::u16string& out, double value, const CultureInfo& culture);
void AppendSingle(std::u16string& out, float value, const CultureInfo& culture);
// Writes a signed integer in the culture's signs.
String FormatSigned(std::int64_t value, const CultureInfo& culture);
// Writes an unsigned integer.
String FormatUnsigned(std::uint64_t value, const CultureInfo& culture);
// Writes the shortest text that reads back as the same 64-bit value.
String FormatDouble(double value, const CultureInfo& culture);
// Writes the shortest text that reads back as the same 32-bit value.
String FormatSingle(float value, const CultureInfo& culture);

// The format failure of a number text.
[[noreturn]] void ThrowFormat();
// The overflow failure of a value too large or too small for the kind named `kindName` ("Int32").
[[noreturn]] void ThrowOverflow(std::string_view kindName);

// Reads `text` as a T; on success stores the value in `result`, otherwise stores T's zero value.
template <NumberKind T>
ParseStatus Read(std::u16string_view text, const CultureInfo& culture, T& result) noexcept {
    if constexpr (std::same_as<T, double>) {
        return ReadDouble(text, culture, result);
    } else if constexpr (std::same_as<T, float>) {
        return ReadSingle(text, culture, result);
    } else if constexpr (std::is_signed_v<T>) {
        std::int64_t wide = 0;
        const ParseStatus status =
            ReadSigned(text, culture, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide);
        result = static_cast<T>(wide);
        return status;
    } else {
        std::uint64_t wide = 0;
        const ParseStatus status = ReadUnsigned(text, culture, std::numeric_limits<T>::max(), wide);
        result = static_cast<T>(wide);
        return status;
    }
}

// Reads `text` as a T; FormatException or OverflowException when it cannot.
template <NumberKind T>
T Parse(std::u16string_view text, const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    T result{};
    const ParseStatus status = Read(text, culture, result);
    if (status == ParseStatus::Format) ThrowFormat();
    if (status == ParseStatus::Overflow) ThrowOverflow(KindName<T>());
    return result;
}

// Reads `text` as a T into `result`; false, with T's zero value in `result`, when it cannot.
template <NumberKind T>
bool TryParse(std::u16string_view text, T& result,
              const CultureInfo& culture = CultureInfo::CurrentCulture()) noexcept {
    return Read(text, culture, result) == ParseStatus::Ok;
}

// The shortest text that reads back as the same value: integers as plain digits, floating-point values
// in fixed notation unless their magnitude calls for an exponent ("1E+17", "1E-05").
template <NumberKind T>
String ToString(T value, const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    if constexpr (std::same_as<T, double>) {
        return FormatDouble(value, culture);
    } else if constexpr (std::same_as<T, float>) {
        return FormatSingle(value, culture);
    } else if constexpr (std::is_signed_v<T>) {
        return FormatSigned(value, culture);
    } else {
        return FormatUnsigned(value, culture);
    }
}

// Appends ToString(value, culture) to `out`.
template <NumberKind T>
void AppendTo(std::u16string& out, T value, const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    if constexpr (std::same_as<T, double>) {
        AppendDouble(out, value, culture);
    } else if constexpr (std::same_as<T, float>) {
        AppendSingle(out, value, culture);
    } else if constexpr (std::is_signed_v<T>) {
        AppendSigned(out, value, culture);
    } else {
        AppendUnsigned(out, value, culture);
    }
}

}  // namespace Number
}  // namespace Core

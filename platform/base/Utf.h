// UTF-8 <-> UTF-16 transcoding shared by Core::String and the text encodings.
//
// Decoding never fails: every maximal ill-formed subsequence becomes one U+FFFD. Encoding writes an
// unpaired surrogate as U+FFFD (EF BF BD).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core::Utf {

// Number of UTF-16 code units that DecodeUtf8 produces for `bytes`.
std::size_t Utf16Length(std::string_view bytes) noexcept;

// Decodes `bytes` into `out`, which must hold Utf16Length(bytes) units; returns the units written.
std::size_t DecodeUtf8(std::string_view bytes, char16_t* out) noexcept;

// Number of bytes that EncodeUtf8 produces for `units`.
std::size_t Utf8Length(std::u16string_view units) noexcept;

// Appends the UTF-8 form of `units` to `out`.
void EncodeUtf8(std::u16string_view units, std::string& out);

// Code point of a surrogate pair.
constexpr char32_t CombineSurrogates(char16_t high, char16_t low) noexcept {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
}
constexpr bool IsHighSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDFFF; }

// Length of the UTF-8 sequence that starts with `lead`, 0 when `lead` cannot start one.
constexpr int Utf8SequenceLength(unsigned char lead) noexcept {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace Core::Utf

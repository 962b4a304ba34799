#include "platform/base/Utf.h"

#include <cstring>

namespace Core::Utf {
namespace {

constexpr char16_t Replacement = 0xFFFD;

// Length of the run of ASCII bytes at `bytes[i]`, counted eight at a time and rounded down to a whole
// number of eights: text is mostly ASCII, and eight bytes are tested with one mask.
std::size_t AsciiRun(std::string_view bytes, std::size_t i) noexcept {
    std::size_t run = 0;
    while (i + run + 8 <= bytes.size()) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i + run, 8);
        if ((word & 0x8080808080808080u) != 0) break;
        run += 8;
    }
    return run;
}

// Decodes one code point at `bytes[i]`, advancing `i` past it. Ill-formed input yields U+FFFD and
// advances past the maximal subpart of a valid sequence (at least one byte).
char32_t NextCodePoint(std::string_view bytes, std::size_t& i) noexcept {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = Utf8SequenceLength(lead);
    if (length == 1) {
        ++i;
        return lead;
    }
    if (length == 0) {
        ++i;
        return Replacement;
    }
    char32_t cp = lead & (0xFF >> (length + 1));
    std::size_t j = i + 1;
    for (int k = 1; k < length; ++k, ++j) {
        if (j >= bytes.size()) {
            i = j;
            return Replacement;
        }
        const auto b = static_cast<unsigned char>(bytes[j]);
        // The second byte has a narrower range for some leads (no overlongs, no surrogates, <= U+10FFFF).
        unsigned char lo = 0x80, hi = 0xBF;
        if (k == 1) {
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        }
        if (b < lo || b > hi) {
            i = j;
            return Replacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return cp;
}

}  // namespace

std::size_t Utf16Length(std::string_view bytes) noexcept {
    std::size_t units = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t run = AsciiRun(bytes, i); run > 0) {
            i += run;
            units += run;
            continue;
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            ++units;
            continue;
        }
        units += NextCodePoint(bytes, i) >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::size_t DecodeUtf8(std::string_view bytes, char16_t* out) noexcept {
    char16_t* start = out;
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t run = AsciiRun(bytes, i); run > 0) {
            for (std::size_t k = 0; k < run; ++k)
                out[k] = static_cast<unsigned char>(bytes[i + k]);
            out += run;
            i += run;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *out++ = b;
            ++i;
            continue;
        }
        // The common well-formed three-byte sequence (most CJK text): a lead whose second byte may be any
        // continuation byte, followed by two continuation bytes.
        if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 2 < bytes.size()) {
            const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            const auto b2 = static_cast<unsigned char>(bytes[i + 2]);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
                *out++ = static_cast<char16_t>(((b & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
                i += 3;
                continue;
            }
        }
        const char32_t cp = NextCodePoint(bytes, i);
        if (cp >= 0x10000) {
            *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(cp);
        }
    }
    return static_cast<std::size_t>(out - start);
}

std::size_t Utf8Length(std::u16string_view units) noexcept {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

void EncodeUtf8(std::u16string_view units, std::string& out) {
    out.reserve(out.size() + Utf8Length(units));
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (IsSurrogate(units[i])) {
            if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
                cp = CombineSurrogates(units[i], units[i + 1]);
                ++i;
            } else {
                cp = Replacement;
            }
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
}

}  // namespace Core::Utf

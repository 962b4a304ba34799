#include "platform/base/Encoding.h"

#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/Utf.h"

namespace Core {
namespace {

constexpr char16_t Replacement = 0xFFFD;

void AppendCodePoint(char32_t cp, std::u16string& out) {
    if (cp >= 0x10000) {
        out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Whether `bytes`, starting at a lead byte, are the beginning of a well-formed UTF-8 sequence that
// needs more bytes to complete.
bool IsIncompleteUtf8(std::span<const std::uint8_t> bytes) {
    const std::uint8_t lead = bytes[0];
    if (static_cast<std::size_t>(Utf::Utf8SequenceLength(lead)) <= bytes.size()) return false;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        std::uint8_t lo = 0x80, hi = 0xBF;
        if (i == 1) {
            if (lead == 0xE0) lo = 0xA0;
            if (lead == 0xED) hi = 0x9F;
            if (lead == 0xF0) lo = 0x90;
            if (lead == 0xF4) hi = 0x8F;
        }
        if (bytes[i] < lo || bytes[i] > hi) return false;
    }
    return true;
}

// Number of bytes at the end of `bytes` that start a sequence still waiting for more bytes.
std::size_t IncompleteUtf8Tail(std::span<const std::uint8_t> bytes) {
    for (std::size_t k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const std::uint8_t b = bytes[bytes.size() - k];
        if ((b & 0xC0) == 0x80) continue;
        return IsIncompleteUtf8(bytes.last(k)) ? k : 0;
    }
    return 0;
}

void AppendUtf8(std::span<const std::uint8_t> bytes, std::u16string& out) {
    const std::string_view chars = AsChars(bytes);
    const std::size_t start = out.size();
    out.resize(start + Utf::Utf16Length(chars));
    Utf::DecodeUtf8(chars, out.data() + start);
}

// Calls `each` with every code point of `text`, an unpaired surrogate taken as U+FFFD.
template <typename Each>
void ForEachCodePoint(std::u16string_view text, Each&& each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (Utf::IsSurrogate(text[i])) {
            if (Utf::IsHighSurrogate(text[i]) && i + 1 < text.size() && Utf::IsLowSurrogate(text[i + 1])) {
                cp = Utf::CombineSurrogates(text[i], text[i + 1]);
                ++i;
            } else {
                cp = Replacement;
            }
        }
        each(cp);
    }
}

class Utf8Decoder final : public Decoder {
public:
    void Decode(std::span<const std::uint8_t> bytes, bool flush, std::u16string& out) override {
        std::span<const std::uint8_t> data = bytes;
        if (!_pending.empty()) {
            _pending.insert(_pending.end(), bytes.begin(), bytes.end());
            data = _pending;
        }
        const std::size_t tail = flush ? 0 : IncompleteUtf8Tail(data);
        AppendUtf8(data.first(data.size() - tail), out);
        std::vector<std::uint8_t> rest(data.end() - static_cast<std::ptrdiff_t>(tail), data.end());
        _pending = std::move(rest);
    }

private:
    std::vector<std::uint8_t> _pending;
};

class Utf16Decoder final : public Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : _bigEndian(bigEndian) {}

    void Decode(std::span<const std::uint8_t> bytes, bool flush, std::u16string& out) override {
        for (const std::uint8_t b : bytes) {
            if (!_hasByte) {
                _byte = b;
                _hasByte = true;
                continue;
            }
            _hasByte = false;
            Unit(static_cast<char16_t>(_bigEndian ? (_byte << 8) | b : (b << 8) | _byte), out);
        }
        if (flush) {
            if (_high != 0 || _hasByte) out.push_back(Replacement);
            _high = 0;
            _hasByte = false;
        }
    }

private:
    void Unit(char16_t unit, std::u16string& out) {
        if (_high != 0) {
            if (Utf::IsLowSurrogate(unit)) {
                out.push_back(_high);
                out.push_back(unit);
                _high = 0;
                return;
            }
            out.push_back(Replacement);
            _high = 0;
        }
        if (Utf::IsHighSurrogate(unit)) {
            _high = unit;
        } else {
            out.push_back(Utf::IsLowSurrogate(unit) ? Replacement : unit);
        }
    }

    bool _bigEndian;
    bool _hasByte = false;
    std::uint8_t _byte = 0;
    char16_t _high = 0;
};

class Utf32Decoder final : public Decoder {
public:
    explicit Utf32Decoder(bool bigEndian) : _bigEndian(bigEndian) {}

    void Decode(std::span<const std::uint8_t> bytes, bool flush, std::u16string& out) override {
        for (const std::uint8_t b : bytes) {
            _bytes[_count++] = b;
            if (_count < 4) continue;
            _count = 0;
            const char32_t cp = _bigEndian ? (char32_t{_bytes[0]} << 24) | (char32_t{_bytes[1]} << 16) |
                                                 (char32_t{_bytes[2]} << 8) | _bytes[3]
                                           : (char32_t{_bytes[3]} << 24) | (char32_t{_bytes[2]} << 16) |
                                                 (char32_t{_bytes[1]} << 8) | _bytes[0];
            const bool valid = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
            AppendCodePoint(valid ? cp : Replacement, out);
        }
        if (flush && _count > 0) {
            out.push_back(Replacement);
            _count = 0;
        }
    }

private:
    bool _bigEndian;
    std::uint8_t _bytes[4] = {};
    std::size_t _count = 0;
};

}  // namespace

const Ref<Encoding>& Encoding::UTF8() {
    static const Ref<Encoding> encoding = New<UTF8Encoding>(true);
    return encoding;
}

const Ref<Encoding>& Detail::Utf8WithoutMark() {
    static const Ref<Encoding> encoding = New<UTF8Encoding>(false);
    return encoding;
}

const Ref<Encoding>& Encoding::Unicode() {
    static const Ref<Encoding> encoding = New<UnicodeEncoding>(false, true);
    return encoding;
}

const Ref<Encoding>& Encoding::BigEndianUnicode() {
    static const Ref<Encoding> encoding = New<UnicodeEncoding>(true, true);
    return encoding;
}

const Ref<Encoding>& Encoding::UTF32() {
    static const Ref<Encoding> encoding = New<UTF32Encoding>(false, true);
    return encoding;
}

const Ref<Encoding>& Encoding::BigEndianUTF32() {
    static const Ref<Encoding> encoding = New<UTF32Encoding>(true, true);
    return encoding;
}

std::size_t Encoding::GetByteCount(std::u16string_view text) const {
    std::uint8_t scratch[4];
    std::size_t count = 0;
    ForEachCodePoint(text, [&](char32_t cp) { count += EncodeCodePoint(cp, scratch); });
    return count;
}

void Encoding::GetBytes(std::u16string_view text, std::vector<std::uint8_t>& out) const {
    std::uint8_t scratch[4];
    ForEachCodePoint(text, [&](char32_t cp) {
        const std::size_t count = EncodeCodePoint(cp, scratch);
        out.insert(out.end(), scratch, scratch + count);
    });
}

std::vector<std::uint8_t> Encoding::GetBytes(std::u16string_view text) const {
    std::vector<std::uint8_t> bytes;
    GetBytes(text, bytes);
    return bytes;
}

std::size_t Encoding::GetCharBytes(char16_t unit, std::span<std::uint8_t, 4> out) const {
    if (Utf::IsSurrogate(unit)) {
        throw ArgumentException(u"A surrogate code unit cannot be encoded on its own.", u"unit");
    }
    return EncodeCodePoint(unit, out.data());
}

String Encoding::GetString(std::span<const std::uint8_t> bytes) const {
    std::u16string units;
    GetDecoder()->Decode(bytes, true, units);
    return String(units);
}

std::span<const std::uint8_t> UTF8Encoding::Preamble() const noexcept {
    static constexpr std::uint8_t mark[] = {0xEF, 0xBB, 0xBF};
    return _emitIdentifier ? std::span<const std::uint8_t>(mark) : std::span<const std::uint8_t>();
}

std::size_t UTF8Encoding::GetByteCount(std::u16string_view text) const { return Utf::Utf8Length(text); }

void UTF8Encoding::GetBytes(std::u16string_view text, std::vector<std::uint8_t>& out) const {
    std::size_t at = out.size();
    out.resize(at + Utf::Utf8Length(text));
    ForEachCodePoint(text, [&](char32_t cp) { at += EncodeCodePoint(cp, out.data() + at); });
}

String UTF8Encoding::GetString(std::span<const std::uint8_t> bytes) const { return String::FromUtf8(AsChars(bytes)); }

std::unique_ptr<Decoder> UTF8Encoding::GetDecoder() const { return std::make_unique<Utf8Decoder>(); }

std::size_t UTF8Encoding::CharSequenceLength(std::span<const std::uint8_t> head) const noexcept {
    const int length = Utf::Utf8SequenceLength(head[0]);
    return length == 0 ? 1 : static_cast<std::size_t>(length);
}

std::size_t UTF8Encoding::EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept {
    if (cp < 0x80) {
        out[0] = static_cast<std::uint8_t>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<std::uint8_t>(0xC0 | (cp >> 6));
        out[1] = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<std::uint8_t>(0xE0 | (cp >> 12));
        out[1] = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<std::uint8_t>(0xF0 | (cp >> 18));
    out[1] = static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
    return 4;
}

std::span<const std::uint8_t> UnicodeEncoding::Preamble() const noexcept {
    static constexpr std::uint8_t little[] = {0xFF, 0xFE};
    static constexpr std::uint8_t big[] = {0xFE, 0xFF};
    if (!_byteOrderMark) return {};
    return _bigEndian ? std::span<const std::uint8_t>(big) : std::span<const std::uint8_t>(little);
}

std::unique_ptr<Decoder> UnicodeEncoding::GetDecoder() const { return std::make_unique<Utf16Decoder>(_bigEndian); }

std::size_t UnicodeEncoding::CharSequenceLength(std::span<const std::uint8_t> head) const noexcept {
    const auto unit = static_cast<char16_t>(_bigEndian ? (head[0] << 8) | head[1] : (head[1] << 8) | head[0]);
    return Utf::IsHighSurrogate(unit) ? 4 : 2;
}

std::size_t UnicodeEncoding::EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept {
    const auto put = [&](std::size_t at, char16_t unit) {
        out[at + (_bigEndian ? 0 : 1)] = static_cast<std::uint8_t>(unit >> 8);
        out[at + (_bigEndian ? 1 : 0)] = static_cast<std::uint8_t>(unit & 0xFF);
    };
    if (cp < 0x10000) {
        put(0, static_cast<char16_t>(cp));
        return 2;
    }
    put(0, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    put(2, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    return 4;
}

std::span<const std::uint8_t> UTF32Encoding::Preamble() const noexcept {
    static constexpr std::uint8_t little[] = {0xFF, 0xFE, 0x00, 0x00};
    static constexpr std::uint8_t big[] = {0x00, 0x00, 0xFE, 0xFF};
    if (!_byteOrderMark) return {};
    return _bigEndian ? std::span<const std::uint8_t>(big) : std::span<const std::uint8_t>(little);
}

std::unique_ptr<Decoder> UTF32Encoding::GetDecoder() const { return std::make_unique<Utf32Decoder>(_bigEndian); }

std::size_t UTF32Encoding::EncodeCodePoint(char32_t cp, std::uint8_t* out) const noexcept {
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(cp >> (8 * i));
        out[_bigEndian ? 3 - i : i] = byte;
    }
    return 4;
}

}  // namespace Core

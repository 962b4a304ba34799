// Core::String: immutable text of UTF-16 code units, shared by reference, with a null state.
//
// A default-constructed String is null, which is distinct from the empty text: IsNull() is true if and
// only if the string was made from no text (default, nullptr). Equality and hash are ordinal over the
// code units; two nulls are equal, null never equals any text, the empty text included. Copying shares
// the one buffer (an atomic count increment); ReferenceEquals tells whether two strings share it.
// Lengths and indices count code units. One heap allocation per text: count, length and units together.
//
//     Core::String name = u"剩余";                  // from a UTF-16 literal
//     Core::String host = Core::String::FromUtf8(url); // from UTF-8 bytes, malformed input -> U+FFFD
//     fmt::print("{}\n", name);                       // printed as UTF-8
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Core {

class String {
public:
    // The null string.
    constexpr String() noexcept = default;
    constexpr String(std::nullptr_t) noexcept {}
    // Copies a null-terminated UTF-16 text; a null pointer gives the null string.
    String(const char16_t* text);
    // Copies the code units of `units` (never null, possibly empty).
    explicit String(std::u16string_view units);
    String(const char16_t* units, std::size_t length) : String(std::u16string_view(units, length)) {}
    // A text of `count` copies of `unit`.
    String(char16_t unit, std::size_t count);

    String(const String& other) noexcept : _rep(other._rep) { Retain(); }
    String(String&& other) noexcept : _rep(other._rep) { other._rep = nullptr; }
    String& operator=(const String& other) noexcept;
    String& operator=(String&& other) noexcept;
    ~String() { Release(); }

    // Decodes UTF-8; ill-formed sequences become U+FFFD.
    static String FromUtf8(std::string_view bytes);
    // A new string of `length` units that `fill` writes through the span it receives.
    template <typename Fill>
    static String Create(std::size_t length, Fill&& fill) {
        String s = Allocate(length);
        fill(std::span<char16_t>(s.MutableData(), length));
        return s;
    }
    // The shared empty text.
    static const String& Empty() noexcept;

    // UTF-8 form; the null string gives "". Unpaired surrogates are written as U+FFFD.
    std::string ToUtf8() const;

    bool IsNull() const noexcept { return _rep == nullptr; }
    static bool IsNullOrEmpty(const String& s) noexcept { return s.Length() == 0; }
    static bool IsNullOrWhiteSpace(const String& s) noexcept;
    // Number of code units; 0 for the null string.
    std::int32_t Length() const noexcept { return _rep ? _rep->length : 0; }
    bool empty() const noexcept { return Length() == 0; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(Length()); }

    // Code unit at `index`; IndexOutOfRangeException outside [0, Length()).
    char16_t operator[](std::int32_t index) const;
    // The units, null-terminated; an empty text for the null string.
    const char16_t* Data() const noexcept { return _rep ? Units(_rep) : u""; }
    std::u16string_view View() const noexcept { return {Data(), size()}; }
    operator std::u16string_view() const noexcept { return View(); }
    const char16_t* begin() const noexcept { return Data(); }
    const char16_t* end() const noexcept { return Data() + size(); }

    // Substring of `length` units from `start`; ArgumentOutOfRangeException when out of range.
    String Substring(std::int32_t start) const;
    String Substring(std::int32_t start, std::int32_t length) const;
    // First index of `unit` or of `text` at or after `start`, -1 when absent.
    std::int32_t IndexOf(char16_t unit, std::int32_t start = 0) const noexcept;
    std::int32_t IndexOf(std::u16string_view text, std::int32_t start = 0) const noexcept;
    bool StartsWith(std::u16string_view prefix) const noexcept { return View().starts_with(prefix); }
    bool EndsWith(std::u16string_view suffix) const noexcept { return View().ends_with(suffix); }
    bool StartsWith(char16_t unit) const noexcept { return View().starts_with(unit); }
    bool EndsWith(char16_t unit) const noexcept { return View().ends_with(unit); }
    // Copy without leading and trailing white space (the same string when there is none).
    String Trim() const;

    // Concatenation; a null operand counts as empty text, the result is never null.
    friend String operator+(const String& a, std::u16string_view b);
    friend String operator+(std::u16string_view a, const String& b);
    friend String operator+(const String& a, const String& b) { return a + b.View(); }
    friend String operator+(const String& a, const char16_t* b) { return a + std::u16string_view(b); }
    friend String operator+(const char16_t* a, const String& b) { return std::u16string_view(a) + b; }

    // Ordinal equality; null equals only null.
    friend bool operator==(const String& a, const String& b) noexcept {
        return a._rep == b._rep || (a._rep && b._rep && a.View() == b.View());
    }
    // Ordinal equality with a text; the null string equals no text.
    friend bool operator==(const String& a, std::u16string_view b) noexcept { return a._rep && a.View() == b; }
    friend bool operator==(const String& a, const char16_t* b) noexcept {
        return b ? a == std::u16string_view(b) : a.IsNull();
    }
    // Ordinal order; null sorts before every text.
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept;

    // True when both are null or both share one buffer.
    static bool ReferenceEquals(const String& a, const String& b) noexcept { return a._rep == b._rep; }
    // Ordinal hash of the code units; the null string hashes to 0, the empty text to another value.
    std::size_t Hash() const noexcept;

private:
    struct Rep {
        std::atomic<std::int32_t> refs;
        std::int32_t length;
    };
    static char16_t* Units(Rep* rep) noexcept { return reinterpret_cast<char16_t*>(rep + 1); }
    static String Allocate(std::size_t length);
    char16_t* MutableData() noexcept { return Units(_rep); }
    void Retain() const noexcept {
        if (_rep) _rep->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void Release() noexcept;

    Rep* _rep = nullptr;
};

// True for the white-space code units that Trim removes.
bool IsWhiteSpace(char16_t c) noexcept;

}  // namespace Core

template <>
struct std::hash<Core::String> {
    std::size_t operator()(const Core::String& s) const noexcept { return s.Hash(); }
};

// Prints the UTF-8 form; the null string prints as empty text.
template <>
struct fmt::formatter<Core::String> : fmt::formatter<std::string_view> {
    template <typename Context>
    auto format(const Core::String& s, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(s.ToUtf8(), ctx);
    }
};

#include "platform/base/String.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>

#include "platform/base/Exceptions.h"
#include "platform/base/Utf.h"

namespace Core {

bool IsWhiteSpace(char16_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

String String::Allocate(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2 - 16)) {
        throw OutOfMemoryException("String length exceeds the maximum");
    }
    void* memory = ::operator new(sizeof(Rep) + (length + 1) * sizeof(char16_t));
    String s;
    s._rep = ::new (memory) Rep{{1}, static_cast<std::int32_t>(length)};
    Units(s._rep)[length] = u'\0';
    return s;
}

void String::Release() noexcept {
    if (_rep && _rep->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        _rep->~Rep();
        ::operator delete(_rep);
    }
    _rep = nullptr;
}

String& String::operator=(const String& other) noexcept {
    other.Retain();
    Release();
    _rep = other._rep;
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        Release();
        _rep = other._rep;
        other._rep = nullptr;
    }
    return *this;
}

String::String(const char16_t* text) {
    if (text) *this = String(std::u16string_view(text));
}

String::String(std::u16string_view units) : String(Allocate(units.size())) {
    std::copy(units.begin(), units.end(), MutableData());
}

String::String(char16_t unit, std::size_t count) : String(Allocate(count)) { std::fill_n(MutableData(), count, unit); }

String String::FromUtf8(std::string_view bytes) {
    // A short text is decoded once, into a buffer on the stack, and copied; a long one is measured first.
    // The UTF-16 form never has more units than the UTF-8 form has bytes.
    constexpr std::size_t kShort = 256;
    if (bytes.size() <= kShort) {
        std::array<char16_t, kShort> decoded;
        const std::size_t length = Utf::DecodeUtf8(bytes, decoded.data());
        String s = Allocate(length);
        std::copy_n(decoded.data(), length, s.MutableData());
        return s;
    }
    String s = Allocate(Utf::Utf16Length(bytes));
    Utf::DecodeUtf8(bytes, s.MutableData());
    return s;
}

const String& String::Empty() noexcept {
    static const String empty(std::u16string_view{});
    return empty;
}

std::string String::ToUtf8() const {
    std::string out;
    Utf::EncodeUtf8(View(), out);
    return out;
}

bool String::IsNullOrWhiteSpace(const String& s) noexcept { return std::all_of(s.begin(), s.end(), IsWhiteSpace); }

char16_t String::operator[](std::int32_t index) const {
    if (index < 0 || index >= Length()) {
        throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return Data()[index];
}

String String::Substring(std::int32_t start) const { return Substring(start, Length() - start); }

String String::Substring(std::int32_t start, std::int32_t length) const {
    if (start < 0 || start > Length())
        throw ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
    if (length < 0 || start > Length() - length)
        throw ArgumentOutOfRangeException("length", "Index and length must refer to a location within the string.");
    if (start == 0 && length == Length()) return *this;
    return String(View().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

std::int32_t String::IndexOf(char16_t unit, std::int32_t start) const noexcept {
    if (start < 0 || start >= Length()) return -1;
    const auto at = View().find(unit, static_cast<std::size_t>(start));
    return at == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(at);
}

std::int32_t String::IndexOf(std::u16string_view text, std::int32_t start) const noexcept {
    if (start < 0 || start > Length()) return -1;
    const auto at = View().find(text, static_cast<std::size_t>(start));
    return at == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(at);
}

String String::Trim() const {
    const auto view = View();
    std::size_t first = 0, last = view.size();
    while (first < last && IsWhiteSpace(view[first]))
        ++first;
    while (last > first && IsWhiteSpace(view[last - 1]))
        --last;
    if (first == 0 && last == view.size()) return *this;
    return String(view.substr(first, last - first));
}

String operator+(const String& a, std::u16string_view b) {
    const auto left = a.View();
    return String::Create(left.size() + b.size(), [&](std::span<char16_t> out) {
        std::copy(left.begin(), left.end(), out.begin());
        std::copy(b.begin(), b.end(), out.begin() + static_cast<std::ptrdiff_t>(left.size()));
    });
}

String operator+(std::u16string_view a, const String& b) {
    const auto right = b.View();
    return String::Create(a.size() + right.size(), [&](std::span<char16_t> out) {
        std::copy(a.begin(), a.end(), out.begin());
        std::copy(right.begin(), right.end(), out.begin() + static_cast<std::ptrdiff_t>(a.size()));
    });
}

std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
    if (a.IsNull() || b.IsNull()) return !a.IsNull() <=> !b.IsNull();
    return a.View() <=> b.View();
}

std::size_t String::Hash() const noexcept {
    if (!_rep) return 0;
    // FNV-1a over the code units.
    std::uint64_t h = 14695981039346656037ull;
    for (char16_t c : View()) {
        h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 32)) | 1;
}

}  // namespace Core

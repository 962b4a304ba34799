// Cutting text into pieces at separator characters, without copying: the views that the conversions
// read elements, entries, keys and values from.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Tolvane::Detail {

// True when `c` is one of `separators`.
constexpr bool IsSeparator(char16_t c, std::span<const char16_t> separators) noexcept {
    for (const char16_t s : separators) {
        if (s == c) return true;
    }
    return false;
}

// Calls `onPiece` with every non-empty piece of `text` cut at each character of `separators`, in order.
template <typename F>
void ForEachPiece(std::u16string_view text, std::span<const char16_t> separators, F&& onPiece) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsSeparator(text[i], separators)) continue;
        if (i > start) onPiece(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) onPiece(text.substr(start));
}

// The number of pieces that ForEachPiece would give.
inline std::size_t CountPieces(std::u16string_view text, std::span<const char16_t> separators) noexcept {
    std::size_t count = 0;
    ForEachPiece(text, separators, [&count](std::u16string_view) { ++count; });
    return count;
}

// Where `entry` is cut into key and value: the first character of `separators`, npos when none is there.
constexpr std::size_t KeyValueCut(std::u16string_view entry, std::span<const char16_t> separators) noexcept {
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (IsSeparator(entry[i], separators)) return i;
    }
    return std::u16string_view::npos;
}

}  // namespace Tolvane::Detail

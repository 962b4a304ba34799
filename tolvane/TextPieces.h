// Cutting text into pieces at separator characters, without copying: the views that the conversions
// read elements, entries, keys and values from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Tolvane::Detail {

// A set of separator characters, tested in one step for the characters below 64 (where every usual
// separator lies) and by a search of the given characters for the others.
class SeparatorSet {
public:
    explicit SeparatorSet(std::span<const char16_t> separators) noexcept : _separators(separators) {
        for (const char16_t s : separators) {
            if (s < 64) {
                _low |= std::uint64_t{1} << s;
            } else {
                _high = true;
            }
        }
    }

    // True when `c` is one of the separators.
    bool Contains(char16_t c) const noexcept {
        if (c < 64) return ((_low >> c) & 1) != 0;
        if (!_high) return false;
        for (const char16_t s : _separators) {
            if (s == c) return true;
        }
        return false;
    }

private:
    std::span<const char16_t> _separators;
    std::uint64_t _low = 0;
    bool _high = false;
};

// Calls `onPiece` with every non-empty piece of `text` cut at each character of `separators`, in order.
template <typename F>
void ForEachPiece(std::u16string_view text, std::span<const char16_t> separators, F&& onPiece) {
    const SeparatorSet set(separators);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!set.Contains(text[i])) continue;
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

// Calls `onEntry(key, value)` for every non-empty piece of `text` cut at `separators` that holds one of
// `keyValueSeparators`, cut into key and value at the first of them; a piece without one is skipped.
template <typename F>
void ForEachEntry(std::u16string_view text, std::span<const char16_t> separators,
                  std::span<const char16_t> keyValueSeparators, F&& onEntry) {
    const SeparatorSet keyValue(keyValueSeparators);
    ForEachPiece(text, separators, [&](std::u16string_view entry) {
        for (std::size_t i = 0; i < entry.size(); ++i) {
            if (keyValue.Contains(entry[i])) {
                onEntry(entry.substr(0, i), entry.substr(i + 1));
                return;
            }
        }
    });
}

}  // namespace Tolvane::Detail

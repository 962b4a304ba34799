// The typed conversions of StringConvert: the definitions of its template members that read values,
// outputs and containers. Included by StringConvert.h; not to be included on its own.
#pragma once

#include <array>
#include <cstddef>

#include "platform/base/Exceptions.h"
#include "tolvane/StringConvert.h"
#include "tolvane/TextPieces.h"

namespace Tolvane {

// Converts text to types known at compile time. A single value first goes to the parser held for
// its type in ParserHolder, and only when that reports failure to the runtime To, whose boxed
// result is unpacked. The container overloads cut the text into views and read each one through
// ToValue, so they follow the same two steps without copying pieces that parse directly. Those
// views point into the caller's text, which must stay alive and unchanged during the call.
template <typename T>
T StringConvert::To(const Core::String& text) {
    T result{};
    if (ParserHolder<T>::Parse(text.View(), result)) return result;
    return To(text, Core::TypeOf<T>()).template As<T>();
}

// The counterpart of To for a view: a Core::String is built only when the parser fails and the
// runtime path needs one.
template <typename T>
T StringConvert::ToValue(std::u16string_view text) {
    T result{};
    if (ParserHolder<T>::Parse(text, result)) return result;
    return To(Core::String(text), Core::TypeOf<T>()).template As<T>();
}

// A single output takes the whole text uncut, separators included, unlike the overload for several
// outputs.
template <typename T1>
void StringConvert::To(const Core::String& text, T1& p1) {
    p1 = To<T1>(text);
}

// Reads two to five outputs from one text. With a comma as separator, "7,8" read into three ints
// gives 7, 8 and 0, while "1,2,3" read into two gives 1 and 2.
template <typename T1, typename T2, typename... Rest>
requires(sizeof...(Rest) <= 3) void StringConvert::To(const Core::String& text, T1& p1, T2& p2, Rest&... rest) {
    std::array<std::u16string_view, 2 + sizeof...(Rest)> pieces{};
    std::size_t found = 0;
    Detail::ForEachPiece(text.View(), DefaultListSeparators->Items(), [&](std::u16string_view piece) {
        // Pieces beyond the number of outputs are passed over; the test also keeps the write
        // inside the array.
        if (found < pieces.size()) pieces[found++] = piece;
    });
    // Covers only the pieces found, so that ArrayValueTo sees a missing one as out of range and
    // stores T{} instead of parsing an empty view.
    const std::span<const std::u16string_view> values(pieces.data(), found);
    ArrayValueTo(values, 0, p1);
    ArrayValueTo(values, 1, p2);
    std::int32_t index = 2;
    (ArrayValueTo(values, index++, rest), ...);
}

template <typename T>
void StringConvert::ArrayValueTo(std::span<const std::u16string_view> values, std::int32_t index, T& val) {
    // Must come before the cast below, which would turn a negative index into a huge one and
    // quietly give T{}.
    if (index < 0) throw Core::IndexOutOfRangeException(u"Index was outside the bounds of the array.");
    val = static_cast<std::size_t>(index) < values.size() ? ToValue<T>(values[static_cast<std::size_t>(index)]) : T{};
}

template <typename T>
void StringConvert::To(const Core::String& text, Core::Ref<Core::List<T>>& result,
                       const Core::Ref<Core::Array<char16_t>>& separator) {
    // Emptied before the text is looked at, so empty text leaves an empty list and not the earlier
    // contents.
    auto& items = Emptied(result).Items();
    if (text.empty()) return;
    const std::span<const char16_t> separators = SeparatorsOr(separator, DefaultListSeparators);
    const std::u16string_view view = text.View();
    // A list that is used again already has room; otherwise it grows once, by what the rest of the text
    // holds, when it is first full.
    Detail::ForEachPiece(view, separators, [&](std::u16string_view piece) {
        if (items.size() == items.capacity()) {
            // The offset of the current piece, which is not stored yet and so must be counted. For
            // "1,2,3" cut at commas with room for two, the third piece starts at 4, one piece
            // remains, and 3 are reserved.
            const auto done = static_cast<std::size_t>(piece.data() - view.data());
            items.reserve(items.size() + Detail::CountPieces(view.substr(done), separators));
        }
        items.push_back(ToValue<T>(piece));
    });
}

// Counts first and fills second, because the array gets its length when it is made. A new array
// replaces the one in result, so other holders of the old array do not see the change.
template <typename T>
void StringConvert::To(const Core::String& text, Core::Ref<Core::Array<T>>& result,
                       const Core::Ref<Core::Array<char16_t>>& separator) {
    if (text.empty()) {
        result = Core::New<Core::Array<T>>();
        return;
    }
    const std::span<const char16_t> separators = SeparatorsOr(separator, DefaultListSeparators);
    // Must use the same text and separators as the filling pass below; equal piece counts are what
    // keep index within items.
    const auto count = static_cast<std::int32_t>(Detail::CountPieces(text.View(), separators));
    result = Core::New<Core::Array<T>>(count);
    auto& items = result->Items();
    std::size_t index = 0;
    Detail::ForEachPiece(text.View(), separators,
                         [&](std::u16string_view piece) { items[index++] = ToValue<T>(piece); });
}

// Shared by the three dictionary overloads below: K and V are given explicitly, while D is deduced
// from result. Pieces without a key separator add no entry.
template <typename K, typename V, typename D>
void StringConvert::FillDictionary(const Core::String& text, Core::Ref<D>& result,
                                   const Core::Ref<Core::Array<char16_t>>& separator,
                                   const Core::Ref<Core::Array<char16_t>>& separatorKV) {
    D& dict = Emptied(result);
    if (text.empty()) return;
    Detail::ForEachEntry(text.View(), SeparatorsOr(separator, DefaultListSeparators),
                         SeparatorsOr(separatorKV, DefaultDictSeparators),
                         [&](std::u16string_view keyText, std::u16string_view valueText) {
                             // Separate statements fix the order, key before value, which function
                             // arguments would leave open.
                             K key = ToValue<K>(keyText);
                             V value = ToValue<V>(valueText);
                             dict.Add(key, std::move(value));
                         });
}

template <typename K, typename V>
void StringConvert::To(const Core::String& text, Core::Ref<Core::Dictionary<K, V>>& result,
                       const Core::Ref<Core::Array<char16_t>>& separator,
                       const Core::Ref<Core::Array<char16_t>>& separatorKV) {
    FillDictionary<K, V>(text, result, separator, separatorKV);
}

template <typename K, typename V>
void StringConvert::To(const Core::String& text, Core::Ref<Core::SortedDictionary<K, V>>& result,
                       const Core::Ref<Core::Array<char16_t>>& separator,
                       const Core::Ref<Core::Array<char16_t>>& separatorKV) {
    FillDictionary<K, V>(text, result, separator, separatorKV);
}

template <typename K, typename V>
void StringConvert::To(const Core::String& text, Core::Ref<MultiDictionary<K, V>>& result,
                       const Core::Ref<Core::Array<char16_t>>& separator,
                       const Core::Ref<Core::Array<char16_t>>& separatorKV) {
    FillDictionary<K, V>(text, result, separator, separatorKV);
}

}  // namespace Tolvane

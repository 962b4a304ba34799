// Tolvane::IReadOnlyListUtils: queries over a read-only list, by index from 0.
//
// They need only a count and indexed read, so they work on Core::List<T>, std::vector<T>, std::array and
// the like; they create no enumerator and allocate nothing (ConvertAll allocates its output list only when
// none is given). The list is taken directly or through a handle; a null handle fails with
// ArgumentNullException("list").
//
//     std::vector<Core::String> names{u"a", Core::String(), u"b"};
//     Tolvane::IReadOnlyListUtils::IndexOf(names, Core::String());  // 1, the first null
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/base/Ref.h"
#include "tolvane/Comparers.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

// A read-only list argument: a read-only list, or a handle to one.
template <typename A>
concept ReadOnlyListArg = ReadOnlyListLike<Detail::Target<A>>;

// Element type of a read-only list argument.
template <ReadOnlyListArg A>
using ReadOnlyListElement = ElementOf<Detail::Target<A>>;

class IReadOnlyListUtils {
public:
    IReadOnlyListUtils() = delete;

    // True when `value` is in the list (IndexOf is not -1).
    template <ReadOnlyListArg L>
    static bool Contains(const L& list, const ReadOnlyListElement<L>& value) {
        return IndexOf(list, value) != -1;
    }

    // Index of the first element equal to `value` (a null value finds the first null element); -1 when
    // none. The count is read once.
    template <ReadOnlyListArg L>
    static std::int32_t IndexOf(const L& list, const ReadOnlyListElement<L>& value) {
        const auto& l = Detail::Deref(list, u"list");
        const std::int32_t count = Detail::CountOf(l);
        if (Detail::IsNullValue(value)) {
            for (std::int32_t i = 0; i < count; ++i) {
                if (Detail::IsNullValue(l[i])) return i;
            }
            return -1;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (DefaultEquality{}(l[i], value)) return i;
        }
        return -1;
    }

    // True when `match` holds for an element (FindIndex is not -1).
    template <ReadOnlyListArg L, UnaryPredicate<ReadOnlyListElement<L>> P>
    static bool Exists(const L& list, const P& match) {
        return FindIndex(list, match) != -1;
    }

    // The first element for which `match` holds; the default value of the element type when none.
    template <ReadOnlyListArg L, UnaryPredicate<ReadOnlyListElement<L>> P>
    static ReadOnlyListElement<L> Find(const L& list, const P& match) {
        const auto& l = Detail::Deref(list, u"list");
        const std::int32_t i = FindIndex(l, match);
        return i == -1 ? ReadOnlyListElement<L>{} : l[i];
    }

    // Index of the first element for which `match` holds; -1 when none.
    template <ReadOnlyListArg L, UnaryPredicate<ReadOnlyListElement<L>> P>
    static std::int32_t FindIndex(const L& list, const P& match) {
        const auto& l = Detail::Deref(list, u"list");
        for (std::int32_t i = 0; i < Detail::CountOf(l); ++i) {
            Detail::RequireFunction(match, u"match");
            if (match(l[i])) return i;
        }
        return -1;
    }

    // Appends converter(element) for every element, in order, to `output` (not cleared first) and gives
    // `output`; a null `output` means a new list sized to the input's count.
    template <ReadOnlyListArg L, Converter<ReadOnlyListElement<L>> F, GrowableListLike Out>
    static Core::Ref<Out> ConvertAll(const L& list, const F& converter, const Core::Ref<Out>& output) {
        const auto& l = Detail::Deref(list, u"list");
        const std::int32_t count = Detail::CountOf(l);
        Core::Ref<Out> result = output ? output : Detail::NewListWithCapacity<Out>(count);
        for (std::int32_t i = 0; i < count; ++i) {
            Detail::RequireFunction(converter, u"converter");
            Detail::Append(*result, converter(l[i]));
        }
        return result;
    }

    // ConvertAll into a new growable list of the converter's result type.
    template <ReadOnlyListArg L, Converter<ReadOnlyListElement<L>> F>
    static auto ConvertAll(const L& list, const F& converter) {
        using Output = std::remove_cvref_t<std::invoke_result_t<const F&, const ReadOnlyListElement<L>&>>;
        return ConvertAll(list, converter, Core::Ref<Detail::GrowableList<Output>>());
    }

    // True when both lists have the same count and comparer(element, other element) holds at every index.
    // The comparer is a function or an equality comparer (null or left out: the element type's equality)
    // and is never called when the counts differ.
    template <ReadOnlyListArg L, ReadOnlyListArg R,
              EqualityArg<ReadOnlyListElement<L>, ReadOnlyListElement<R>> C = DefaultEquality>
    static bool SequenceEqual(const L& list, const R& other, const C& comparer = {}) {
        const auto& l = Detail::Deref(list, u"list");
        const auto& o = Detail::Deref(other, u"other");
        const std::int32_t count = Detail::CountOf(l);
        if (count != Detail::CountOf(o)) return false;
        for (std::int32_t i = 0; i < count; ++i) {
            if (!Detail::Equal(comparer, l[i], o[i])) return false;
        }
        return true;
    }
};

}  // namespace Tolvane

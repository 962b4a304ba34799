// Tolvane::IListUtils: in-place operations on a mutable list (Core::List<T>, std::vector<T>, ...).
//
// Each operation takes the list directly or through a handle; a null handle fails with
// ArgumentNullException("list"). A comparison function is called as comparer(value, element). Failures of
// the list and of the caller's functions propagate unchanged, and what was done before them stays done.
//
//     std::vector<int> ids{1, 2};
//     Tolvane::IListUtils::AddUnique(ids, 2);   // unchanged
//     Tolvane::IListUtils::Resize(ids, 4, -1);  // 1, 2, -1, -1
#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "tolvane/Comparers.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

// A list argument: a list, or a handle to one.
template <typename A>
concept ListArg = ListLike<Detail::Target<A>>;

// Element type of a list argument.
template <ListArg A>
using ListElement = ElementOf<Detail::Target<A>>;

class IListUtils {
public:
    IListUtils() = delete;

    // Appends `value` unless comparer(value, element) holds for an element already in the list; the
    // comparer is a function or an equality comparer (null or left out: the element type's equality).
    template <ListArg L, EqualityArg<ListElement<L>> C = DefaultEquality>
    static void AddUnique(L&& list, const ListElement<L>& value, const C& comparer = {}) {
        auto& l = Detail::Deref(list, u"list");
        for (std::int32_t i = 0; i < Detail::CountOf(l); ++i) {
            if (Detail::Equal(comparer, value, l[i])) return;
        }
        Detail::Append(l, value);
    }

    // Appends every element of `collection` (a read-only list by index, any other range in its order);
    // a null handle adds nothing. The count of a read-only list is taken once, before the first append.
    template <ListArg L, typename S>
    static void AddRange(L&& list, S&& collection) {
        auto& l = Detail::Deref(list, u"list");
        if constexpr (NullableHandle<S>) {
            if (collection == nullptr) return;
        }
        const auto& items = Detail::Deref(collection, u"collection");
        using Source = std::remove_cvref_t<decltype(items)>;
        if constexpr (ReadOnlyListLike<Source>) {
            const std::int32_t count = Detail::CountOf(items);
            for (std::int32_t i = 0; i < count; ++i)
                Detail::Append(l, items[i]);
        } else {
            static_assert(std::ranges::input_range<const Source>, "AddRange needs a list or a range");
            for (const auto& item : items)
                Detail::Append(l, item);
        }
    }

    // Stores `value` at the first index where comparer(value, element) holds; false (no change) when none.
    template <ListArg L, BinaryPredicate<ListElement<L>> C>
    static bool Replace(L&& list, const ListElement<L>& value, const C& comparer) {
        auto& l = Detail::Deref(list, u"list");
        for (std::int32_t i = 0; i < Detail::CountOf(l); ++i) {
            Detail::RequireFunction(comparer, u"comparer");
            if (comparer(value, l[i])) {
                l[i] = value;
                return true;
            }
        }
        return false;
    }

    // Replace, and append `value` when nothing matched.
    template <ListArg L, BinaryPredicate<ListElement<L>> C>
    static void ReplaceOrAdd(L&& list, const ListElement<L>& value, const C& comparer) {
        auto& l = Detail::Deref(list, u"list");
        if (!Replace(l, value, comparer)) Detail::Append(l, value);
    }

    // Appends `fillValue` until the list holds `count` elements; never removes.
    template <ListArg L>
    static void Enlarge(L&& list, std::int32_t count, const ListElement<L>& fillValue = ListElement<L>{}) {
        auto& l = Detail::Deref(list, u"list");
        while (Detail::CountOf(l) < count)
            Detail::Append(l, fillValue);
    }

    // Makes the list hold exactly `count` elements (a negative count as 0): removes from the end one
    // element at a time, or appends `fillValue`.
    template <ListArg L>
    static void Resize(L&& list, std::int32_t count, const ListElement<L>& fillValue = ListElement<L>{}) {
        auto& l = Detail::Deref(list, u"list");
        if (count < 0) count = 0;
        for (std::int32_t i = Detail::CountOf(l) - 1; i >= count; --i)
            Detail::RemoveAtIndex(l, i);
        while (Detail::CountOf(l) < count)
            Detail::Append(l, fillValue);
    }

    // Fisher-Yates shuffle from the end: randomNextN(n) is called with n = count, count - 1, ..., 2 and
    // must give an index below n; another result fails with ArgumentOutOfRangeException before that
    // pass writes anything.
    template <ListArg L, IndexFunction F>
    static void Shuffle(L&& list, const F& randomNextN) {
        auto& l = Detail::Deref(list, u"list");
        std::int32_t n = Detail::CountOf(l);
        while (n > 1) {
            Detail::RequireFunction(randomNextN, u"randomNextN");
            const std::int32_t k = static_cast<std::int32_t>(randomNextN(n));
            if (k < 0 || k >= n) throw Core::ArgumentOutOfRangeException(u"index");
            ListElement<L> a = l[k];
            --n;
            l[k] = l[n];
            l[n] = std::move(a);
        }
    }

    // Shuffle with indices drawn uniformly from `random`.
    template <ListArg L>
    static void Shuffle(L&& list, Core::Random& random) {
        Shuffle(std::forward<L>(list), [&random](std::int32_t n) { return random.Next(n); });
    }

    // Shuffle with indices drawn from `random`; a null generator fails only once an index is needed.
    template <ListArg L>
    static void Shuffle(L&& list, const Core::Ref<Core::Random>& random) {
        Shuffle(std::forward<L>(list), [&random](std::int32_t n) { return Detail::Deref(random, u"random").Next(n); });
    }
};

}  // namespace Tolvane

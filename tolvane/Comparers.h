// The default three-way ordering of a type, and the concept of a three-way comparer.
#pragma once

#include <compare>
#include <concepts>
#include <functional>

#include "tolvane/ListConcepts.h"

namespace Tolvane {

// A three-way comparison of two T: the result compares with 0 as negative (x before y), zero or positive.
template <typename C, typename T>
concept ThreeWayComparer = std::invocable<const C&, const T&, const T&> && requires(const C& c, const T& x) {
    { c(x, x) < 0 } -> std::convertible_to<bool>;
    { c(x, x) >= 0 } -> std::convertible_to<bool>;
};

// The default ordering of T: its weak order, else its == and <. A null value orders before every other; a
// handle orders by the object it refers to.
template <typename T>
struct DefaultComparer {
    constexpr std::weak_ordering operator()(const T& x, const T& y) const {
        if constexpr (HasNullState<T>) {
            const bool xNull = Detail::IsNullValue(x);
            const bool yNull = Detail::IsNullValue(y);
            if (xNull || yNull) {
                if (xNull == yNull) return std::weak_ordering::equivalent;
                return xNull ? std::weak_ordering::less : std::weak_ordering::greater;
            }
        }
        if constexpr (NullableHandle<T>) {
            return std::compare_weak_order_fallback(*x, *y);
        } else {
            return std::compare_weak_order_fallback(x, y);
        }
    }
};

}  // namespace Tolvane

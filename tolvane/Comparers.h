// The comparers that the collections take: the element type's default equality and ordering, equality
// arguments (a function or a Core::IEqualityComparer) and three-way comparers (a function or a
// Core::IComparer).
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/base/Comparer.h"
#include "platform/base/Ref.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

// The default equality of the element type (values by value, texts ordinally, references by identity).
struct DefaultEquality {
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        if constexpr (std::is_same_v<A, B>) {
            return Core::Detail::DefaultEquals<A>(a, b);
        } else {
            return a == b;
        }
    }
};

// The default ordering of T (numbers by value, texts ordinally, an absent value first).
template <typename T>
struct DefaultComparer {
    std::int32_t operator()(const T& x, const T& y) const { return Core::Detail::DefaultCompare<T>(x, y); }
};

namespace Detail {

template <typename C, typename T>
concept EqualityComparerObject = std::derived_from<std::remove_cvref_t<C>, Core::IEqualityComparer<T>>;

template <typename C, typename T>
concept ComparerObject = std::derived_from<std::remove_cvref_t<C>, Core::IComparer<T>>;

template <typename H>
using Pointee = std::remove_cvref_t<decltype(*std::declval<H>())>;

template <typename C, typename T>
concept EqualityComparerHandle = NullableHandle<C> && EqualityComparerObject<Pointee<C>, T>;

template <typename C, typename T>
concept ComparerHandle = NullableHandle<C> && ComparerObject<Pointee<C>, T>;

}  // namespace Detail

// An equality argument for elements A and B: a predicate (a, b), or a Core::IEqualityComparer<A> given
// directly or through a handle, whose null stands for the default equality.
template <typename C, typename A, typename B = A>
concept EqualityArg = std::predicate<const C&, const A&, const B&> || Detail::EqualityComparerObject<C, A> ||
    (NullableHandle<C>&& Detail::EqualityComparerObject<Detail::Pointee<C>, A>&& std::same_as<A, B>);

// A three-way comparison of two T, whose result compares with 0 (negative: x before y): a function, or a
// Core::IComparer<T> through a handle, whose null stands for the default ordering.
template <typename C, typename T>
concept ThreeWayComparer = (std::invocable<const C&, const T&, const T&> &&
                            requires(const C& c, const T& x) {
                                static_cast<bool>(c(x, x) < 0);
                                static_cast<bool>(c(x, x) >= 0);
                            }) ||
                           (NullableHandle<C> && Detail::ComparerObject<Detail::Pointee<C>, T>);

namespace Detail {

// comparer(a, b) under the rules of EqualityArg; an absent function fails with ArgumentNullException.
template <typename C, typename A, typename B>
bool Equal(const C& comparer, const A& a, const B& b) {
    if constexpr (EqualityComparerHandle<C, A>) {
        return comparer != nullptr ? comparer->Equals(a, b) : DefaultEquality{}(a, b);
    } else if constexpr (EqualityComparerObject<C, A>) {
        return comparer.Equals(a, b);
    } else {
        RequireFunction(comparer, u"comparer");
        return comparer(a, b);
    }
}

// comparer(x, y) under the rules of ThreeWayComparer.
template <typename T, typename C>
auto Compare(const C& comparer, const T& x, const T& y) {
    if constexpr (ComparerHandle<C, T>) {
        return comparer->Compare(x, y);
    } else {
        return comparer(x, y);
    }
}

}  // namespace Detail

}  // namespace Tolvane

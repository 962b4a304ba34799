// Default equality and ordering of a type, and the comparer interfaces that collections accept.
//
// Equality: values by value (NaN equals NaN), texts ordinally, references by identity, Object by
// Object::Equals. Ordering: numbers and enumerations by value, texts ordinally, an absent value first.
#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Core {

namespace Detail {

// The default equality of T.
template <typename T>
bool DefaultEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (IsRefType<T>::value) {
        return a.get() == b.get();
    } else {
        return a == b;
    }
}

// A hash consistent with DefaultEquals.
template <typename T>
std::size_t DefaultHash(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (value == 0) return 0;
        if (std::isnan(value)) return 1;
        return std::hash<T>{}(value);
    } else if constexpr (IsRefType<T>::value) {
        return std::hash<const void*>{}(value.get());
    } else if constexpr (std::is_enum_v<T>) {
        return std::hash<std::underlying_type_t<T>>{}(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::hash<T>{}(value);
    }
}

// The default ordering of T: negative, zero or positive.
template <typename T>
std::int32_t DefaultCompare(const T& a, const T& b) {
    if constexpr (IsRefType<T>::value) {
        if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
        if constexpr (requires { *a < *b; }) {
            return (*b < *a) - (*a < *b);
        } else {
            throw InvalidOperationException(u"The elements have no default order.");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        // NaN orders before every number and equals itself.
        if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
        return (b < a) - (a < b);
    } else if constexpr (std::three_way_comparable<T>) {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } else if constexpr (requires { a < b; }) {
        return (b < a) - (a < b);
    } else {
        throw InvalidOperationException(u"The elements have no default order.");
    }
}

}  // namespace Detail

// Decides whether two values of T are equal, with a hash consistent with it.
template <typename T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    // True when `a` and `b` count as equal.
    virtual bool Equals(const T& a, const T& b) const = 0;
    // A hash that equal values share.
    virtual std::size_t GetHashCode(const T& value) const = 0;
};

// Orders two values of T.
template <typename T>
class IComparer {
public:
    virtual ~IComparer() = default;
    // Negative when `a` comes first, zero when equal, positive when `b` comes first.
    virtual std::int32_t Compare(const T& a, const T& b) const = 0;
};

// The default equality comparer of T.
template <typename T>
class EqualityComparer final : public RefObject, public IEqualityComparer<T> {
public:
    // The shared default comparer.
    static const Ref<EqualityComparer>& Default() {
        static const Ref<EqualityComparer> instance = New<EqualityComparer>();
        return instance;
    }
    bool Equals(const T& a, const T& b) const override { return Detail::DefaultEquals(a, b); }
    std::size_t GetHashCode(const T& value) const override { return Detail::DefaultHash(value); }
};

// The default ordering of T.
template <typename T>
class Comparer final : public RefObject, public IComparer<T> {
public:
    // The shared default comparer.
    static const Ref<Comparer>& Default() {
        static const Ref<Comparer> instance = New<Comparer>();
        return instance;
    }
    std::int32_t Compare(const T& a, const T& b) const override { return Detail::DefaultCompare(a, b); }
};

namespace Detail {

// Hash and equality functors over an optional comparer; the default equality when it is null.
template <typename T>
struct ComparerHash {
    const IEqualityComparer<T>* comparer = nullptr;
    std::size_t operator()(const T& value) const {
        return comparer != nullptr ? comparer->GetHashCode(value) : DefaultHash(value);
    }
};
template <typename T>
struct ComparerEqual {
    const IEqualityComparer<T>* comparer = nullptr;
    bool operator()(const T& a, const T& b) const {
        return comparer != nullptr ? comparer->Equals(a, b) : DefaultEquals(a, b);
    }
};
// Strict weak order over an optional comparer; the default order when it is null.
template <typename T>
struct ComparerLess {
    const IComparer<T>* comparer = nullptr;
    bool operator()(const T& a, const T& b) const {
        return (comparer != nullptr ? comparer->Compare(a, b) : DefaultCompare(a, b)) < 0;
    }
};

}  // namespace Detail

}  // namespace Core

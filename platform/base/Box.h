// The box that holds a value of a described value type inside an Object.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/base/Ref.h"
#include "platform/base/TypeOf.h"

namespace Core::Detail {

// Common base of boxes, so that boxed values compare by value.
class BoxBase : public RefObject {
public:
    // True when `other` holds an equal value of the same type.
    virtual bool ValueEquals(const BoxBase& other) const = 0;
    // Hash of the held value.
    virtual std::size_t ValueHash() const = 0;
};

// A boxed copy of a value of type T.
template <typename T>
class Box final : public BoxBase {
public:
    explicit Box(T v) : value(std::move(v)) {}
    const Type* GetType() const override { return TypeOf<T>(); }
    bool ValueEquals(const BoxBase& other) const override {
        auto* same = dynamic_cast<const Box*>(&other);
        if (same == nullptr) return false;
        if constexpr (std::equality_comparable<T>) {
            return value == same->value;
        } else {
            return same == this;
        }
    }
    std::size_t ValueHash() const override {
        if constexpr (requires(const T& v) { std::hash<T>{}(v); }) {
            return std::hash<T>{}(value);
        } else {
            return 0;
        }
    }

    T value;
};

}  // namespace Core::Detail

// Core::IList: the non-generic view of a list or an array, over Object values.
//
// Every Array<T> and List<T> is an IList, so code that knows only a run-time type can fill and read
// them: `obj.AsRef<Core::IList>()->Add(value)`. Values go in as the element type exactly (an absent
// value only for reference, text and descriptor-pointer elements); ArgumentException otherwise.
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

// A list of Object values with a known element type.
class IList {
    TOLVANE_TYPE(IList)

public:
    virtual ~IList() = default;
    // Number of elements.
    virtual std::int32_t Count() const = 0;
    // The element type.
    virtual const Type* ElementType() const = 0;
    // True when elements cannot be added or removed (arrays).
    virtual bool IsFixedSize() const = 0;
    // True when elements cannot be changed.
    virtual bool IsReadOnly() const { return false; }
    // Removes every element; NotSupportedException for a fixed-size list.
    virtual void Clear() = 0;
    // Removes the element at `index`; NotSupportedException for a fixed-size list.
    virtual void RemoveAt(std::int32_t index) = 0;

    // The element at `index`; ArgumentOutOfRangeException (lists) or IndexOutOfRangeException (arrays).
    Object operator[](std::int32_t index) const { return ObjectAt(index); }
    Object GetItem(std::int32_t index) const { return ObjectAt(index); }
    // Replaces the element at `index`.
    void SetItem(std::int32_t index, const Object& value) { SetObjectAt(index, value); }
    // Appends `value` and returns its index; NotSupportedException for a fixed-size list.
    std::int32_t Add(const Object& value) { return AddObject(value); }
    // Inserts `value` at `index`.
    void Insert(std::int32_t index, const Object& value) { InsertObject(index, value); }
    // Index of the first element equal to `value`, -1 when there is none.
    std::int32_t IndexOf(const Object& value) const { return IndexOfObject(value); }
    // True when an element equals `value`.
    bool Contains(const Object& value) const { return IndexOfObject(value) >= 0; }
    // Removes the first element equal to `value`, if any.
    void Remove(const Object& value) {
        const std::int32_t at = IndexOfObject(value);
        if (at >= 0) RemoveAt(at);
    }

    // Iterator over the elements as Object values, for range-for.
    class Iterator {
    public:
        using value_type = Object;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const IList* list, std::int32_t index) noexcept : _list(list), _index(index) {}
        Object operator*() const { return _list->ObjectAt(_index); }
        Iterator& operator++() noexcept {
            ++_index;
            return *this;
        }
        Iterator operator++(int) noexcept { return Iterator(_list, _index++); }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a._index == b._index; }

    private:
        const IList* _list = nullptr;
        std::int32_t _index = 0;
    };
    Iterator begin() const noexcept { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

protected:
    virtual Object ObjectAt(std::int32_t index) const = 0;
    virtual void SetObjectAt(std::int32_t index, const Object& value) = 0;
    virtual std::int32_t AddObject(const Object& value) = 0;
    virtual void InsertObject(std::int32_t index, const Object& value) = 0;
    virtual std::int32_t IndexOfObject(const Object& value) const = 0;
};

namespace Detail {

// ArgumentOutOfRangeException for an index outside a list.
[[noreturn]] void ThrowListIndex(const char16_t* paramName);
// NotSupportedException for a change of size of a fixed-size list.
[[noreturn]] void ThrowFixedSize();

// Reads `value` as an element of type T for a non-generic view: ArgumentNullException for an absent
// value into a value-type element (reference, text and descriptor-pointer elements take it),
// ArgumentException for a value of another type.
template <typename T>
T ElementFromObject(const Object& value, const char16_t* paramName) {
    if constexpr (std::is_same_v<T, Object>) {
        return value;
    } else {
        if (value.IsNull()) {
            if constexpr (IsRefType<T>::value || std::is_same_v<T, String> || std::is_pointer_v<T>) {
                return T{};
            } else {
                throw ArgumentNullException(paramName);
            }
        }
        if (!value.Is<T>()) {
            throw ArgumentException(String(u"The value of type ") + value.GetType()->FullName() +
                                        u" is not of the expected type " + TypeOf<T>()->FullName() + u".",
                                    paramName);
        }
        return value.As<T>();
    }
}

// True when `value` can be an element of type T (so that a lookup by it may match).
template <typename T>
bool FitsElement(const Object& value) {
    if constexpr (std::is_same_v<T, Object>) {
        return true;
    } else if (value.IsNull()) {
        return IsRefType<T>::value || std::is_same_v<T, String> || std::is_pointer_v<T>;
    } else {
        return value.Is<T>();
    }
}

}  // namespace Detail

}  // namespace Core

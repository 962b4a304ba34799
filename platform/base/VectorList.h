// Core::Detail::VectorList<T, Fixed>: the one list over std::vector that Array<T> (fixed length) and
// List<T> (growable) are made from: the storage, checked access, search, iteration and the element
// access of the IList and IReadOnlyList<T> views. Not used on its own.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/IList.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/Object.h"

namespace Core::Detail {

// IndexOutOfRangeException for an index outside an array.
[[noreturn]] void ThrowArrayIndex();

template <typename T, bool Fixed>
class VectorList : public RefObject, public IList, public IReadOnlyList<T> {
    static_assert(!std::is_base_of_v<RefObject, T>, "hold objects of reference types as Ref<T>");

public:
    using value_type = T;
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // Number of elements.
    std::int32_t Count() const override { return static_cast<std::int32_t>(_items.size()); }
    // The element at `index`; outside [0, Count()) IndexOutOfRangeException for an array,
    // ArgumentOutOfRangeException for a list.
    reference operator[](std::int32_t index) { return _items[Checked(index)]; }
    const_reference operator[](std::int32_t index) const { return _items[Checked(index)]; }
    T ItemAt(std::int32_t index) const override { return _items[Checked(index)]; }
    // Index of the first element equal to `item` (default equality), -1 when there is none.
    std::int32_t IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (DefaultEquals<T>(_items[i], item)) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    // The underlying vector (an array's length must not change).
    std::vector<T>& Items() noexcept { return _items; }
    const std::vector<T>& Items() const noexcept { return _items; }
    iterator begin() noexcept { return _items.begin(); }
    iterator end() noexcept { return _items.end(); }
    const_iterator begin() const noexcept { return _items.begin(); }
    const_iterator end() const noexcept { return _items.end(); }

    // IList
    const Type* ElementType() const override { return TypeOf<T>(); }
    bool IsFixedSize() const override { return Fixed; }

protected:
    VectorList() = default;
    explicit VectorList(std::vector<T> items) : _items(std::move(items)) {}

    Object ObjectAt(std::int32_t index) const override { return Object(_items[Checked(index)]); }
    void SetObjectAt(std::int32_t index, const Object& value) override {
        _items[Checked(index)] = ElementFromObject<T>(value, u"value");
    }
    std::int32_t IndexOfObject(const Object& value) const override {
        if (!FitsElement<T>(value)) return -1;
        return IndexOf(value.IsNull() ? T{} : value.As<T>());
    }

    // `index` as a position in the vector, after the range check.
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= Count()) {
            if constexpr (Fixed) {
                ThrowArrayIndex();
            } else {
                ThrowListIndex(u"index");
            }
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
};

}  // namespace Core::Detail

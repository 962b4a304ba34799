// Core::Array<T>: a fixed-length array, with the IList and IReadOnlyList<T> views.
//
//     auto ids = Core::New<Core::Array<int32_t>>(3);   // three zeros
//     (*ids)[3];                                      // IndexOutOfRangeException
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IList.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

namespace Detail {

[[noreturn]] void ThrowArrayIndex();
[[noreturn]] void ThrowNegativeLength();

}  // namespace Detail

// An array of T whose length is fixed when it is made.
template <typename T>
class Array : public RefObject, public IList, public IReadOnlyList<T> {
    TOLVANE_CLASS(Array)
    static_assert(!std::is_base_of_v<RefObject, T>, "hold objects of reference types as Ref<T>");

public:
    using value_type = T;
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // An array of `length` default values; OverflowException when negative.
    explicit Array(std::int32_t length = 0) {
        (void)_described;
        if (length < 0) Detail::ThrowNegativeLength();
        _items.resize(static_cast<std::size_t>(length));
    }
    // An array of the given elements.
    Array(std::initializer_list<T> items) : _items(items) { (void)_described; }
    // An array that takes the elements of `items`.
    explicit Array(std::vector<T> items) : _items(std::move(items)) { (void)_described; }

    // Number of elements.
    std::int32_t Length() const noexcept { return static_cast<std::int32_t>(_items.size()); }
    std::int32_t Count() const override { return Length(); }
    // The element at `index`; IndexOutOfRangeException outside [0, Length()).
    reference operator[](std::int32_t index) { return _items[Checked(index)]; }
    const_reference operator[](std::int32_t index) const { return _items[Checked(index)]; }
    T ItemAt(std::int32_t index) const override { return _items[Checked(index)]; }
    // Index of the first element equal to `item`, -1 when there is none.
    std::int32_t IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (Detail::DefaultEquals<T>(_items[i], item)) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    // The underlying vector (its length must not change).
    std::vector<T>& Items() noexcept { return _items; }
    const std::vector<T>& Items() const noexcept { return _items; }
    iterator begin() noexcept { return _items.begin(); }
    iterator end() noexcept { return _items.end(); }
    const_iterator begin() const noexcept { return _items.begin(); }
    const_iterator end() const noexcept { return _items.end(); }

    // IList: fixed size, so Clear and RemoveAt are not supported.
    const Type* ElementType() const override { return TypeOf<T>(); }
    bool IsFixedSize() const override { return true; }
    void Clear() override { Detail::ThrowFixedSize(); }
    void RemoveAt(std::int32_t) override { Detail::ThrowFixedSize(); }

protected:
    Object ObjectAt(std::int32_t index) const override { return Object(_items[Checked(index)]); }
    void SetObjectAt(std::int32_t index, const Object& value) override {
        _items[Checked(index)] = Detail::ElementFromObject<T>(value, u"value");
    }
    std::int32_t AddObject(const Object&) override { Detail::ThrowFixedSize(); }
    void InsertObject(std::int32_t, const Object&) override { Detail::ThrowFixedSize(); }
    std::int32_t IndexOfObject(const Object& value) const override {
        if (!Detail::FitsElement<T>(value)) return -1;
        return IndexOf(value.IsNull() ? T{} : value.As<T>());
    }

private:
    // Describes the type at start-up wherever the template is instantiated, so that it is found from
    // its element type's descriptor before the first instance is made.
    static inline const Type* const _described = TypeOf<Array>();
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= Length()) Detail::ThrowArrayIndex();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
};

template <typename T>
void Array<T>::Describe(TypeBuilder<Array<T>>& t) {
    (void)_described;
    t.Namespace("Core").template ArrayOf<T>().template Interface<IList>().template Interface<IReadOnlyList<T>>();
}

}  // namespace Core

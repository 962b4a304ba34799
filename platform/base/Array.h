// Core::Array<T>: a fixed-length array, with the IList and IReadOnlyList<T> views.
//
//     auto ids = Core::New<Core::Array<int32_t>>(3);   // three zeros
//     (*ids)[3];                                      // IndexOutOfRangeException
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/TypeBuilder.h"
#include "platform/base/VectorList.h"

namespace Core {

namespace Detail {

[[noreturn]] void ThrowNegativeLength();

}  // namespace Detail

// An array of T whose length is fixed when it is made.
template <typename T>
class Array : public Detail::VectorList<T, true> {
    TOLVANE_CLASS(Array)
    using Base = Detail::VectorList<T, true>;

public:
    // An array of `length` default values; OverflowException when negative.
    explicit Array(std::int32_t length = 0) {
        (void)_described;
        if (length < 0) Detail::ThrowNegativeLength();
        this->_items.resize(static_cast<std::size_t>(length));
    }
    // An array of the given elements.
    Array(std::initializer_list<T> items) : Base(std::vector<T>(items)) { (void)_described; }
    // An array that takes the elements of `items`.
    explicit Array(std::vector<T> items) : Base(std::move(items)) { (void)_described; }

    // Number of elements.
    std::int32_t Length() const noexcept { return static_cast<std::int32_t>(this->_items.size()); }

    // IList: fixed size, so Clear and RemoveAt are not supported.
    void Clear() override { Detail::ThrowFixedSize(); }
    void RemoveAt(std::int32_t) override { Detail::ThrowFixedSize(); }

protected:
    std::int32_t AddObject(const Object&) override { Detail::ThrowFixedSize(); }
    void InsertObject(std::int32_t, const Object&) override { Detail::ThrowFixedSize(); }

private:
    // Describes the type at start-up wherever the template is instantiated, so that it is found from
    // its element type's descriptor before the first instance is made.
    static inline const Type* const _described = TypeOf<Array>();
};

template <typename T>
void Array<T>::Describe(TypeBuilder<Array<T>>& t) {
    (void)_described;
    t.Namespace("Core").template ArrayOf<T>().template Interface<IList>().template Interface<IReadOnlyList<T>>();
}

}  // namespace Core

// StructArray<T>: a growable array of value-type elements, written in place through references.
//
// Length() is the number of slots; every slot exists and holds a value (the default one until written).
// Reading or writing a slot outside [0, Length()) fails with IndexOutOfRangeException; EnsureAccess(i)
// grows the array so that slot i exists: to the largest of i + 1, twice the length and 128 slots, never
// beyond 2146435071. A reference from Ref() or [] stays valid until the next EnsureAccess that grows.
//
//     Tolvane::StructArray<Vec2> points;
//     points.EnsureAccess(3);   // Length() is now 128
//     points.Ref(3).x = 1.5f;   // written in place
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

// An element of a StructArray: a value type with a default value and no null state.
template <typename T>
concept StructElement = std::default_initializable<T> && std::movable<T> && !HasNullState<T> &&
                        !std::is_reference_v<T> && !std::is_const_v<T>;

namespace Detail {

// The length of a struct array of `length` slots after EnsureAccess(index) grew it past `index`: the
// largest of index + 1, twice the length and `minimum`, at most `maximum`. The caller ensures
// length <= index < maximum.
constexpr std::int32_t GrownStructLength(std::int32_t length, std::int32_t index, std::int32_t minimum,
                                         std::int32_t maximum) {
    const std::int64_t doubled = std::int64_t{length} * 2;
    const std::int64_t wanted = std::max({std::int64_t{index} + 1, doubled, std::int64_t{minimum}});
    return static_cast<std::int32_t>(std::min(wanted, std::int64_t{maximum}));
}

}  // namespace Detail

template <StructElement T>
class StructArray : public Core::RefObject {
    TOLVANE_CLASS(StructArray)

public:
    // An array of `capacity` default slots; ArgumentOutOfRangeException when negative or above the
    // largest length.
    explicit StructArray(std::int32_t capacity = 0) {
        if (capacity < 0 || capacity > MaxCapacity) throw Core::ArgumentOutOfRangeException(u"capacity");
        _items.resize(static_cast<std::size_t>(capacity));
    }

    // Number of slots.
    std::int32_t Length() const noexcept { return static_cast<std::int32_t>(_items.size()); }

    // The element at `index`, writable in place.
    T& Ref(std::int32_t index) { return _items[Checked(index)]; }
    const T& Ref(std::int32_t index) const { return _items[Checked(index)]; }
    T& operator[](std::int32_t index) { return Ref(index); }
    const T& operator[](std::int32_t index) const { return Ref(index); }

    // Grows the array, when needed, so that slot `index` exists; ArgumentOutOfRangeException for a
    // negative index or one at or past the largest length.
    void EnsureAccess(std::int32_t index) {
        if (index < 0 || index >= MaxCapacity) throw Core::ArgumentOutOfRangeException(u"index");
        if (index < Length()) return;
        const auto length = Detail::GrownStructLength(Length(), index, DefaultCapacity, MaxCapacity);
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(length));
        std::move(_items.begin(), _items.end(), std::back_inserter(items));
        items.resize(static_cast<std::size_t>(length));
        _items = std::move(items);
    }

private:
    static constexpr std::int32_t DefaultCapacity = 128;
    static constexpr std::int32_t MaxCapacity = 2146435071;

    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= Length()) throw Core::IndexOutOfRangeException();
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
};

template <StructElement T>
void StructArray<T>::Describe(Core::TypeBuilder<StructArray<T>>& t) {
    t.Namespace("Tolvane").template Generic<T>("StructArray");
}

}  // namespace Tolvane

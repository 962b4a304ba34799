// Core::List<T>: a growable list over std::vector, with the IList and IReadOnlyList<T> views.
//
//     auto drops = Core::New<Core::List<int32_t>>();
//     drops->Add(7);
//     for (int32_t id : *drops) { ... }
//     (*drops)[5];                         // ArgumentOutOfRangeException
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"
#include "platform/base/VectorList.h"

namespace Core {

// A growable list of T.
template <typename T>
class List : public Detail::VectorList<T, false> {
    TOLVANE_CLASS(List)
    using Base = Detail::VectorList<T, false>;
    using Base::_items;
    using Base::Checked;

public:
    using Base::Count;
    using Base::IndexOf;

    // An empty list.
    List() { (void)_described; }
    // An empty list with room for `capacity` elements; ArgumentOutOfRangeException when negative.
    explicit List(std::int32_t capacity) : List() {
        if (capacity < 0) Detail::ThrowListIndex(u"capacity");
        _items.reserve(static_cast<std::size_t>(capacity));
    }
    // A list of the given elements.
    List(std::initializer_list<T> items) : List() { _items.assign(items.begin(), items.end()); }
    // A list of the elements of a range.
    template <std::ranges::input_range R>
    requires std::convertible_to<std::ranges::range_reference_t<R>, T>
    explicit List(R&& range) : List() {
        for (auto&& item : range)
            _items.push_back(item);
    }

    // Number of elements the list holds before it grows.
    std::int32_t Capacity() const noexcept { return static_cast<std::int32_t>(_items.capacity()); }

    // Appends an element.
    void Add(T item) { _items.push_back(std::move(item)); }
    // Appends the elements of a range.
    template <std::ranges::input_range R>
    void AddRange(R&& range) {
        for (auto&& item : range)
            _items.push_back(item);
    }
    // Inserts an element at `index` (0 to Count()).
    void Insert(std::int32_t index, T item) {
        if (index < 0 || index > Count()) Detail::ThrowListIndex(u"index");
        _items.insert(_items.begin() + index, std::move(item));
    }
    // Removes the element at `index`.
    void RemoveAt(std::int32_t index) override { _items.erase(_items.begin() + Checked(index)); }
    // Removes `count` elements from `index`.
    void RemoveRange(std::int32_t index, std::int32_t count) {
        if (index < 0) Detail::ThrowListIndex(u"index");
        if (count < 0 || index > Count() - count) Detail::ThrowListIndex(u"count");
        _items.erase(_items.begin() + index, _items.begin() + index + count);
    }
    // Removes the first element equal to `item`; false when there is none.
    bool Remove(const T& item) {
        const std::int32_t at = IndexOf(item);
        if (at < 0) return false;
        _items.erase(_items.begin() + at);
        return true;
    }
    // Removes every element matching `predicate`; returns how many.
    template <typename P>
    std::int32_t RemoveAll(P&& predicate) {
        return static_cast<std::int32_t>(std::erase_if(_items, std::forward<P>(predicate)));
    }
    // Removes every element.
    void Clear() override { _items.clear(); }
    // True when an element equals `item`.
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Sorts by the default order (not stable).
    void Sort() {
        std::sort(_items.begin(), _items.end(),
                  [](const T& a, const T& b) { return Detail::DefaultCompare<T>(a, b) < 0; });
    }
    // Sorts by `comparer` (not stable).
    void Sort(const IComparer<T>& comparer) {
        std::sort(_items.begin(), _items.end(), [&](const T& a, const T& b) { return comparer.Compare(a, b) < 0; });
    }
    // Sorts by a comparison returning negative, zero or positive (not stable).
    void Sort(const std::function<std::int32_t(const T&, const T&)>& comparison) {
        std::sort(_items.begin(), _items.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }
    // Reverses the order of the elements.
    void Reverse() { std::reverse(_items.begin(), _items.end()); }

protected:
    std::int32_t AddObject(const Object& value) override {
        _items.push_back(Detail::ElementFromObject<T>(value, u"value"));
        return Count() - 1;
    }
    void InsertObject(std::int32_t index, const Object& value) override {
        Insert(index, Detail::ElementFromObject<T>(value, u"value"));
    }

private:
    // Describes the type at start-up wherever the template is instantiated, so that it is found from
    // its element type's descriptor before the first instance is made.
    static inline const Type* const _described = TypeOf<List>();
};

template <typename T>
void List<T>::Describe(TypeBuilder<List<T>>& t) {
    (void)_described;
    t.Namespace("Core").template Generic<T>("List").template Interface<IList>().template Interface<IReadOnlyList<T>>();
}

}  // namespace Core

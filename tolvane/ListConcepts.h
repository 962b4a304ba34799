// Concepts over the collection kinds that the Tolvane utilities take, and the few uniform operations on them.
//
// A "list" is anything with a count, indexed read and write, append, remove-at and clear: Core::List<T> and
// std::vector<T> both qualify. A "read-only list" needs only a count and indexed read. A "dictionary"
// enumerates key-value pairs and removes by key; a "read-only dictionary" answers a try-get. Members are
// found under the platform's names (Count, Add, RemoveAt, Clear, TryGetValue, Remove) or the standard ones
// (size, push_back, erase, clear, find, erase), so the same template serves both families.
//
// Every operation takes its collection either directly or through a handle (Core::Ref, raw pointer): a null
// handle is a missing argument and fails with ArgumentNullException naming the parameter.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Object.h"

namespace Tolvane {

namespace Detail {

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

template <typename P>
concept ObjectPointer = std::is_pointer_v<P> && std::is_object_v<std::remove_pointer_t<P>>;
template <typename P>
concept FunctionPointer = std::is_pointer_v<P> && std::is_function_v<std::remove_pointer_t<P>>;
}  // namespace Detail

// A handle that may refer to no object: Core::Ref or a raw object pointer.
template <typename H>
concept NullableHandle =
    Core::Detail::IsRefType<std::remove_cvref_t<H>>::value || Detail::ObjectPointer<std::remove_cvref_t<H>>;

namespace Detail {
// The collection that `arg` names, as an lvalue: itself, or the object behind a handle; a null handle fails with
// ArgumentNullException naming `paramName`.
template <typename A>
constexpr decltype(auto) Deref(A&& arg, const char16_t* paramName) {
    if constexpr (NullableHandle<A>) {
        if (arg == nullptr) throw Core::ArgumentNullException(paramName);
        return *arg;
    } else {
        return (arg);
    }
}

// The collection type behind an argument that may be a handle.
template <typename A>
using Target = std::remove_cvref_t<decltype(Deref(std::declval<A&>(), u""))>;
}  // namespace Detail

// A function argument that can be absent: an empty std::function or a null function pointer.
template <typename F>
concept NullableFunction =
    Detail::IsStdFunction<std::remove_cvref_t<F>>::value || Detail::FunctionPointer<std::remove_cvref_t<F>>;

namespace Detail {
// Fails with ArgumentNullException naming `paramName` when `f` is an absent function; called where the
// function is first needed, so an operation that never needs it completes normally.
template <typename F>
constexpr void RequireFunction(const F& f, const char16_t* paramName) {
    if constexpr (NullableFunction<F>) {
        if (!f) throw Core::ArgumentNullException(paramName);
    }
}
}  // namespace Detail

// A value that has a null state (Core::Ref, raw pointers, Core::String and other types with IsNull()).
template <typename T>
concept HasNullState = NullableHandle<T> || requires(const T& v) {
    { v.IsNull() } -> std::convertible_to<bool>;
};

namespace Detail {
// True when `value` is the null value of its type; always false for types without one.
template <typename T>
constexpr bool IsNullValue(const T& value) {
    if constexpr (NullableHandle<T>) {
        return value == nullptr;
    } else if constexpr (HasNullState<T>) {
        return value.IsNull();
    } else {
        return false;
    }
}
}  // namespace Detail

// A function of one argument that answers yes or no.
template <typename P, typename T>
concept UnaryPredicate = std::predicate<const P&, const T&>;

// A function of two arguments that answers yes or no.
template <typename C, typename A, typename B = A>
concept BinaryPredicate = std::predicate<const C&, const A&, const B&>;

// A function from T to another value.
template <typename F, typename T>
concept Converter = std::invocable<const F&, const T&> && !std::is_void_v<std::invoke_result_t<const F&, const T&>>;

// A function (int n) -> int, such as a source of random indices below n.
template <typename F>
concept IndexFunction = std::invocable<const F&, std::int32_t>;

// Count of a sized collection: Count() when it has one, else size().
template <typename C>
concept HasCount = requires(const C& c) {
    static_cast<std::int64_t>(c.Count());
}
|| requires(const C& c) { static_cast<std::int64_t>(std::size(c)); };

namespace Detail {
// The number of elements of `c` as a 32-bit count; OverflowException for a collection that holds more.
template <HasCount C>
constexpr std::int32_t CountOf(const C& c) {
    if constexpr (requires { c.Count(); }) {
        return static_cast<std::int32_t>(c.Count());
    } else {
        const auto size = std::size(c);
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw Core::OverflowException("The collection holds more than 2147483647 elements");
        }
        return static_cast<std::int32_t>(size);
    }
}
}  // namespace Detail

// A collection with a count and indexed read.
template <typename L>
concept ReadOnlyListLike = HasCount<L> && requires(const L& l, std::int32_t i) {
    l[i];
};

// Element type of a read-only list.
template <ReadOnlyListLike L>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const L&>()[std::int32_t{}])>;

namespace Detail {
template <typename L, typename V>
concept CanAppend = requires(L& l, V v) {
    l.Add(v);
}
|| requires(L& l, V v) { l.push_back(v); };
template <typename L>
concept CanRemoveAt = requires(L& l, std::int32_t i) {
    l.RemoveAt(i);
}
|| requires(L& l) { l.erase(l.begin()); };
template <typename L>
concept CanClear = requires(L& l) {
    l.Clear();
}
|| requires(L& l) { l.clear(); };
template <typename L>
concept CanReserve = requires(L& l, std::int32_t n) {
    l.SetCapacity(n);
}
|| requires(L& l, std::size_t n) { l.reserve(n); }
|| std::constructible_from<L, std::int32_t>;
template <typename L, typename V>
concept CanStore = requires(L& l, std::int32_t i, V v) {
    l[i] = v;
};
}  // namespace Detail

// A mutable list: indexed write, append at the end, remove at an index, clear and enumeration.
template <typename L>
concept ListLike = ReadOnlyListLike<L> && std::ranges::input_range<L> && Detail::CanStore<L, ElementOf<L>> &&
    Detail::CanAppend<L, ElementOf<L>> && Detail::CanRemoveAt<L> && Detail::CanClear<L>;

// A list that can be created empty with an initial capacity (the concrete growable list type).
template <typename L>
concept GrowableListLike = ListLike<L> && std::default_initializable<L> && Detail::CanReserve<L>;

namespace Detail {
// The growable list type of the platform, which operations create when the caller gives no list.
template <typename T>
using GrowableList = Core::List<T>;

// Appends `value` at the end of `list`.
template <ListLike L, typename V>
constexpr void Append(L& list, V&& value) {
    if constexpr (requires { list.Add(std::forward<V>(value)); }) {
        list.Add(std::forward<V>(value));
    } else {
        list.push_back(std::forward<V>(value));
    }
}

// Removes the element at `index` of `list`; an index outside the list fails as the list's own checks say
// (ArgumentOutOfRangeException for the standard containers, which have none).
template <ListLike L>
constexpr void RemoveAtIndex(L& list, std::int32_t index) {
    if constexpr (requires { list.RemoveAt(index); }) {
        list.RemoveAt(index);
    } else {
        if (index < 0 || index >= CountOf(list)) throw Core::ArgumentOutOfRangeException(u"index");
        list.erase(list.begin() + index);
    }
}

// Removes every element of `list`.
template <ListLike L>
constexpr void ClearList(L& list) {
    if constexpr (requires { list.Clear(); }) {
        list.Clear();
    } else {
        list.clear();
    }
}

// Gives `list` room for `capacity` elements where the list type can be told so.
template <GrowableListLike L>
void Reserve(L& list, std::int32_t capacity) {
    if constexpr (requires { list.SetCapacity(capacity); }) {
        list.SetCapacity(capacity);
    } else if constexpr (requires { list.reserve(std::size_t{}); }) {
        list.reserve(static_cast<std::size_t>(capacity));
    }
}

// A new empty growable list with room for `capacity` elements.
template <GrowableListLike L>
Core::Ref<L> NewListWithCapacity(std::int32_t capacity) {
    if constexpr (std::constructible_from<L, std::int32_t> && !requires(L & l) { l.reserve(std::size_t{}); }) {
        return std::make_shared<L>(capacity);
    } else {
        auto list = std::make_shared<L>();
        Reserve(*list, capacity);
        return list;
    }
}

}  // namespace Detail

namespace Detail {
// The key and value types of a dictionary: its key_type and mapped_type, else those of its pairs.
template <typename D>
struct DictionaryTypes {
    using Pair = typename D::value_type;
    using Key = std::remove_const_t<typename Pair::first_type>;
    using Value = typename Pair::second_type;
};
template <typename D>
requires requires {
    typename D::key_type;
    typename D::mapped_type;
}
struct DictionaryTypes<D> {
    using Key = typename D::key_type;
    using Value = typename D::mapped_type;
};
template <typename D>
concept HasKeyTypes = requires {
    typename DictionaryTypes<D>::Key;
    typename DictionaryTypes<D>::Value;
};
}  // namespace Detail

// Key type of a dictionary.
template <Detail::HasKeyTypes D>
using DictionaryKey = typename Detail::DictionaryTypes<D>::Key;

// Value type of a dictionary.
template <Detail::HasKeyTypes D>
using DictionaryValue = typename Detail::DictionaryTypes<D>::Value;

namespace Detail {
template <typename D>
concept CanRemoveKey = requires(D& d, const DictionaryKey<D>& k) {
    d.Remove(k);
}
|| requires(D& d, const DictionaryKey<D>& k) { d.erase(k); };
template <typename D>
concept CanTryGet = requires(const D& d, const DictionaryKey<D>& k, DictionaryValue<D>& out) {
    static_cast<bool>(d.TryGetValue(k, out));
}
|| requires(const D& d, const DictionaryKey<D>& k) { d.find(k) != d.end(); };
}  // namespace Detail

// A dictionary: enumeration of key-value pairs and removal by key.
template <typename D>
concept DictionaryLike =
    HasCount<D> && std::ranges::input_range<D> && Detail::HasKeyTypes<D> && Detail::CanRemoveKey<D>;

// A read-only dictionary: a try-get by key.
template <typename D>
concept ReadOnlyDictionaryLike = Detail::HasKeyTypes<D> && Detail::CanTryGet<D>;

namespace Detail {
// Removes `key` from `dict`; the result of the removal is ignored.
template <DictionaryLike D>
constexpr void RemoveKey(D& dict, const DictionaryKey<D>& key) {
    if constexpr (requires { dict.Remove(key); }) {
        dict.Remove(key);
    } else {
        dict.erase(key);
    }
}
}  // namespace Detail

}  // namespace Tolvane

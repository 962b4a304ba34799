// Core::TypeOf<T>(): the one run-time type descriptor of a C++ type.
//
// A descriptor is made on first use, thread-safe, and lives until the process ends; identity is by
// address. Later calls are one atomic load. `Ref<X>`, `const X` and `Object` name the same descriptor as
// `X` and the root class. Built-in types (primitives, `String`, the root class) are described by the
// core library itself; every other type through its `Describe` (see TypeBuilder.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/base/Ref.h"
#include "platform/base/TypeKind.h"

namespace Core {

class Type;
class Object;
class String;
class MemberInfo;
class FieldInfo;
class PropertyInfo;
class Assembly;

namespace Detail {

class TypeRegistry;

// Fills a descriptor for one C++ type; defined in TypeBuilder.h.
template <typename T>
struct TypeDescriber;

// The descriptor of `id`, made with `fill` the first time it is asked for. `complete` is false while the
// calling thread is still filling it (a type that refers to itself), so that it is not cached yet.
const Type* ResolveType(const std::type_info& id, void (*fill)(Type&), bool& complete);

// The descriptor of a built-in type.
const Type* BuiltinType(TypeCode code) noexcept;

// The built-in code of a C++ type, Empty when it is not built in.
template <typename T>
constexpr TypeCode BuiltinCode() noexcept {
    if constexpr (std::is_same_v<T, bool>) {
        return TypeCode::Boolean;
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return TypeCode::Char;
    } else if constexpr (std::is_same_v<T, float>) {
        return TypeCode::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return TypeCode::Double;
    } else if constexpr (std::is_same_v<T, String>) {
        return TypeCode::String;
    } else if constexpr (std::is_same_v<T, RefObject>) {
        return TypeCode::Object;
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(!std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                          !std::is_same_v<T, char32_t>,
                      "use char16_t for characters and the <cstdint> types for integers");
        constexpr bool s = std::is_signed_v<T>;
        if constexpr (sizeof(T) == 1) return s ? TypeCode::SByte : TypeCode::Byte;
        if constexpr (sizeof(T) == 2) return s ? TypeCode::Int16 : TypeCode::UInt16;
        if constexpr (sizeof(T) == 4) return s ? TypeCode::Int32 : TypeCode::UInt32;
        if constexpr (sizeof(T) == 8) return s ? TypeCode::Int64 : TypeCode::UInt64;
    } else {
        return TypeCode::Empty;
    }
}

// Maps the spellings of one run-time type to a single C++ key type.
template <typename T>
struct TypeKey {
    using type = T;
};
template <typename T>
struct TypeKey<std::shared_ptr<T>> : TypeKey<std::remove_cv_t<T>> {};
template <typename T>
struct TypeKey<const T*> : TypeKey<T> {
    static_assert(std::is_same_v<T, Type> || std::is_base_of_v<MemberInfo, T> || std::is_same_v<T, Assembly>,
                  "only descriptor pointers stand for a run-time type");
};
template <>
struct TypeKey<Object> {
    using type = RefObject;
};

}  // namespace Detail

// The run-time type descriptor of T (never null).
template <typename T>
const Type* TypeOf() {
    using Key = typename Detail::TypeKey<std::remove_cvref_t<T>>::type;
    static std::atomic<const Type*> cached{nullptr};
    const Type* type = cached.load(std::memory_order_acquire);
    if (type == nullptr) [[unlikely]] {
        if constexpr (Detail::BuiltinCode<Key>() != TypeCode::Empty) {
            type = Detail::BuiltinType(Detail::BuiltinCode<Key>());
            cached.store(type, std::memory_order_release);
        } else {
            bool complete = false;
            type = Detail::ResolveType(typeid(Key), &Detail::TypeDescriber<Key>::Fill, complete);
            if (complete) cached.store(type, std::memory_order_release);
        }
    }
    return type;
}

}  // namespace Core

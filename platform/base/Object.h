// Core::Object: a nullable value of any run-time type.
//
// A reference type is held by reference (the same object), a String as the same shared text, the
// primitives, enumerations and descriptor pointers inline (no allocation); a value of another described
// value type is boxed. GetType() is the exact run-time type, null when the value is absent.
//
//     Core::Object n = 42;                          // inline Int32
//     Core::Object s = Core::String(u"text");       // the same shared String
//     Core::Object r = list;                        // the same List object
//     int32_t i = n.As<int32_t>();                  // InvalidCastException for another type
//     auto l = r.AsRef<Core::IList>();              // null for an absent value
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/base/Box.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeOf.h"

namespace Core {

namespace Detail {

template <typename T>
struct IsRefType : std::false_type {};
template <typename T>
struct IsRefType<std::shared_ptr<T>> : std::true_type {};

// Types that an Object stores inline: primitives, enumerations and descriptor pointers.
template <typename T>
concept InlineValue = std::is_enum_v<T> ||
                      (BuiltinCode<T>() != TypeCode::Empty && BuiltinCode<T>() != TypeCode::String &&
                       BuiltinCode<T>() != TypeCode::Object) ||
                      (std::is_pointer_v<T> && std::is_const_v<std::remove_pointer_t<T>> &&
                       (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Type> ||
                        std::is_base_of_v<MemberInfo, std::remove_cv_t<std::remove_pointer_t<T>>> ||
                        std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, Assembly>));

// A class that describes itself (TOLVANE_CLASS or TOLVANE_TYPE) as exactly this class.
template <typename T>
concept SelfDescribed = requires {
    typename T::TolvaneSelf;
}
&&std::is_same_v<typename T::TolvaneSelf, T>;

// Value types that an Object boxes: described classes that are not reference types.
template <typename T>
concept BoxedValue =
    std::is_class_v<T> && SelfDescribed<T> && !std::is_base_of_v<RefObject, T> && std::is_copy_constructible_v<T>;

template <InlineValue T>
constexpr std::uint64_t ToBits(T v) noexcept {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<std::uintptr_t>(v);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::bit_cast<std::uint64_t>(static_cast<double>(v));
    } else {
        return static_cast<std::uint64_t>(v);
    }
}

template <InlineValue T>
constexpr T FromBits(std::uint64_t bits) noexcept {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<T>(static_cast<std::uintptr_t>(bits));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(bits));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(std::bit_cast<double>(bits));
    } else if constexpr (std::is_same_v<T, bool>) {
        return bits != 0;
    } else {
        return static_cast<T>(bits);
    }
}

// True when a value of `held` may be read as `wanted`: an enumeration and its underlying integer.
bool SameUnderlying(const Type* held, const Type* wanted) noexcept;
[[noreturn]] void ThrowInvalidCast(const Type* from, const Type* to);
[[noreturn]] void ThrowNullUnbox(const Type* to);

}  // namespace Detail

// A nullable handle to a value of any run-time type.
class Object {
public:
    // The absent value.
    Object() noexcept = default;
    Object(std::nullptr_t) noexcept {}
    // A primitive, an enumeration value or a descriptor pointer, stored inline; a null descriptor pointer
    // gives the absent value, as a null reference does.
    template <Detail::InlineValue T>
    Object(T value) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return;
        }
        _type = TypeOf<T>();
        _bits = Detail::ToBits(value);
    }
    // A text; the null String gives the absent value.
    Object(String text) noexcept;
    Object(const char16_t* text) : Object(String(text)) {}
    // A reference; null gives the absent value. The object must derive from RefObject.
    template <typename T>
    Object(const Ref<T>& ref) {
        if (ref == nullptr) return;
        if constexpr (std::is_base_of_v<RefObject, T>) {
            _ref = std::static_pointer_cast<RefObject>(std::const_pointer_cast<std::remove_cv_t<T>>(ref));
        } else {
            _ref = std::dynamic_pointer_cast<RefObject>(std::const_pointer_cast<std::remove_cv_t<T>>(ref));
            if (_ref == nullptr) Detail::ThrowInvalidCast(nullptr, TypeOf<RefObject>());
        }
        _type = _ref->GetType();
    }
    // A copy of a value of a described value type, boxed.
    template <Detail::BoxedValue T>
    Object(const T& value) : Object(Ref<RefObject>(New<Detail::Box<T>>(value))) {}

    // True for the absent value.
    bool IsNull() const noexcept { return _type == nullptr; }
    explicit operator bool() const noexcept { return _type != nullptr; }
    // The exact run-time type; null for the absent value.
    const Type* GetType() const noexcept { return _type; }
    // The held reference (the box for a boxed value); null for inline values, texts and absent values.
    const Ref<RefObject>& GetRef() const noexcept { return _ref; }

    // True when the value is present and can be read as T.
    template <typename T>
    bool Is() const {
        using U = std::remove_cvref_t<T>;
        if (IsNull()) return false;
        if constexpr (std::is_same_v<U, Object>) {
            return true;
        } else if constexpr (Detail::IsRefType<U>::value) {
            return _ref != nullptr && std::dynamic_pointer_cast<typename U::element_type>(_ref) != nullptr;
        } else if constexpr (std::is_same_v<U, String>) {
            return _type == TypeOf<String>();
        } else if constexpr (Detail::InlineValue<U>) {
            return _type == TypeOf<U>() || Detail::SameUnderlying(_type, TypeOf<U>());
        } else {
            return dynamic_cast<const Detail::Box<U>*>(_ref.get()) != nullptr;
        }
    }

    // The value as T: Object itself, Ref<X> (see AsRef), String or a descriptor pointer (null for the
    // absent value), or a value type. InvalidCastException when the value is of another type;
    // NullReferenceException when an absent value is read as a value type.
    template <typename T>
    std::remove_cvref_t<T> As() const {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, Object>) {
            return *this;
        } else if constexpr (Detail::IsRefType<U>::value) {
            return AsRef<typename U::element_type>();
        } else if constexpr (std::is_same_v<U, String>) {
            if (IsNull()) return String();
            if (_type != TypeOf<String>()) Detail::ThrowInvalidCast(_type, TypeOf<String>());
            return _string;
        } else if constexpr (Detail::InlineValue<U>) {
            if (_type != TypeOf<U>()) [[unlikely]] {
                if (IsNull()) {
                    if constexpr (std::is_pointer_v<U>) return nullptr;
                    Detail::ThrowNullUnbox(TypeOf<U>());
                }
                if (!Detail::SameUnderlying(_type, TypeOf<U>())) Detail::ThrowInvalidCast(_type, TypeOf<U>());
            }
            return Detail::FromBits<U>(_bits);
        } else {
            if (IsNull()) Detail::ThrowNullUnbox(TypeOf<U>());
            auto* box = dynamic_cast<const Detail::Box<U>*>(_ref.get());
            if (box == nullptr) Detail::ThrowInvalidCast(_type, TypeOf<U>());
            return box->value;
        }
    }

    // The held object as a reference to T (a base class or an interface); null for the absent value,
    // InvalidCastException when the value is not a T.
    template <typename T>
    Ref<T> AsRef() const {
        if (IsNull()) return nullptr;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, RefObject>) {
            if (_ref != nullptr) return _ref;
        } else {
            if constexpr (Detail::SelfDescribed<std::remove_cv_t<T>> &&
                          requires(RefObject * p) { static_cast<T*>(p); }) {
                // An object of exactly T's type (T or a subclass that does not describe itself) needs no
                // search of its bases.
                if (_type == TypeOf<T>()) return std::static_pointer_cast<T>(_ref);
            }
            if (auto typed = std::dynamic_pointer_cast<T>(_ref)) return typed;
        }
        Detail::ThrowInvalidCast(_type, TypeOf<T>());
    }

    // An enumeration value of `enumType` from its integer, truncated to the underlying type's width.
    static Object EnumFromInt64(const Type* enumType, std::int64_t value);
    // The integer of an enumeration, integer, boolean or character value; InvalidCastException otherwise.
    std::int64_t ToInt64Bits() const;

    // Value equality for inline values, texts and boxed values; identity for references.
    bool Equals(const Object& other) const noexcept;
    friend bool operator==(const Object& a, const Object& b) noexcept { return a.Equals(b); }
    // A hash consistent with Equals.
    std::size_t Hash() const noexcept;
    // True when both are absent or hold the same object, or the same inline value.
    static bool ReferenceEquals(const Object& a, const Object& b) noexcept;

private:
    const Type* _type = nullptr;
    std::uint64_t _bits = 0;
    String _string;
    Ref<RefObject> _ref;
};

}  // namespace Core

template <>
struct std::hash<Core::Object> {
    std::size_t operator()(const Core::Object& o) const noexcept { return o.Hash(); }
};

#include "platform/base/TypeBuilder.h"

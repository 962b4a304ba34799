// One dispatch over the built-in kinds: from a TypeCode to the C++ type that stands for it.
//
// The visitor is a generic lambda called with the C++ type as its template argument: `bool`, `char16_t`,
// the <cstdint> integers, `float`, `double`, `String`, and `void` for the codes that name no built-in
// value (Empty, Object). Every call returns the same type.
//
//     const std::size_t size = Core::VisitTypeCode(type->GetTypeCode(), []<typename T>() -> std::size_t {
//         if constexpr (std::is_void_v<T> || std::is_same_v<T, Core::String>) return 0;
//         else return sizeof(T);
//     });
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/base/String.h"
#include "platform/base/TypeKind.h"

namespace Core {

// The integer kinds of 8 to 64 bits, signed and unsigned (not booleans, not characters).
template <typename T>
concept IntegerKind = std::is_integral_v<T> && !std::same_as<T, bool> && !std::same_as<T, char16_t>;

// Calls `visit.template operator()<T>()` with the C++ type T of `code` and returns its result.
template <typename F>
constexpr decltype(auto) VisitTypeCode(TypeCode code, F&& visit) {
    switch (code) {
        case TypeCode::Boolean:
            return visit.template operator()<bool>();
        case TypeCode::Char:
            return visit.template operator()<char16_t>();
        case TypeCode::SByte:
            return visit.template operator()<std::int8_t>();
        case TypeCode::Byte:
            return visit.template operator()<std::uint8_t>();
        case TypeCode::Int16:
            return visit.template operator()<std::int16_t>();
        case TypeCode::UInt16:
            return visit.template operator()<std::uint16_t>();
        case TypeCode::Int32:
            return visit.template operator()<std::int32_t>();
        case TypeCode::UInt32:
            return visit.template operator()<std::uint32_t>();
        case TypeCode::Int64:
            return visit.template operator()<std::int64_t>();
        case TypeCode::UInt64:
            return visit.template operator()<std::uint64_t>();
        case TypeCode::Single:
            return visit.template operator()<float>();
        case TypeCode::Double:
            return visit.template operator()<double>();
        case TypeCode::String:
            return visit.template operator()<String>();
        case TypeCode::Empty:
        case TypeCode::Object:
            break;
    }
    return visit.template operator()<void>();
}

}  // namespace Core

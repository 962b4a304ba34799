// Kinds of run-time types and the code of the built-in convertible types.
#pragma once

#include <cstdint>

namespace Core {

// The broad category of a run-time type; generic status is asked separately (Type::IsGenericType).
enum class TypeKind : std::uint8_t {
    Primitive,
    Text,
    Enum,
    Class,
    ValueType,
    Interface,
    Array,
};

// The built-in type a descriptor stands for; an enumeration reports its underlying type's code.
enum class TypeCode : std::uint8_t {
    Empty,
    Object,
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    String,
};

}  // namespace Core

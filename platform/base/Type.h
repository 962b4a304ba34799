// Core::Type: the run-time descriptor of a type.
//
// One descriptor per C++ type, obtained with Core::TypeOf<T>() and compared by address; a null pointer
// is the absent type. A descriptor knows its names, assembly, base type, interfaces, kind, generic
// definition and arguments, array element type, members in declaration order, markers, the public
// parameterless constructor and, for an enumeration, its members, underlying type and flags marker.
// Member lookups take BindingFlags: without DeclaredOnly, inherited public, protected and internal
// instance members are found too, never a private or a static member of a base type.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/BindingFlags.h"
#include "platform/base/MemberInfo.h"
#include "platform/base/String.h"
#include "platform/base/TypeKind.h"
#include "platform/base/TypeOf.h"

namespace Core {

class Attribute;

// One named value of an enumeration.
struct EnumMember {
    String name;
    std::int64_t value = 0;
};

// The run-time description of one type.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;
    ~Type();

    // Simple name, such as "Int32", "List`1" or "Int32[]".
    const String& Name() const noexcept { return _name; }
    // Namespace, dotted ("Core", "Game.Items"); empty when there is none.
    const String& Namespace() const noexcept { return _namespace; }
    // Namespace and name, with the generic arguments in brackets: "Core.List`1[Core.Int32]".
    String FullName() const;
    // The full name.
    String ToString() const { return FullName(); }
    // The assembly that this type belongs to.
    const Assembly* GetAssembly() const;

    // The base type; null for the root object type and for interfaces.
    const Type* BaseType() const noexcept { return _baseType; }
    // The interfaces this type implements, its own and those of its bases and interfaces, no repeats.
    std::vector<const Type*> GetInterfaces() const;
    // The broad category of this type.
    TypeKind Kind() const noexcept { return _kind; }
    // The built-in code (an enumeration's underlying type's code; Object for everything else).
    TypeCode GetTypeCode() const noexcept;
    bool IsPrimitive() const noexcept { return _kind == TypeKind::Primitive; }
    bool IsEnum() const noexcept { return _kind == TypeKind::Enum; }
    bool IsInterface() const noexcept { return _kind == TypeKind::Interface; }
    bool IsArray() const noexcept { return _kind == TypeKind::Array; }
    // True for classes, interfaces, arrays and text: values held by reference.
    bool IsClass() const noexcept;
    // True for primitives, enumerations and other value types.
    bool IsValueType() const noexcept;

    // True for a constructed generic type or a generic definition.
    bool IsGenericType() const noexcept { return _isGenericDefinition || _genericDefinition != nullptr; }
    // True for an open generic definition such as "Core.List`1".
    bool IsGenericTypeDefinition() const noexcept { return _isGenericDefinition; }
    // True for a generic type with its arguments given, such as List<int32_t>.
    bool IsConstructedGenericType() const noexcept { return _genericDefinition != nullptr; }
    // The definition of a constructed generic type (itself for a definition); InvalidOperationException
    // for a type that is not generic.
    const Type* GetGenericTypeDefinition() const;
    // The generic arguments in declaration order; empty for a non-generic type and for a definition.
    std::span<const Type* const> GetGenericArguments() const noexcept { return _genericArguments; }
    // Number of generic parameters of a definition or arguments of a constructed type.
    std::int32_t GenericArity() const noexcept { return _genericArity; }
    // The constructed type of this definition over `arguments`. InvalidOperationException when this is
    // not a definition, ArgumentException for a wrong count, NotSupportedException when the program
    // never instantiated that combination.
    const Type* MakeGenericType(std::span<const Type* const> arguments) const;
    const Type* MakeGenericType(std::initializer_list<const Type*> arguments) const {
        return MakeGenericType(std::span<const Type* const>(arguments.begin(), arguments.size()));
    }
    // Constructed generic types and array types instantiated over this type as their first argument.
    std::vector<const Type*> GetInstancesOver() const;

    // The element type of an array type, null otherwise.
    const Type* GetElementType() const noexcept { return _elementType; }
    // The array type over this element type; NotSupportedException when it was never instantiated.
    const Type* MakeArrayType() const;

    // True when a value of type `other` can be used as this type (same type, a base, an interface).
    bool IsAssignableFrom(const Type* other) const noexcept;
    // True when this type derives from `other` (and is not `other`).
    bool IsSubclassOf(const Type* other) const noexcept;
    // True when `value` is present and of a type assignable to this one.
    bool IsInstanceOfType(const Object& value) const;

    // Fields matching `flags`, own ones first in declaration order, then those inherited.
    std::vector<const FieldInfo*> GetFields(BindingFlags flags = BindingFlags::Instance | BindingFlags::Static |
                                                                 BindingFlags::Public) const;
    // The field named `name` matching `flags`, null when there is none.
    const FieldInfo* GetField(std::u16string_view name, BindingFlags flags = BindingFlags::Instance |
                                                                             BindingFlags::Static |
                                                                             BindingFlags::Public) const;
    // Properties matching `flags`, own ones first in declaration order, then those inherited.
    std::vector<const PropertyInfo*> GetProperties(BindingFlags flags = BindingFlags::Instance | BindingFlags::Static |
                                                                        BindingFlags::Public) const;
    // The property named `name` matching `flags`, null when there is none. AmbiguousMatchException when
    // the name matches properties of different types (a re-declaration in a derived class).
    const PropertyInfo* GetProperty(std::u16string_view name, BindingFlags flags = BindingFlags::Instance |
                                                                                   BindingFlags::Static |
                                                                                   BindingFlags::Public) const;
    // Members of every kind matching `flags`, by kind (methods, constructors, properties, events, fields,
    // nested types); within a kind, own ones in declaration order first, then each base's, nearest first.
    std::vector<const MemberInfo*> GetMembers(BindingFlags flags = BindingFlags::Instance | BindingFlags::Static |
                                                                   BindingFlags::Public) const;
    // Members of every kind named `name` matching `flags`.
    std::vector<const MemberInfo*> GetMember(std::u16string_view name, BindingFlags flags = BindingFlags::Instance |
                                                                                            BindingFlags::Static |
                                                                                            BindingFlags::Public) const;

    // Markers of `attributeType` (or derived) on this type; with `inherit`, also those of base types.
    std::vector<Ref<Attribute>> GetCustomAttributes(const Type* attributeType, bool inherit) const;
    // True when a marker of `attributeType` (or derived) is attached.
    bool IsDefined(const Type* attributeType, bool inherit) const;

    // True when the type has a public parameterless constructor.
    bool HasDefaultConstructor() const noexcept { return _construct != nullptr; }
    // A new instance made by the public parameterless constructor; MissingMethodException when none.
    Object CreateInstance() const;
    // A new array of this array type with `length` default elements; NotSupportedException for a type
    // that is not an array type, OverflowException for a negative length.
    Object CreateArrayInstance(std::int32_t length) const;

    // The underlying integer type of an enumeration; ArgumentException for another type.
    const Type* GetEnumUnderlyingType() const;
    // The members of an enumeration in declaration order.
    std::span<const EnumMember> GetEnumMembers() const noexcept { return _enumMembers; }
    // True for an enumeration that carries the flags marker.
    bool IsFlagsEnum() const;

    // The type with this full name among those described so far, null when there is none.
    static const Type* GetType(std::u16string_view fullName);
    // Every type described so far, in the order their descriptions were completed.
    static std::vector<const Type*> GetRegisteredTypes();

private:
    friend class TypeBuilderBase;
    friend class Assembly;
    friend class MemberInfo;
    friend class Detail::TypeRegistry;
    Type() = default;

    const MemberInfo* FindDeclared(std::u16string_view name, MemberKind kind) const;

    String _name;
    String _namespace;
    TypeKind _kind = TypeKind::Class;
    TypeCode _code = TypeCode::Object;
    const Type* _baseType = nullptr;
    std::vector<const Type*> _interfaces;
    const Type* _genericDefinition = nullptr;
    std::vector<const Type*> _genericArguments;
    std::int32_t _genericArity = 0;
    bool _isGenericDefinition = false;
    const Type* _elementType = nullptr;
    const Type* _underlyingType = nullptr;
    std::vector<std::unique_ptr<MemberInfo>> _members;
    std::vector<Ref<Attribute>> _markers;
    std::vector<EnumMember> _enumMembers;
    Object (*_construct)() = nullptr;
    Object (*_constructArray)(std::int32_t length) = nullptr;
    mutable const Assembly* _assembly = nullptr;
    mutable std::vector<const Type*> _instancesOver;
};

}  // namespace Core

#include "platform/base/TypeBuilder.h"

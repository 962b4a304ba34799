// Member descriptors: fields, properties and other members of a run-time type, with their markers.
#pragma once

#include <vector>

#include "platform/base/BindingFlags.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TypeOf.h"

namespace Core {

class Attribute;
class TypeBuilderBase;

// A declared member: name, kind, declaring type, access level, static or instance, markers.
class MemberInfo {
public:
    virtual ~MemberInfo() = default;
    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;

    // The member's name, exact as declared.
    const String& Name() const noexcept { return _name; }
    // Whether this is a field, a property or another kind of member.
    MemberKind MemberType() const noexcept { return _kind; }
    // The type that declares this member.
    const Type* DeclaringType() const noexcept { return _declaringType; }
    // The declared access level.
    Core::Access Access() const noexcept { return _access; }
    // True for a public member.
    bool IsPublic() const noexcept { return _access == Core::Access::Public; }
    // True for a static member.
    bool IsStatic() const noexcept { return _isStatic; }
    // Markers of `attributeType` or a class derived from it; with `inherit`, also those of the member
    // of the same name and kind that this one re-declares in a base type.
    std::vector<Ref<Attribute>> GetCustomAttributes(const Type* attributeType, bool inherit) const;
    // Every marker of this member, its own first.
    std::vector<Ref<Attribute>> GetCustomAttributes(bool inherit) const;
    // True when a marker of `attributeType` (or derived) is attached.
    bool IsDefined(const Type* attributeType, bool inherit) const;
    // The first marker of class A (or derived), null when there is none.
    template <typename A>
    Ref<A> GetCustomAttribute(bool inherit = true) const {
        for (auto& marker : GetCustomAttributes(inherit)) {
            if (auto typed = std::dynamic_pointer_cast<A>(marker)) return typed;
        }
        return nullptr;
    }

protected:
    explicit MemberInfo(MemberKind kind) noexcept : _kind(kind) {}

private:
    friend class TypeBuilderBase;
    friend class Type;
    const MemberInfo* Redeclared() const;

    String _name;
    MemberKind _kind;
    Core::Access _access = Core::Access::Public;
    bool _isStatic = false;
    const Type* _declaringType = nullptr;
    std::vector<Ref<Attribute>> _markers;
};

// A field: its declared type and typed get and set through Object.
class FieldInfo : public MemberInfo {
public:
    // The declared type of the field.
    const Type* FieldType() const noexcept { return _fieldType; }
    // The field's value on `instance` (ignored for a static field).
    virtual Object GetValue(const Object& instance) const = 0;
    // Stores `value` (of the field's exact type; null gives the default value) into the field.
    virtual void SetValue(const Object& instance, const Object& value) const = 0;

protected:
    FieldInfo() noexcept : MemberInfo(MemberKind::Field) {}

private:
    friend class TypeBuilderBase;
    const Type* _fieldType = nullptr;
};

// A property: its type, and a getter and an optional setter run through Object.
class PropertyInfo : public MemberInfo {
public:
    // The type the getter returns.
    const Type* PropertyType() const noexcept { return _propertyType; }
    // The type the setter takes, null for a read-only property.
    const Type* SetterType() const noexcept { return _setterType; }
    // True when the property has a getter (always, for registered properties).
    bool CanRead() const noexcept { return true; }
    // True when the property has a setter.
    bool CanWrite() const noexcept { return _setterType != nullptr; }
    // Runs the getter on `instance` (ignored for a static property).
    virtual Object GetValue(const Object& instance) const = 0;
    // Runs the setter with `value`; ArgumentException when there is no setter.
    virtual void SetValue(const Object& instance, const Object& value) const = 0;

protected:
    PropertyInfo() noexcept : MemberInfo(MemberKind::Property) {}

private:
    friend class TypeBuilderBase;
    const Type* _propertyType = nullptr;
    const Type* _setterType = nullptr;
};

}  // namespace Core

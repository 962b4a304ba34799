#include "platform/base/Type.h"

#include <algorithm>
#include <mutex>

#include "platform/base/Assembly.h"
#include "platform/base/Attribute.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Object.h"
#include "platform/base/TypeRegistry.h"

namespace Core {

namespace {

using Detail::TypeRegistry;

// Whether `member` answers a lookup under `flags`; `inherited` for a member of a base type.
bool Matches(const MemberInfo& member, BindingFlags flags, bool inherited) {
    if (!HasFlags(flags, member.IsStatic() ? BindingFlags::Static : BindingFlags::Instance)) return false;
    if (!HasFlags(flags, member.IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic)) return false;
    if (inherited && (member.IsStatic() || member.Access() == Access::Private)) return false;
    return true;
}

// The order in which members of different kinds are reported; the binary record layout depends on it.
constexpr MemberKind kReportOrder[] = {MemberKind::Method, MemberKind::Constructor, MemberKind::Property,
                                       MemberKind::Event,  MemberKind::Field,       MemberKind::NestedType};

void AddInterfaces(const Type* iface, std::vector<const Type*>& out) {
    if (std::find(out.begin(), out.end(), iface) != out.end()) return;
    out.push_back(iface);
    for (const Type* inner : iface->GetInterfaces())
        AddInterfaces(inner, out);
}

}  // namespace

Type::~Type() = default;

String Type::FullName() const {
    if (_elementType != nullptr) return _elementType->FullName() + u"[]";
    String full = _namespace.empty() ? _name : _namespace + u"." + _name;
    if (_genericArguments.empty()) return full;
    full = full + u"[";
    for (std::size_t i = 0; i < _genericArguments.size(); ++i) {
        if (i > 0) full = full + u",";
        full = full + _genericArguments[i]->FullName();
    }
    return full + u"]";
}

const Assembly* Type::GetAssembly() const {
    TypeRegistry& registry = TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    if (_assembly != nullptr) return _assembly;
    if (_genericDefinition != nullptr) return _genericDefinition->GetAssembly();
    if (_elementType != nullptr) return _elementType->GetAssembly();
    return registry.AssemblyOfNamespace(_namespace.View());
}

std::vector<const Type*> Type::GetInterfaces() const {
    std::vector<const Type*> all;
    for (const Type* t = this; t != nullptr; t = t->_baseType) {
        for (const Type* iface : t->_interfaces)
            AddInterfaces(iface, all);
    }
    return all;
}

TypeCode Type::GetTypeCode() const noexcept {
    return _kind == TypeKind::Enum && _underlyingType != nullptr ? _underlyingType->_code : _code;
}

bool Type::IsClass() const noexcept {
    return _kind == TypeKind::Class || _kind == TypeKind::Array || _kind == TypeKind::Text;
}

bool Type::IsValueType() const noexcept {
    return _kind == TypeKind::Primitive || _kind == TypeKind::Enum || _kind == TypeKind::ValueType;
}

const Type* Type::GetGenericTypeDefinition() const {
    if (_isGenericDefinition) return this;
    if (_genericDefinition == nullptr)
        throw InvalidOperationException(String(u"The type ") + FullName() + u" is not generic.");
    return _genericDefinition;
}

const Type* Type::MakeGenericType(std::span<const Type* const> arguments) const {
    if (!_isGenericDefinition) {
        throw InvalidOperationException(FullName() + u" is not a generic type definition.");
    }
    if (static_cast<std::int32_t>(arguments.size()) != _genericArity) {
        throw ArgumentException(String(u"The number of generic arguments does not match the arity of ") + FullName() +
                                u".");
    }
    for (const Type* arg : arguments) {
        if (arg == nullptr) throw ArgumentNullException(u"typeArguments");
    }
    if (!arguments.empty()) {
        std::lock_guard lock(TypeRegistry::Get().mutex);
        for (const Type* t : arguments.front()->_instancesOver) {
            if (t->_genericDefinition == this && std::equal(arguments.begin(), arguments.end(),
                                                            t->_genericArguments.begin(), t->_genericArguments.end())) {
                return t;
            }
        }
    }
    String names;
    for (const Type* arg : arguments)
        names = names.empty() ? arg->FullName() : names + u"," + arg->FullName();
    throw NotSupportedException(String(u"The program never instantiated ") + FullName() + u" over " + names + u".");
}

std::vector<const Type*> Type::GetInstancesOver() const {
    std::lock_guard lock(TypeRegistry::Get().mutex);
    return _instancesOver;
}

const Type* Type::MakeArrayType() const {
    {
        std::lock_guard lock(TypeRegistry::Get().mutex);
        for (const Type* t : _instancesOver) {
            if (t->_elementType == this) return t;
        }
    }
    throw NotSupportedException(String(u"The program never instantiated an array of ") + FullName() + u".");
}

bool Type::IsAssignableFrom(const Type* other) const noexcept {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (_baseType == nullptr && _kind == TypeKind::Class) return true;  // the root object type
    if (_kind == TypeKind::Interface) {
        const auto all = other->GetInterfaces();
        return std::find(all.begin(), all.end(), this) != all.end();
    }
    for (const Type* t = other->_baseType; t != nullptr; t = t->_baseType) {
        if (t == this) return true;
    }
    return false;
}

bool Type::IsSubclassOf(const Type* other) const noexcept {
    if (other == nullptr) return false;
    for (const Type* t = _baseType; t != nullptr; t = t->_baseType) {
        if (t == other) return true;
    }
    return false;
}

bool Type::IsInstanceOfType(const Object& value) const { return IsAssignableFrom(value.GetType()); }

std::vector<const MemberInfo*> Type::GetMembers(BindingFlags flags) const {
    std::vector<const MemberInfo*> found;
    for (const MemberKind kind : kReportOrder) {
        bool inherited = false;
        for (const Type* t = this; t != nullptr; t = t->_baseType, inherited = true) {
            for (const auto& member : t->_members) {
                if (member->MemberType() == kind && Matches(*member, flags, inherited)) found.push_back(member.get());
            }
            if (HasFlags(flags, BindingFlags::DeclaredOnly)) break;
        }
    }
    return found;
}

std::vector<const MemberInfo*> Type::GetMember(std::u16string_view name, BindingFlags flags) const {
    std::vector<const MemberInfo*> found;
    for (const MemberInfo* member : GetMembers(flags)) {
        if (member->Name() == name) found.push_back(member);
    }
    return found;
}

std::vector<const FieldInfo*> Type::GetFields(BindingFlags flags) const {
    std::vector<const FieldInfo*> fields;
    for (const MemberInfo* member : GetMembers(flags)) {
        if (member->MemberType() == MemberKind::Field) fields.push_back(static_cast<const FieldInfo*>(member));
    }
    return fields;
}

const FieldInfo* Type::GetField(std::u16string_view name, BindingFlags flags) const {
    for (const MemberInfo* member : GetMembers(flags)) {
        if (member->MemberType() == MemberKind::Field && member->Name() == name) {
            return static_cast<const FieldInfo*>(member);
        }
    }
    return nullptr;
}

std::vector<const PropertyInfo*> Type::GetProperties(BindingFlags flags) const {
    std::vector<const PropertyInfo*> properties;
    for (const MemberInfo* member : GetMembers(flags)) {
        if (member->MemberType() == MemberKind::Property) {
            properties.push_back(static_cast<const PropertyInfo*>(member));
        }
    }
    return properties;
}

const PropertyInfo* Type::GetProperty(std::u16string_view name, BindingFlags flags) const {
    const PropertyInfo* found = nullptr;
    for (const MemberInfo* member : GetMembers(flags)) {
        if (member->MemberType() != MemberKind::Property || member->Name() != name) continue;
        auto* property = static_cast<const PropertyInfo*>(member);
        if (found == nullptr) {
            found = property;
        } else if (found->PropertyType() != property->PropertyType()) {
            throw AmbiguousMatchException(String(u"Ambiguous match found for property '") + String(name) + u"'.");
        }
    }
    return found;
}

std::vector<Ref<Attribute>> Type::GetCustomAttributes(const Type* attributeType, bool inherit) const {
    std::vector<Ref<Attribute>> found;
    for (const Type* t = this; t != nullptr; t = inherit ? t->_baseType : nullptr) {
        for (const auto& marker : t->_markers) {
            if (attributeType == nullptr || attributeType->IsAssignableFrom(marker->GetType())) {
                found.push_back(marker);
            }
        }
    }
    return found;
}

bool Type::IsDefined(const Type* attributeType, bool inherit) const {
    return !GetCustomAttributes(attributeType, inherit).empty();
}

Object Type::CreateInstance() const {
    if (_construct == nullptr) {
        throw MissingMethodException(String(u"No parameterless constructor defined for type '") + FullName() + u"'.");
    }
    return _construct();
}

Object Type::CreateArrayInstance(std::int32_t length) const {
    if (_constructArray == nullptr)
        throw NotSupportedException(String(u"The type '") + FullName() + u"' is not an array type.");
    return _constructArray(length);
}

const Type* Type::GetEnumUnderlyingType() const {
    if (_kind != TypeKind::Enum) throw ArgumentException(u"Type provided must be an Enum.", u"enumType");
    return _underlyingType;
}

bool Type::IsFlagsEnum() const { return _kind == TypeKind::Enum && IsDefined(TypeOf<FlagsAttribute>(), false); }

const Type* Type::GetType(std::u16string_view fullName) {
    TypeRegistry& registry = TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    for (const Type* t : registry.completed) {
        if (t->FullName() == fullName) return t;
    }
    return nullptr;
}

std::vector<const Type*> Type::GetRegisteredTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    return registry.completed;
}

const MemberInfo* Type::FindDeclared(std::u16string_view name, MemberKind kind) const {
    for (const auto& member : _members) {
        if (member->MemberType() == kind && member->Name() == name) return member.get();
    }
    return nullptr;
}

}  // namespace Core

#include "platform/base/TypeBuilder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/base/TypeRegistry.h"

namespace Core {

namespace {

// The C++ spelling of a type, such as "Game::Items::Sword".
std::string Demangle(const std::type_info& id) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(id.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text != nullptr ? std::string(text.get()) : std::string(id.name());
}

}  // namespace

TypeBuilderBase::TypeBuilderBase(Type& type, const std::type_info& id, TypeKind kind) : _type(type) {
    _type._kind = kind;
    _type._code = TypeCode::Object;
    const std::string spelled = Demangle(id);
    // The last "::" outside template brackets separates the namespace from the name.
    std::size_t split = std::string::npos;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < spelled.size(); ++i) {
        if (spelled[i] == '<') ++depth;
        if (spelled[i] == '>') --depth;
        if (depth == 0 && spelled[i] == ':' && spelled[i + 1] == ':') split = i;
    }
    if (split == std::string::npos) {
        _type._name = String::FromUtf8(spelled);
        return;
    }
    std::string ns;
    for (std::size_t i = 0; i < split; ++i) {
        if (spelled[i] == ':' && spelled[i + 1] == ':') {
            ns += '.';
            ++i;
        } else {
            ns += spelled[i];
        }
    }
    _type._namespace = String::FromUtf8(ns);
    _type._name = String::FromUtf8(spelled.substr(split + 2));
}

void TypeBuilderBase::SetName(Text name) { _type._name = std::move(name.value); }

void TypeBuilderBase::SetNamespace(Text ns) { _type._namespace = std::move(ns.value); }

void TypeBuilderBase::SetKind(TypeKind kind) noexcept { _type._kind = kind; }

void TypeBuilderBase::SetBase(const Type* base) noexcept { _type._baseType = base; }

void TypeBuilderBase::AddInterface(const Type* iface) { _type._interfaces.push_back(iface); }

void TypeBuilderBase::AddMarker(Ref<Attribute> marker) { _type._markers.push_back(std::move(marker)); }

void TypeBuilderBase::SetGeneric(Text definitionName, std::vector<const Type*> arguments) {
    _definitionName = std::move(definitionName.value);
    _type._genericArguments = std::move(arguments);
    _type._genericArity = static_cast<std::int32_t>(_type._genericArguments.size());
}

void TypeBuilderBase::SetArrayOf(const Type* element, Object (*constructArray)(std::int32_t)) noexcept {
    _type._elementType = element;
    _type._constructArray = constructArray;
}

void TypeBuilderBase::SetUnderlying(const Type* underlying) noexcept { _type._underlyingType = underlying; }

void TypeBuilderBase::AddEnumMember(Text name, std::int64_t value) {
    _type._enumMembers.push_back(EnumMember{std::move(name.value), value});
}

void TypeBuilderBase::SetConstructor(Object (*construct)()) noexcept { _type._construct = construct; }

MemberInfo& TypeBuilderBase::AddMember(std::unique_ptr<MemberInfo> member, Text name, bool isStatic) {
    if (_type.FindDeclared(name.value.View(), member->MemberType()) != nullptr) {
        throw InvalidOperationException(String(u"The type ") + _type.FullName() +
                                        u" already declares a member named '" + name.value + u"' of that kind.");
    }
    member->_name = std::move(name.value);
    member->_isStatic = isStatic;
    member->_declaringType = &_type;
    _type._members.push_back(std::move(member));
    return *_type._members.back();
}

void TypeBuilderBase::SetAccess(MemberInfo& member, Access access) noexcept { member._access = access; }

void TypeBuilderBase::AddMemberMarker(MemberInfo& member, Ref<Attribute> marker) {
    member._markers.push_back(std::move(marker));
}

void TypeBuilderBase::SetFieldType(FieldInfo& field, const Type* type) noexcept { field._fieldType = type; }

void TypeBuilderBase::SetPropertyTypes(PropertyInfo& property, const Type* getter, const Type* setter) noexcept {
    property._propertyType = getter;
    property._setterType = setter;
}

void TypeBuilderBase::Finish() {
    Detail::TypeRegistry& registry = Detail::TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    if (!_definitionName.IsNull()) {
        _type._name = _definitionName + u"`" + String::FromUtf8(std::to_string(_type._genericArity));
        _type._genericDefinition = registry.Definition(_type._namespace, _type._name, _type._genericArity, _type._kind);
        if (!_type._genericArguments.empty()) _type._genericArguments.front()->_instancesOver.push_back(&_type);
    }
    if (_type._elementType != nullptr) {
        _type._name = _type._elementType->Name() + u"[]";
        _type._namespace = _type._elementType->Namespace();
        _type._elementType->_instancesOver.push_back(&_type);
    }
}

namespace Detail {

void ThrowNoSetter(const PropertyInfo& property) {
    throw ArgumentException(String(u"Property set method not found for '") + property.Name() + u"'.");
}

}  // namespace Detail

}  // namespace Core

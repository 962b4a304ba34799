#include "platform/base/Assembly.h"

#include <mutex>
#include <string>

#include "platform/base/Type.h"
#include "platform/base/TypeRegistry.h"

namespace Core {

namespace {

String Number(std::int32_t n) { return String::FromUtf8(std::to_string(n)); }

}  // namespace

String Version::ToString() const {
    return Number(major) + u"." + Number(minor) + u"." + Number(build) + u"." + Number(revision);
}

ReflectionTypeLoadException::ReflectionTypeLoadException(std::vector<const Type*> types,
                                                         std::vector<String> loaderMessages)
    : SystemException(u"Unable to load one or more of the requested types."),
      _types(std::move(types)),
      _messages(std::move(loaderMessages)) {}

String Assembly::FullName() const {
    const String culture = _name.culture.empty() ? String(u"neutral") : _name.culture;
    const String token = _name.publicKeyToken.empty() ? String(u"null") : _name.publicKeyToken;
    return _name.name + u", Version=" + _name.version.ToString() + u", Culture=" + culture + u", PublicKeyToken=" +
           token;
}

std::vector<const Type*> Assembly::GetTypes() const {
    Detail::TypeRegistry& registry = Detail::TypeRegistry::Get();
    std::vector<const Type*> types;
    std::vector<String> failures;
    {
        std::lock_guard lock(registry.mutex);
        for (const Type* t : registry.completed) {
            if (t->IsConstructedGenericType() || t->IsArray()) continue;
            if (t->GetAssembly() == this) types.push_back(t);
        }
        failures = _failures;
    }
    if (failures.empty()) return types;
    types.insert(types.end(), failures.size(), nullptr);
    throw ReflectionTypeLoadException(std::move(types), std::move(failures));
}

Assembly& Assembly::AddType(const Type* type) {
    if (type == nullptr) throw ArgumentNullException(u"type");
    std::lock_guard lock(Detail::TypeRegistry::Get().mutex);
    type->_assembly = this;
    return *this;
}

Assembly& Assembly::AddLoadFailure(String typeName, String message) {
    std::lock_guard lock(Detail::TypeRegistry::Get().mutex);
    _failures.push_back(typeName + u": " + message);
    return *this;
}

Assembly& Assembly::Define(AssemblyName name, std::initializer_list<std::u16string_view> rootNamespaces) {
    if (name.name.empty()) throw ArgumentException(u"An assembly needs a name.", u"name");
    Detail::TypeRegistry& registry = Detail::TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    Assembly* assembly = nullptr;
    for (auto& a : registry.assemblies) {
        if (a->_name.name == name.name) assembly = a.get();
    }
    if (assembly == nullptr) {
        registry.assemblies.push_back(std::unique_ptr<Assembly>(new Assembly(std::move(name))));
        assembly = registry.assemblies.back().get();
    }
    for (auto root : rootNamespaces) {
        const String r(root);
        bool known = false;
        for (const String& existing : assembly->_roots)
            known = known || existing == r;
        if (!known) assembly->_roots.push_back(r);
    }
    return *assembly;
}

Assembly& Assembly::Define(std::u16string_view name, std::initializer_list<std::u16string_view> rootNamespaces) {
    return Define(AssemblyName{String(name), {}, {}, {}}, rootNamespaces);
}

std::vector<const Assembly*> Assembly::GetLoadedAssemblies() {
    Detail::TypeRegistry& registry = Detail::TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    std::vector<const Assembly*> all;
    for (const auto& a : registry.assemblies)
        all.push_back(a.get());
    return all;
}

const Assembly* Assembly::Find(std::u16string_view name) {
    Detail::TypeRegistry& registry = Detail::TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    for (const auto& a : registry.assemblies) {
        if (a->_name.name == name) return a.get();
    }
    return nullptr;
}

}  // namespace Core

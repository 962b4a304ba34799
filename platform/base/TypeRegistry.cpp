#include "platform/base/TypeRegistry.h"

#include "platform/base/Object.h"

namespace Core::Detail {

namespace {

struct Builtin {
    TypeCode code;
    const char16_t* name;
    TypeKind kind;
    Object (*construct)();
};

template <typename T>
Object Zero() {
    return Object(T{});
}

constexpr Builtin kBuiltins[] = {
    {TypeCode::Object, u"Object", TypeKind::Class, [] { return Object(New<RefObject>()); }},
    {TypeCode::Boolean, u"Boolean", TypeKind::Primitive, &Zero<bool>},
    {TypeCode::Char, u"Char", TypeKind::Primitive, &Zero<char16_t>},
    {TypeCode::SByte, u"SByte", TypeKind::Primitive, &Zero<std::int8_t>},
    {TypeCode::Byte, u"Byte", TypeKind::Primitive, &Zero<std::uint8_t>},
    {TypeCode::Int16, u"Int16", TypeKind::Primitive, &Zero<std::int16_t>},
    {TypeCode::UInt16, u"UInt16", TypeKind::Primitive, &Zero<std::uint16_t>},
    {TypeCode::Int32, u"Int32", TypeKind::Primitive, &Zero<std::int32_t>},
    {TypeCode::UInt32, u"UInt32", TypeKind::Primitive, &Zero<std::uint32_t>},
    {TypeCode::Int64, u"Int64", TypeKind::Primitive, &Zero<std::int64_t>},
    {TypeCode::UInt64, u"UInt64", TypeKind::Primitive, &Zero<std::uint64_t>},
    {TypeCode::Single, u"Single", TypeKind::Primitive, &Zero<float>},
    {TypeCode::Double, u"Double", TypeKind::Primitive, &Zero<double>},
    {TypeCode::String, u"String", TypeKind::Text, nullptr},
};

}  // namespace

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    const Type* root = nullptr;
    for (const Builtin& b : kBuiltins) {
        Type& type = NewType();
        type._name = String(b.name);
        type._namespace = String(u"Core");
        type._kind = b.kind;
        type._code = b.code;
        type._baseType = root;
        type._construct = b.construct;
        if (b.code == TypeCode::Object) root = &type;
        builtins[static_cast<std::size_t>(b.code)] = &type;
        completed.push_back(&type);
    }
    // The platform's own modules; the game's assemblies are defined by their code.
    auto define = [this](const char16_t* name, std::initializer_list<std::u16string_view> roots) {
        auto assembly = std::unique_ptr<Assembly>(new Assembly(AssemblyName{String(name), {}, {}, {}}));
        for (auto root : roots)
            assembly->_roots.emplace_back(root);
        assemblies.push_back(std::move(assembly));
        return assemblies.back().get();
    };
    define(u"corebase", {u"Core"});
    define(u"corefacade", {});
    define(u"Core.Culture", {});
    define(u"Runtime.HotUpdate", {u"HotUpdate"});
    define(u"Platform.Tasks", {u"Tasks"});
    define(u"Platform.Tween", {u"Tween"});
    define(u"Platform.Ads", {u"Ads"});
    define(u"Platform.Csv", {u"Csv"});
    define(u"EnginePackages.Assets", {u"Assets"});
    define(u"Engine.CoreModule", {u"Engine"});
    define(u"EngineEditor.Tools", {u"Tools"});
    fallback = define(u"Main", {});
}

Type& TypeRegistry::NewType() {
    owned.push_back(MakeType());
    return *owned.back();
}

const Type* TypeRegistry::Definition(const String& ns, const String& name, std::int32_t arity, TypeKind kind) {
    for (const Type* t : completed) {
        if (t->_isGenericDefinition && t->_name == name && t->_namespace == ns) return t;
    }
    Type& type = NewType();
    type._name = name;
    type._namespace = ns;
    type._kind = kind;
    type._isGenericDefinition = true;
    type._genericArity = arity;
    type._baseType = kind == TypeKind::Interface ? nullptr : builtins[static_cast<std::size_t>(TypeCode::Object)];
    completed.push_back(&type);
    return &type;
}

const Assembly* TypeRegistry::AssemblyOfNamespace(std::u16string_view ns) const {
    const Assembly* best = fallback;
    std::size_t bestLength = 0;
    for (const auto& assembly : assemblies) {
        for (const String& root : assembly->_roots) {
            const auto r = root.View();
            const bool claims = ns == r || (ns.starts_with(r) && ns.size() > r.size() && ns[r.size()] == u'.');
            if (claims && r.size() > bestLength) {
                best = assembly.get();
                bestLength = r.size();
            }
        }
    }
    return best;
}

const Type* ResolveType(const std::type_info& id, void (*fill)(Type&), bool& complete) {
    TypeRegistry& registry = TypeRegistry::Get();
    std::lock_guard lock(registry.mutex);
    const std::type_index key(id);
    if (auto it = registry.byId.find(key); it != registry.byId.end()) {
        complete = it->second.complete;
        return it->second.type.get();
    }
    auto& entry = registry.byId[key];
    entry.type = TypeRegistry::MakeType();
    Type* type = entry.type.get();
    try {
        fill(*type);
    } catch (...) {
        registry.byId.erase(key);
        throw;
    }
    registry.byId[key].complete = true;
    registry.completed.push_back(type);
    complete = true;
    return type;
}

const Type* BuiltinType(TypeCode code) noexcept { return TypeRegistry::Get().builtins[static_cast<std::size_t>(code)]; }

}  // namespace Core::Detail

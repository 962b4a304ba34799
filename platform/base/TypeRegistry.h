// The process-wide registry behind Core::TypeOf and Core::Assembly (internal to the core library).
//
// One instance for the whole process: a module loaded at run time that resolves the core library's
// symbols from the host shares it, so its types and assembly join the host's.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Assembly.h"
#include "platform/base/Type.h"

namespace Core::Detail {

class TypeRegistry {
public:
    // The registry, made on first use.
    static TypeRegistry& Get();

    // Guards every descriptor change after creation and every list below. Recursive: describing a type
    // describes the types of its members.
    std::recursive_mutex mutex;

    struct Entry {
        std::unique_ptr<Type> type;
        bool complete = false;
    };
    std::unordered_map<std::type_index, Entry> byId;
    // Built-in types, generic definitions and completed descriptions, in completion order.
    std::vector<const Type*> completed;
    std::vector<std::unique_ptr<Type>> owned;
    std::array<const Type*, 16> builtins{};
    std::vector<std::unique_ptr<Assembly>> assemblies;
    // The assembly of types whose namespace no assembly claims.
    Assembly* fallback = nullptr;

    // A new, empty descriptor owned by the registry.
    Type& NewType();
    // A new, empty descriptor owned by the caller.
    static std::unique_ptr<Type> MakeType() { return std::unique_ptr<Type>(new Type()); }
    // The generic definition `ns.name` (name with its arity suffix), made on first request.
    const Type* Definition(const String& ns, const String& name, std::int32_t arity, TypeKind kind);
    // The assembly that claims `ns`: the one with the longest matching root namespace.
    const Assembly* AssemblyOfNamespace(std::u16string_view ns) const;

private:
    TypeRegistry();
};

}  // namespace Core::Detail

// Core::Assembly: a named unit of registered types, and the list of loaded assemblies.
//
// Every type belongs to one assembly: the one it was added to, otherwise the one that claims the
// longest root of its namespace, otherwise the application's assembly "Main". The core library defines
// the platform's own assemblies; a library or a module loaded at run time defines its own and adds its
// types, so that they are listed even before first use:
//
//     Core::Assembly::Define(u"GameLogic", {u"Game"}).Add<Game::Hero, Game::Monster>();
//
// Full display name: "GameLogic, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/String.h"
#include "platform/base/TypeOf.h"

namespace Core {

// A four-part version number.
struct Version {
    std::int32_t major = 1;
    std::int32_t minor = 0;
    std::int32_t build = 0;
    std::int32_t revision = 0;
    // "major.minor.build.revision".
    String ToString() const;
};

// The identity of an assembly: simple name, version, culture and public-key token.
struct AssemblyName {
    String name;
    Core::Version version;
    // Empty for the neutral culture.
    String culture;
    // Empty when the assembly has no key token.
    String publicKeyToken;
};

// Raised by Assembly::GetTypes when some types failed to load; Types() holds null in their places.
class ReflectionTypeLoadException : public SystemException {
public:
    ReflectionTypeLoadException(std::vector<const Type*> types, std::vector<String> loaderMessages);
    // The type list, with null entries for the types that failed.
    const std::vector<const Type*>& Types() const noexcept { return _types; }
    // One message per failed type.
    const std::vector<String>& LoaderMessages() const noexcept { return _messages; }

private:
    std::vector<const Type*> _types;
    std::vector<String> _messages;
};

// A registered assembly.
class Assembly {
public:
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

    // The identity of this assembly.
    const AssemblyName& GetName() const noexcept { return _name; }
    // The simple name.
    const String& Name() const noexcept { return _name.name; }
    // "Name, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
    String FullName() const;
    // The full name.
    String ToString() const { return FullName(); }
    // The types this assembly defines (generic definitions, not their constructed types), in order of
    // registration. ReflectionTypeLoadException when some failed to load.
    std::vector<const Type*> GetTypes() const;

    // Adds the types Ts to this assembly, describing them now.
    template <typename... Ts>
    Assembly& Add() {
        (AddType(TypeOf<Ts>()), ...);
        return *this;
    }
    // Adds a described type to this assembly.
    Assembly& AddType(const Type* type);
    // Records that the type `typeName` of this assembly could not be loaded.
    Assembly& AddLoadFailure(String typeName, String message);

    // Defines an assembly (or returns the one of that simple name) claiming the given root namespaces.
    static Assembly& Define(AssemblyName name, std::initializer_list<std::u16string_view> rootNamespaces = {});
    static Assembly& Define(std::u16string_view name, std::initializer_list<std::u16string_view> rootNamespaces = {});
    // The loaded assemblies in load order.
    static std::vector<const Assembly*> GetLoadedAssemblies();
    // The assembly of that simple name, null when none is loaded.
    static const Assembly* Find(std::u16string_view name);

private:
    friend class Type;
    friend class Detail::TypeRegistry;
    explicit Assembly(AssemblyName name) : _name(std::move(name)) {}

    AssemblyName _name;
    std::vector<String> _roots;
    std::vector<String> _failures;
};

}  // namespace Core

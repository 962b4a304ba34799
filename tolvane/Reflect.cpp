/*
 * Answers questions about run-time types and their members, and lists the types of loaded
 * assemblies lazily. Writing by name goes through GetDataMember to find the member, then through
 * ChangeType so that the stored value fits the member's type. Listing goes from GetAllTypes
 * through the AllTypes cursor, which filters with IsUserAssembly and opens one assembly at a time
 * with GetLoadableTypes. The assembly filter and the public prefix list share one array, made on
 * first use by Prefixes.
 */
#include "tolvane/Reflect.h"

#include <utility>
#include <vector>

#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"

namespace Tolvane {

using Core::Assembly;
using Core::BindingFlags;
using Core::FieldInfo;
using Core::IEnumerable;
using Core::IEnumerator;
using Core::MemberInfo;
using Core::MemberKind;
using Core::New;
using Core::Object;
using Core::Ref;
using Core::String;
using Core::Type;

namespace {

// The library's own assembly, for the types of namespace Tolvane.
const Assembly& kLibraryAssembly = Assembly::Define(u"ZunTolvane", {u"Tolvane"});

[[noreturn]] void ThrowNull(const char16_t* what) {
    throw Core::NullReferenceException(String(u"Object reference not set to an instance of an object (") + what +
                                       u").");
}

// A cursor read before its first step or after its last.
[[noreturn]] void ThrowOffItem() { throw Core::InvalidOperationException(u"The enumerator is not on an item."); }

// The entries of a type list that are present, skipped as the caller goes through them.
class PresentTypes final : public Core::RefObject, public IEnumerable<const Type*> {
public:
    explicit PresentTypes(std::vector<const Type*> types) : _types(std::move(types)) {}
    // The cursor takes a shared handle to this sequence, so it stays valid after the caller drops
    // its own. shared_from_this needs the sequence to be owned by a Ref already, which is why it
    // is made with New.
    Ref<IEnumerator<const Type*>> GetEnumerator() const override {
        return New<Cursor>(std::static_pointer_cast<const PresentTypes>(shared_from_this()));
    }

private:
    class Cursor final : public Core::RefObject, public IEnumerator<const Type*> {
    public:
        explicit Cursor(Ref<const PresentTypes> owner) : _owner(std::move(owner)) {}
        bool MoveNext() override {
            // The index starts at the largest std::size_t, so the first increment wraps to 0. For
            // the entries A, null, B the calls stop at 0 and 2, then return false.
            while (++_index < _owner->_types.size()) {
                if (_owner->_types[_index] != nullptr) return true;
            }
            return false;
        }
        const Type* Current() const override {
            // One comparison covers both ends: before the first step the index is the largest
            // std::size_t, and after the last it is no less than the size.
            if (_index >= _owner->_types.size()) ThrowOffItem();
            return _owner->_types[_index];
        }
        void Reset() override { _index = static_cast<std::size_t>(-1); }

    private:
        Ref<const PresentTypes> _owner;
        std::size_t _index = static_cast<std::size_t>(-1);
    };

    std::vector<const Type*> _types;
};

// The loadable types of a fixed list of assemblies, listed anew on every enumeration.
class AllTypes final : public Core::RefObject, public IEnumerable<const Type*> {
public:
    AllTypes(std::vector<const Assembly*> assemblies, bool userOnly)
        : _assemblies(std::move(assemblies)), _userOnly(userOnly) {}
    Ref<IEnumerator<const Type*>> GetEnumerator() const override {
        return New<Cursor>(std::static_pointer_cast<const AllTypes>(shared_from_this()));
    }

private:
    class Cursor final : public Core::RefObject, public IEnumerator<const Type*> {
    public:
        explicit Cursor(Ref<const AllTypes> owner) : _owner(std::move(owner)) {}
        bool MoveNext() override {
            // Cleared before any work, so that Current throws rather than reads a finished
            // enumerator once this returns false, or if listing an assembly throws.
            _onItem = false;
            for (;;) {
                // Drains the open assembly before moving on. An assembly without types just leads
                // to another round, so the caller never sees a gap between assemblies.
                if (_inner != nullptr && _inner->MoveNext()) return _onItem = true;
                if (_next >= _owner->_assemblies.size()) return false;
                // The position advances before the filter and the listing, so a skipped assembly
                // is not looked at again by this cursor.
                const Assembly* assembly = _owner->_assemblies[_next++];
                if (_owner->_userOnly && !Reflect::IsUserAssembly(assembly)) continue;
                _types = Reflect::GetLoadableTypes(assembly);
                _inner = _types->GetEnumerator();
            }
        }
        const Type* Current() const override {
            if (!_onItem) ThrowOffItem();
            return _inner->Current();
        }

    private:
        Ref<const AllTypes> _owner;
        std::size_t _next = 0;
        bool _onItem = false;
        // Held beside its enumerator, so the sequence lives until the list of the next assembly
        // replaces it.
        Ref<IEnumerable<const Type*>> _types;
        Ref<IEnumerator<const Type*>> _inner;
    };

    std::vector<const Assembly*> _assemblies;
    bool _userOnly;
};

}  // namespace

namespace {

// The prefix list, made at its first use, so that it is ready whenever a Reflect operation runs.
const Ref<Core::Array<String>>& Prefixes() {
    // A function-local static is built once, even when several threads arrive together, and does
    // not depend on the start-up order of other source files.
    static const Ref<Core::Array<String>> prefixes = New<Core::Array<String>>(std::initializer_list<String>{
        String(u"corebase"), String(u"corefacade"), String(u"Core."), String(u"Runtime."), String(u"Platform."),
        String(u"EnginePackages."), String(u"Engine."), String(u"EngineEditor.")});
    return prefixes;
}

}  // namespace

// The same array that IsUserAssembly walks, not a copy, so an entry changed in place here also
// changes that test.
const Ref<Core::Array<String>> Reflect::SystemAssemblyPrefixList = Prefixes();

bool Reflect::IsList(const Type* type) { return Core::TypeOf<Core::IList>()->IsAssignableFrom(type); }

bool Reflect::IsDictionary(const Type* type) { return Core::TypeOf<Core::IDictionary>()->IsAssignableFrom(type); }

const Type* Reflect::GetGenericArgAt(const Type* type, std::int32_t index) {
    if (type == nullptr) ThrowNull(u"type");
    // Tested before the index, so a non-generic type gives null even for a negative index. For a
    // type with two arguments, index 1 gives the second and index 2 gives null.
    if (!type->IsGenericType()) return nullptr;
    const auto arguments = type->GetGenericArguments();
    if (index < 0) throw Core::IndexOutOfRangeException(u"Index was outside the bounds of the array.");
    return static_cast<std::size_t>(index) < arguments.size() ? arguments[static_cast<std::size_t>(index)] : nullptr;
}

void Reflect::GetFields(const Type* objType, BindingFlags bindingFlags, bool inherit,
                        Ref<Core::List<const FieldInfo*>>& result,
                        const std::function<bool(const FieldInfo*)>& predicate) {
    if (result == nullptr) result = New<Core::List<const FieldInfo*>>();
    if (objType == nullptr) ThrowNull(u"objType");
    for (const Type* t = objType; t != nullptr; t = inherit ? t->BaseType() : nullptr) {
        // DeclaredOnly limits each round to the fields of that one type. Without it the walk up
        // the base types could add an inherited field again at each level.
        for (const FieldInfo* field : t->GetFields(bindingFlags | BindingFlags::DeclaredOnly)) {
            if (field != nullptr && (!predicate || predicate(field))) result->Add(field);
        }
    }
}

const MemberInfo* Reflect::GetDataMember(const Type* objType, const String& name, bool isStatic) {
    if (objType == nullptr || name.IsNull()) return nullptr;
    const BindingFlags flags =
        (isStatic ? BindingFlags::Static : BindingFlags::Instance) | BindingFlags::Public | BindingFlags::NonPublic;
    // The property is looked up first, so it hides a field of the same name.
    if (const MemberInfo* property = objType->GetProperty(name.View(), flags)) return property;
    return objType->GetField(name.View(), flags);
}

Ref<Core::Array<const MemberInfo*>> Reflect::GetDataMemebers(const Type* objType, const Ref<Core::Array<String>>& names,
                                                             bool isStatic) {
    if (objType == nullptr || names == nullptr) return nullptr;
    // A name without a member, or a null name, leaves null in its slot, so the positions still
    // match.
    auto members = New<Core::Array<const MemberInfo*>>(names->Length());
    for (std::int32_t i = 0; i < names->Length(); ++i)
        (*members)[i] = GetDataMember(objType, (*names)[i], isStatic);
    return members;
}

Object Reflect::ChangeType(const Object& value, const Type* conversionType) {
    // Only the exact type skips conversion; a value of a derived type still goes to Convert. The
    // invariant culture makes text such as "1.5" read the same whatever the user's regional
    // settings.
    if (!value.IsNull() && value.GetType() == conversionType) return value;
    return Core::Convert::ChangeType(value, conversionType, Core::CultureInfo::InvariantCulture());
}

void Reflect::SetValue(const MemberInfo* member, const Object& value, const Object& instanceObj) {
    if (member == nullptr) return;
    // The kind must be checked before the static_cast, which does no checking of its own.
    if (member->MemberType() == MemberKind::Field) {
        auto* field = static_cast<const FieldInfo*>(member);
        field->SetValue(instanceObj, ChangeType(value, field->FieldType()));
    } else if (member->MemberType() == MemberKind::Property) {
        auto* property = static_cast<const Core::PropertyInfo*>(member);
        property->SetValue(instanceObj, ChangeType(value, property->PropertyType()));
    }
}

void Reflect::SetValue(const Type* objType, const String& name, const Object& value, const Object& instanceObj) {
    if (objType == nullptr || name.IsNull()) return;
    // A null instance selects the static members. An unknown name gives a null member, which the
    // other overload ignores.
    SetValue(GetDataMember(objType, name, instanceObj.IsNull()), value, instanceObj);
}

std::vector<Ref<Core::Attribute>> Reflect::Markers(const MemberInfo* element, const Type* attributeType, bool inherit) {
    if (element == nullptr) ThrowNull(u"element");
    // GetFirstAttribute takes the front of this vector, so the order given here decides which
    // marker it returns.
    return element->GetCustomAttributes(attributeType, inherit);
}

bool Reflect::IsUserAssembly(const Assembly* assembly) {
    if (assembly == nullptr) ThrowNull(u"assembly");
    const String fullName = assembly->FullName();
    const Core::CultureInfo& culture = Core::CultureInfo::CurrentCulture();
    for (const String& prefix : *Prefixes()) {
        // Entries ending in a dot match only whole name parts: "Engine.Audio" is a platform
        // assembly, while "EngineTools" counts as a user one.
        if (culture.IsPrefix(fullName.View(), prefix.View())) return false;
    }
    return true;
}

Ref<IEnumerable<const Type*>> Reflect::GetLoadableTypes(const Assembly* assembly) {
    if (assembly == nullptr) ThrowNull(u"assembly");
    try {
        return New<Core::List<const Type*>>(assembly->GetTypes());
    } catch (const Core::ReflectionTypeLoadException& e) {
        // The exception carries the types that did load, with null for each one that failed;
        // PresentTypes steps over those nulls.
        return New<PresentTypes>(e.Types());
    }
}

Ref<IEnumerable<const Type*>> Reflect::GetAllTypes(bool userAssemblyOnly) {
    // The assembly list is fixed here, but no types are listed until a cursor moves.
    return New<AllTypes>(Assembly::GetLoadedAssemblies(), userAssemblyOnly);
}

}  // namespace Tolvane

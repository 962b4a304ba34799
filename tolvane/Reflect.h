// Tolvane::Reflect: type tests and member lookups over the run-time type information.
//
//     Reflect::IsList(Core::TypeOf<Core::List<int32_t>>());          // true
//     Reflect::GetGenericArg0(Core::TypeOf<Core::List<int32_t>>());  // Int32
//     Reflect::SetValue(Core::TypeOf<Item>(), u"id", Core::String(u"42"), item);  // item->id == 42
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Array.h"
#include "platform/base/Assembly.h"
#include "platform/base/BindingFlags.h"
#include "platform/base/IEnumerable.h"
#include "platform/base/List.h"
#include "platform/base/MemberInfo.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"

namespace Tolvane {

// Static reflection helpers for the library and the hot-update code.
class Reflect {
public:
    Reflect() = delete;

    // The beginnings of the full names of the platform's own assemblies, tried in order.
    static const Core::Ref<Core::Array<Core::String>> SystemAssemblyPrefixList;

    // True when a value of `type` can be used as the non-generic list view (false for null).
    static bool IsList(const Core::Type* type);
    // True when a value of `type` can be used as the non-generic dictionary view (false for null).
    static bool IsDictionary(const Core::Type* type);
    // The generic argument at `index` of `type` itself; null for a non-generic type or an index past
    // the arguments. NullReferenceException for a null type, IndexOutOfRangeException for a negative
    // index of a generic type.
    static const Core::Type* GetGenericArgAt(const Core::Type* type, std::int32_t index);
    static const Core::Type* GetGenericArg0(const Core::Type* type) { return GetGenericArgAt(type, 0); }
    static const Core::Type* GetGenericArg1(const Core::Type* type) { return GetGenericArgAt(type, 1); }
    static const Core::Type* GetGenericArg2(const Core::Type* type) { return GetGenericArgAt(type, 2); }

    // Appends to `result` (made when null, never cleared) the fields that `objType` declares under
    // `bindingFlags`, then with `inherit` those of each base type in turn, keeping those that
    // `predicate` (when given) accepts. NullReferenceException for a null type, after `result` is made.
    static void GetFields(const Core::Type* objType, Core::BindingFlags bindingFlags, bool inherit,
                          Core::Ref<Core::List<const Core::FieldInfo*>>& result,
                          const std::function<bool(const Core::FieldInfo*)>& predicate = {});
    // The property, else the field, named `name` among the static or the instance members (public or
    // not, inherited ones included); null when there is none or an argument is null.
    static const Core::MemberInfo* GetDataMember(const Core::Type* objType, const Core::String& name, bool isStatic);
    // GetDataMember for each name, in a new array parallel to `names`; null when an argument is null.
    static Core::Ref<Core::Array<const Core::MemberInfo*>> GetDataMemebers(
        const Core::Type* objType, const Core::Ref<Core::Array<Core::String>>& names, bool isStatic);
    // Converts `value` to the member's type and stores it (a field) or runs the setter (a property);
    // nothing for a null member or another kind of member.
    static void SetValue(const Core::MemberInfo* member, const Core::Object& value, const Core::Object& instanceObj);
    // Sets the data member `name` of `objType`: a static one when `instanceObj` is null, an instance one
    // otherwise; nothing when an argument is null or no member has that name.
    static void SetValue(const Core::Type* objType, const Core::String& name, const Core::Object& value,
                         const Core::Object& instanceObj);
    // The first marker of class T (or derived) on `element`, null when there is none.
    // NullReferenceException for a null element.
    template <typename T>
    static Core::Ref<T> GetFirstAttribute(const Core::MemberInfo* element, bool inherit) {
        auto markers = Markers(element, Core::TypeOf<T>(), inherit);
        return markers.empty() ? nullptr : std::dynamic_pointer_cast<T>(markers.front());
    }
    // False when the full name of `assembly` begins with an entry of SystemAssemblyPrefixList.
    // NullReferenceException for a null assembly.
    static bool IsUserAssembly(const Core::Assembly* assembly);
    // The types that `assembly` defines; when some fail to load, the others, skipping the gaps as the
    // caller goes through them. NullReferenceException for a null assembly.
    static Core::Ref<Core::IEnumerable<const Core::Type*>> GetLoadableTypes(const Core::Assembly* assembly);
    // A lazy sequence of the loadable types of the assemblies loaded at the call (only user assemblies
    // when `userAssemblyOnly`), listed again on every enumeration.
    static Core::Ref<Core::IEnumerable<const Core::Type*>> GetAllTypes(bool userAssemblyOnly = true);

private:
    static Core::Object ChangeType(const Core::Object& value, const Core::Type* conversionType);
    static std::vector<Core::Ref<Core::Attribute>> Markers(const Core::MemberInfo* element,
                                                           const Core::Type* attributeType, bool inherit);
};

}  // namespace Tolvane

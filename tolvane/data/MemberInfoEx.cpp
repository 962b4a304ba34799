/*
 * Resolves CSV column names and serialization markers to descriptors of record members through
 * reflection. The public constructor works out the facts about a member in a lambda and hands them
 * as Parts to the private one, because the descriptor's const fields must be set during
 * initialisation. GetMember tries a property, then a public field, then a non-public field by
 * prefix, while GetSerializeFields selects by marker.
 */
#include "tolvane/data/MemberInfoEx.h"

#include "platform/base/BindingFlags.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "tolvane/Reflect.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Record.h"

namespace Tolvane::Data {

using Core::BindingFlags;

// Carries the constructor's findings to the const fields of the same names; exactly one of prop
// and field is set when the lambda returns it.
struct MemberInfoEx::Parts {
    const Core::PropertyInfo* prop = nullptr;
    const Core::FieldInfo* field = nullptr;
    const Core::Type* memberType = nullptr;
    const Core::Type* originType = nullptr;
    const Core::Type* elementType = nullptr;
    bool isList = false;
};

namespace {

// The generic definitions that make a member a list member besides the non-generic list test.
const Core::Type* ReadOnlyListDefinition() {
    // The int32_t argument is only a way to reach the open generic definition, which is the same
    // for every element type.
    static const Core::Type* const definition =
        Core::TypeOf<Core::IReadOnlyList<std::int32_t>>()->GetGenericTypeDefinition();
    return definition;
}

const Core::Type* GrowableListDefinition() {
    static const Core::Type* const definition = Core::TypeOf<Core::List<std::int32_t>>()->GetGenericTypeDefinition();
    return definition;
}

bool IsListMember(const Core::Type* declared) {
    // Must come first: the generic definition is asked only of generic types.
    if (!declared->IsGenericType()) return false;
    return Reflect::IsList(declared) || declared->GetGenericTypeDefinition() == ReadOnlyListDefinition();
}

// Whether the non-public field name `name`, less one leading underscore, begins with `key` (letter case
// ignored by the current culture).
bool MatchesPrefix(std::u16string_view name, std::u16string_view key) {
    // The name is cut to the key's length before the comparison, so the key "drop" matches
    // "_dropList": the underscore is skipped and "drop" is compared with "drop".
    const std::size_t skip = name.starts_with(u'_') ? 1 : 0;
    const std::u16string_view compared = name.substr(skip, key.size());
    return Core::CultureInfo::CurrentCulture().Compare(compared, key, true) == 0;
}

}  // namespace

MemberInfoEx::MemberInfoEx(const Core::MemberInfo* member)
    : MemberInfoEx([member] {
          Parts parts;
          if (member == nullptr) throw Core::ArgumentNullException(u"member");
          if (member->MemberType() == Core::MemberKind::Field) {
              parts.field = static_cast<const Core::FieldInfo*>(member);
              parts.memberType = parts.field->FieldType();
          } else if (member->MemberType() == Core::MemberKind::Property) {
              parts.prop = static_cast<const Core::PropertyInfo*>(member);
              parts.memberType = parts.prop->PropertyType();
          } else {
              throw Core::ArgumentException(u"The member is neither a field nor a property.", u"member");
          }
          if (auto marker = member->GetCustomAttribute<SerializeFieldAttribute>(false)) {
              parts.originType = marker->originType;
          }
          if (IsListMember(parts.memberType)) {
              parts.isList = true;
              parts.elementType = Reflect::GetGenericArg0(parts.memberType);
              // The element type is taken first because this line overwrites the declared type it
              // comes from. A member declared as Core::IReadOnlyList<int32_t> gets
              // Core::List<int32_t> here, which can be instantiated and added to where the
              // interface cannot.
              parts.memberType = GrowableListDefinition()->MakeGenericType({parts.elementType});
          }
          return parts;
      }()) {}

MemberInfoEx::MemberInfoEx(const Parts& parts)
    : prop(parts.prop),
      field(parts.field),
      memberType(parts.memberType),
      originType(parts.originType),
      elementType(parts.elementType),
      isList(parts.isList) {}

// For a list member this replaces the whole list, whereas the text overload appends to it.
void MemberInfoEx::SetValue(const Core::Object& instanceObj, const Core::Object& value) const {
    Assign(instanceObj, value);
}

Core::Object MemberInfoEx::GetValue(const Core::Object& instanceObj) const {
    if (prop != nullptr) return prop->GetValue(instanceObj);
    if (field != nullptr) return field->GetValue(instanceObj);
    return {};
}

void MemberInfoEx::Assign(const Core::Object& instanceObj, const Core::Object& value) const {
    if (prop != nullptr) {
        prop->SetValue(instanceObj, value);
    } else {
        // The constructor rejects whatever is neither property nor field, so field is set whenever
        // prop is null.
        field->SetValue(instanceObj, value);
    }
}

Core::Ref<MemberInfoEx> MemberInfoEx::GetMember(const Core::Type* objType, const Core::String& name) {
    if (objType == nullptr || name.IsNull()) return nullptr;
    Core::String key = name;
    // The first unit is read without a length check: an empty name fails here.
    if (const char16_t first = name[0]; first == Record::PrefixComment || first == Record::PrefixL10n) {
        // Only one marker is dropped: "@name" becomes "name", but "#@name" becomes "@name".
        key = name.Substring(1);
    }
    key = key.Trim();

    constexpr BindingFlags publicInstance = BindingFlags::Instance | BindingFlags::Public;
    // Both accessors are required because a list member is read before it is assigned. A property
    // lacking one is passed over and the search goes on to the fields.
    if (const Core::PropertyInfo* property = objType->GetProperty(key, publicInstance);
        property != nullptr && property->CanRead() && property->CanWrite()) {
        return Core::New<MemberInfoEx>(property);
    }
    if (const Core::FieldInfo* publicField = objType->GetField(key, publicInstance)) {
        return Core::New<MemberInfoEx>(publicField);
    }
    // The first match in the order of GetFields wins, so for the key "id" a field "_idle" listed
    // before "_id" would be taken.
    for (const Core::FieldInfo* hidden : objType->GetFields(BindingFlags::Instance | BindingFlags::NonPublic)) {
        if (MatchesPrefix(hidden->Name(), key)) return Core::New<MemberInfoEx>(hidden);
    }
    return nullptr;
}

Core::Ref<Core::Array<Core::Ref<MemberInfoEx>>> MemberInfoEx::GetMembers(
    const Core::Type* objType, const Core::Ref<Core::Array<Core::String>>& names) {
    if (objType == nullptr || names == nullptr) return nullptr;
    auto members = Core::New<Core::Array<Core::Ref<MemberInfoEx>>>(names->Length());
    // Names without a member leave null entries, which keeps the indexes equal to the column
    // numbers; callers must test each entry.
    for (std::int32_t i = 0; i < names->Length(); ++i)
        (*members)[i] = GetMember(objType, (*names)[i]);
    return members;
}

Core::Ref<Core::IReadOnlyList<Core::Ref<MemberInfoEx>>> MemberInfoEx::GetSerializeFields(const Core::Type* objType) {
    if (objType == nullptr) return nullptr;
    auto fields = Core::New<Core::List<Core::Ref<MemberInfoEx>>>();
    const Core::Type* marker = Core::TypeOf<SerializeFieldAttribute>();
    for (const Core::MemberInfo* member :
         objType->GetMembers(BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic)) {
        const Core::MemberKind kind = member->MemberType();
        // The kind is tested before the descriptor is made, since the constructor throws for other
        // kinds of member.
        if ((kind == Core::MemberKind::Property || kind == Core::MemberKind::Field) &&
            member->IsDefined(marker, false)) {
            fields->Add(Core::New<MemberInfoEx>(member));
        }
    }
    return fields;
}

void MemberInfoEx::Describe(Core::TypeBuilder<MemberInfoEx>& t) { t.Namespace("Tolvane.Data"); }

}  // namespace Tolvane::Data

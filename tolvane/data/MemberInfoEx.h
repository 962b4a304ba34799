// Tolvane::Data::MemberInfoEx: one data member of a record type as the table formats use it.
//
// A descriptor says how to read and assign the member (a field or a property), the type of the values
// it takes, whether it is a list member and of which element type, and the type its CSV text is read
// as. The static lookups map column names to members and give the ordered member layout of binary
// records. Internal to the table library; every lookup makes new descriptors and caches nothing.
//
// A list member is declared as a generic type that is a non-generic list (Core::List<X>) or as the
// read-only list interface (Core::IReadOnlyList<X>): it receives a growable Core::List<X> either way, and
// its cells are cut at ',' and ';' and appended element by element. Arrays are not list members.
#pragma once

#include <cstdint>

#include "platform/base/Array.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/MemberInfo.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"

namespace Tolvane::Data {

class MemberInfoEx : public Core::RefObject {
    TOLVANE_CLASS(MemberInfoEx)

public:
    // A descriptor of `member`, a field or a property. ArgumentException for another kind of member.
    explicit MemberInfoEx(const Core::MemberInfo* member);

    // The member when it is a property, else null.
    const Core::PropertyInfo* const prop;
    // The member when it is a field, else null.
    const Core::FieldInfo* const field;
    // The type of the values assigned: the declared type, or the growable list type of a list member.
    const Core::Type* const memberType;
    // The origin type of the member's SerializeFieldAttribute, null when it has none.
    const Core::Type* const originType;
    // The element type of a list member, null for other members.
    const Core::Type* const elementType;
    // True for a list member.
    const bool isList;

    // Converts the CSV cell `value` and assigns it; a list member's elements are appended to its list.
    void SetValue(const Core::Object& instanceObj, const Core::String& value) const;
    // Assigns `value` as it is.
    void SetValue(const Core::Object& instanceObj, const Core::Object& value) const;
    // The member's current value on `instanceObj`.
    Core::Object GetValue(const Core::Object& instanceObj) const;

    // The member that the column name `name` maps to, null when none does or an argument is null.
    // IndexOutOfRangeException for an empty name.
    static Core::Ref<MemberInfoEx> GetMember(const Core::Type* objType, const Core::String& name);
    // GetMember for each name, in a new array parallel to `names`; null when an argument is null.
    static Core::Ref<Core::Array<Core::Ref<MemberInfoEx>>> GetMembers(
        const Core::Type* objType, const Core::Ref<Core::Array<Core::String>>& names);
    // The members of `objType` that carry SerializeFieldAttribute, in binary record order: the properties,
    // then the fields; each group the type's own members in declaration order, then those of its bases,
    // nearest first; no static members, no private members of a base. Null for a null type.
    static Core::Ref<Core::IReadOnlyList<Core::Ref<MemberInfoEx>>> GetSerializeFields(const Core::Type* objType);

private:
    struct Parts;
    explicit MemberInfoEx(const Parts& parts);
    void Assign(const Core::Object& instanceObj, const Core::Object& value) const;
};

}  // namespace Tolvane::Data

/*
 * Gathers a member's markers, climbing with inherit through the members that Redeclared finds in
 * base types; the typed lookup does the work for the other two queries.
 */
#include "platform/base/MemberInfo.h"

#include "platform/base/Attribute.h"
#include "platform/base/Type.h"

namespace Core {

const MemberInfo* MemberInfo::Redeclared() const {
    if (_kind == MemberKind::Field || _isStatic || _declaringType == nullptr) return nullptr;
    // The search starts above the declaring type, so repeated calls climb strictly towards the
    // root and end. A private or static match does not stop it; a higher type may still supply the
    // member.
    for (const Type* t = _declaringType->BaseType(); t != nullptr; t = t->BaseType()) {
        const MemberInfo* base = t->FindDeclared(_name.View(), _kind);
        if (base != nullptr && !base->IsStatic() && base->Access() != Core::Access::Private) return base;
    }
    return nullptr;
}

std::vector<Ref<Attribute>> MemberInfo::GetCustomAttributes(const Type* attributeType, bool inherit) const {
    std::vector<Ref<Attribute>> found;
    for (const MemberInfo* m = this; m != nullptr; m = inherit ? m->Redeclared() : nullptr) {
        for (const auto& marker : m->_markers) {
            // A null type matches every marker, which the untyped overload relies on.
            if (attributeType == nullptr || attributeType->IsAssignableFrom(marker->GetType())) {
                found.push_back(marker);
            }
        }
    }
    return found;
}

std::vector<Ref<Attribute>> MemberInfo::GetCustomAttributes(bool inherit) const {
    return GetCustomAttributes(nullptr, inherit);
}

bool MemberInfo::IsDefined(const Type* attributeType, bool inherit) const {
    return !GetCustomAttributes(attributeType, inherit).empty();
}

}  // namespace Core

// Assigning a CSV cell to a member: the cell's text converted to the member's values.
#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/IList.h"
#include "tolvane/StringConvert.h"
#include "tolvane/data/MemberInfoEx.h"

namespace Tolvane::Data {
namespace {

// `text` as a value of `type`, read as `originType` first when the member names one.
Core::Object ToValue(const Core::String& text, const Core::Type* type, const Core::Type* originType) {
    if (originType == nullptr) return StringConvert::To(text, type);
    return Core::Convert::ChangeType(StringConvert::To(text, originType), type, Core::CultureInfo::CurrentCulture());
}

}  // namespace

void MemberInfoEx::SetValue(const Core::Object& instanceObj, const Core::String& value) const {
    if (!isList) {
        Assign(instanceObj, ToValue(value, memberType, originType));
        return;
    }
    Core::Object current = GetValue(instanceObj);
    Core::Ref<Core::IList> list = std::dynamic_pointer_cast<Core::IList>(current.GetRef());
    if (list == nullptr) {
        current = memberType->CreateInstance();
        list = std::dynamic_pointer_cast<Core::IList>(current.GetRef());
    }
    const auto pieces = StringConvert::SplitValues(value, StringConvert::DefaultListSeparators);
    for (const Core::String& piece : *pieces)
        list->Add(ToValue(piece, elementType, originType));
    Assign(instanceObj, current);
}

}  // namespace Tolvane::Data

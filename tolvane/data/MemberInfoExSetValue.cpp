// Assigning a CSV cell to a member: the conversion of the cell's text to the member's values.
#include <vector>

#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IList.h"
#include "tolvane/data/MemberInfoEx.h"

namespace Tolvane::Data {
namespace {

// Interim conversion of one text, until the library's text conversion is in the tree (issue 9).
Core::Object ToValue(const Core::String& text, const Core::Type* type) {
    if (type == Core::TypeOf<Core::String>()) return text;
    try {
        return Core::Convert::ChangeType(text, type, Core::CultureInfo::CurrentCulture());
    } catch (const Core::FormatException&) {
        return Core::Convert::ChangeType(0, type);
    }
}

// Interim split at ',' and ';' without empty pieces, until the library's text conversion is in the tree.
std::vector<Core::String> Pieces(const Core::String& text) {
    std::vector<Core::String> pieces;
    const std::u16string_view units = text.View();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= units.size(); ++i) {
        if (i == units.size() || units[i] == u',' || units[i] == u';') {
            if (i > start) pieces.emplace_back(units.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

void MemberInfoEx::SetValue(const Core::Object& instanceObj, const Core::String& value) const {
    const Core::CultureInfo& culture = Core::CultureInfo::CurrentCulture();
    if (!isList) {
        Assign(instanceObj, originType != nullptr
                                ? Core::Convert::ChangeType(ToValue(value, originType), memberType, culture)
                                : ToValue(value, memberType));
        return;
    }
    Core::Object current = GetValue(instanceObj);
    Core::Ref<Core::IList> list = std::dynamic_pointer_cast<Core::IList>(current.GetRef());
    if (list == nullptr) {
        current = memberType->CreateInstance();
        list = std::dynamic_pointer_cast<Core::IList>(current.GetRef());
    }
    for (const Core::String& piece : Pieces(value)) {
        list->Add(originType != nullptr ? Core::Convert::ChangeType(ToValue(piece, originType), elementType, culture)
                                        : ToValue(piece, elementType));
    }
    Assign(instanceObj, current);
}

}  // namespace Tolvane::Data

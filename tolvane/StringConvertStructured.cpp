// The structured cases of StringConvert::To: enumerations, arrays, lists and dictionaries.
#include "platform/base/CultureInfo.h"
#include "platform/base/Enum.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"
#include "platform/base/Number.h"
#include "tolvane/Reflect.h"
#include "tolvane/StringConvert.h"
#include "tolvane/TextPieces.h"

namespace Tolvane {

// Builds boxed values for types known only at run time. The container methods cut the text at the
// default separators, convert each part through To with the element, key or value type found by
// reflection, and store it through the IList or IDictionary interface of a new instance. ToEnum
// tries the text as a name, then with the type's prefix, then as a number, and otherwise gives the
// value 0.
Core::Object StringConvert::ToEnum(const Core::String& text, const Core::Type* type) {
    Core::Object value;
    if (Core::Enum::TryParse(type, text, EnumIgnoreCase, value)) return value;
    std::u16string_view prefix = type->Name().View();
    if (prefix.ends_with(u"Type")) prefix.remove_suffix(4);
    // For a type ColorType the prefix is Color, so the text Red is tried as ColorRed, the reverse
    // of the shortening in EnumText.
    if (Core::Enum::TryParse(type, prefix + text, EnumIgnoreCase, value)) return value;
    std::int32_t number = 0;
    if (Core::Number::TryParse(text.View(), number, Core::CultureInfo::CurrentCulture())) {
        value = Core::Enum::ToObject(type, number);
        // A number that the underlying type cannot hold would come back cut to its width and could name
        // an unrelated member; only the value itself counts.
        if (value.ToInt64Bits() == number && Core::Enum::IsDefined(type, value)) return value;
    }
    // Zero is returned whether or not the enum defines a member for it.
    return Core::Enum::ToObject(type, 0);
}

Core::Object StringConvert::ToArray(const Core::String& text, const Core::Type* type) {
    const auto values = SplitValues(text, DefaultListSeparators);
    const Core::Type* elementType = type->GetElementType();
    // The length is fixed at creation, so the pieces are counted first and the slots set by index,
    // where ToList can simply add.
    const Core::Object array = type->CreateArrayInstance(values->Length());
    const auto list = array.AsRef<Core::IList>();
    for (std::int32_t i = 0; i < values->Length(); ++i)
        list->SetItem(i, To((*values)[i], elementType));
    return array;
}

Core::Object StringConvert::ToList(const Core::String& text, const Core::Type* type) {
    const auto values = SplitValues(text, DefaultListSeparators);
    const Core::Type* elementType = Reflect::GetGenericArg0(type);
    const Core::Object instance = type->CreateInstance();
    const auto list = instance.AsRef<Core::IList>();
    for (const Core::String& value : *values)
        list->Add(To(value, elementType));
    return instance;
}

Core::Object StringConvert::ToDictionary(const Core::String& text, const Core::Type* type) {
    const Core::Type* keyType = Reflect::GetGenericArg0(type);
    const Core::Type* valueType = Reflect::GetGenericArg1(type);
    const Core::Object instance = type->CreateInstance();
    const auto dict = instance.AsRef<Core::IDictionary>();
    // An entry is cut at its first key separator only: if that is a colon, a:b:c gives key a and
    // value b:c.
    Detail::ForEachEntry(text.View(), DefaultListSeparators->Items(), DefaultDictSeparators->Items(),
                         [&](std::u16string_view keyText, std::u16string_view valueText) {
                             const Core::Object key = To(Core::String(keyText), keyType);
                             const Core::Object value = To(Core::String(valueText), valueType);
                             // A repeated key is passed on as it is; the created type's own Add
                             // decides what happens.
                             dict->Add(key, value);
                         });
    return instance;
}

}  // namespace Tolvane

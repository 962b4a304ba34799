// The formatting half of StringConvert: values written in the text forms that To reads back.
#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Enum.h"
#include "platform/base/TypeCodeVisit.h"
#include "tolvane/Reflect.h"
#include "tolvane/StringConvert.h"

namespace Tolvane {

// Turns a boxed value into text by appending to one UTF-16 buffer. ToString answers null and
// strings itself and hands the rest to AppendText, which chooses a form by the runtime type. Lists
// and dictionaries come back to AppendText for their elements, keys and values, so nested values
// land in the same buffer. Custom formatters are found in the registry shared through State().
Core::String StringConvert::ToString(const Core::Object& value) {
    if (value.IsNull()) return nullptr;
    if (value.GetType() == Core::TypeOf<Core::String>()) return value.As<Core::String>();
    std::u16string out;
    AppendText(out, value);
    return Core::String(out);
}

// Follows the culture current at the call, so the same value can give different text under another
// culture.
Core::String StringConvert::DefaultText(const Core::Object& value) {
    return Core::Convert::ToString(value, Core::CultureInfo::CurrentCulture());
}

// Cuts the type name, or that name without a final Type, from the front of the member name. For an
// enum ColorType, both ColorTypeRed and ColorRed give Red; a member with neither prefix keeps its
// full name.
Core::String StringConvert::EnumText(const Core::Object& value) {
    const Core::String s = Core::Enum::ToString(value);
    std::u16string_view name = value.GetType()->Name().View();
    if (s.StartsWith(name)) return s.Substring(static_cast<std::int32_t>(name.size()));
    if (name.ends_with(u"Type")) {
        name.remove_suffix(4);
        if (s.StartsWith(name)) return s.Substring(static_cast<std::int32_t>(name.size()));
    }
    return s;
}

StringConvert::FormatAdapter StringConvert::FindFormatter(const Core::Type* type) {
    return IDictionaryUtils::GetValue(State()._formatters, type);
}

void StringConvert::AppendText(std::u16string& out, const Core::Object& value) {
    // Null adds no text, though AppendList and AppendDictionary still write the separators around
    // it.
    if (value.IsNull()) return;
    const Core::Type* type = value.GetType();
    if (type == Core::TypeOf<Core::String>()) {
        out += value.As<Core::String>().View();
        return;
    }
    // Looked up ahead of the built-in forms, so a registered formatter replaces them for bool,
    // enums, numbers and containers. Strings have already returned by now.
    if (const FormatAdapter format = FindFormatter(type)) {
        out += format(value).View();
        return;
    }
    if (type == Core::TypeOf<bool>()) {
        out += value.As<bool>() ? u'1' : u'0';
        return;
    }
    if (type->IsEnum()) {
        out += EnumText(value).View();
        return;
    }
    // A primitive is neither a list nor a dictionary; numbers are written in place.
    if (type->IsPrimitive()) {
        // False means the type code is not of a number kind, and DefaultText writes the value
        // instead. The if constexpr keeps AppendTo from being instantiated for such types.
        const bool written = Core::VisitTypeCode(type->GetTypeCode(), [&]<typename T>() {
            if constexpr (Core::NumberKind<T>) {
                Core::Number::AppendTo(out, value.As<T>());
                return true;
            }
            return false;
        });
        if (!written) out += DefaultText(value).View();
        return;
    }
    // Tested before dictionaries, so a type that counts as both is written as a list.
    if (type->IsArray() || Reflect::IsList(type)) {
        AppendList(out, *value.AsRef<Core::IList>(), DefaultListFormatingSeparator);
        return;
    }
    if (Reflect::IsDictionary(type)) {
        AppendDictionary(out, *value.AsRef<Core::IDictionary>(), DefaultListFormatingSeparator,
                         DefaultDictFormatingSeparator);
        return;
    }
    out += DefaultText(value).View();
}

// The given separator applies to this level only: a nested container goes through AppendText,
// which uses the default separators.
void StringConvert::AppendList(std::u16string& out, const Core::IList& list, std::u16string_view separator) {
    const std::int32_t count = list.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0) out += separator;
        AppendText(out, list.GetItem(i));
    }
}

void StringConvert::AppendDictionary(std::u16string& out, const Core::IDictionary& dict, std::u16string_view separator,
                                     std::u16string_view separatorKV) {
    bool first = true;
    for (const Core::DictionaryEntry& entry : dict.Entries()) {
        if (!first) out += separator;
        first = false;
        AppendText(out, entry.Key);
        out += separatorKV;
        AppendText(out, entry.Value);
    }
}

}  // namespace Tolvane

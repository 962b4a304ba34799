/*
 * Picks the reader for a run-time type by a fixed order of tests, and cuts text into pieces. Both
 * separator arrays are shared by reference, so changing their characters affects later
 * conversions.
 */
#include "tolvane/StringConvert.h"

#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "tolvane/IDictionaryUtils.h"
#include "tolvane/Reflect.h"
#include "tolvane/TextPieces.h"

namespace Tolvane {

const Core::Ref<Core::Array<char16_t>> StringConvert::DefaultListSeparators =
    Core::New<Core::Array<char16_t>>(std::initializer_list<char16_t>{u',', u';'});
const Core::Ref<Core::Array<char16_t>> StringConvert::DefaultDictSeparators =
    Core::New<Core::Array<char16_t>>(std::initializer_list<char16_t>{u':', u'='});

Core::Object StringConvert::To(const Core::String& text, const Core::Type* type) {
    if (type == Core::TypeOf<Core::String>()) return text;
    if (type == nullptr) throw Core::ArgumentNullException(u"key");
    // Comes before the tests of the type's shape, so a parser registered for an enumeration or
    // list type replaces the built-in reading. State() also registers the built-in parsers on
    // first use.
    if (const ParseAdapter parse = IDictionaryUtils::GetValue(State()._parsers, type)) return parse(text);
    if (type->IsEnum()) return ToEnum(text, type);
    // Tested before IsList, so an array type that also passes the list test is still read as an
    // array.
    if (type->IsArray()) return ToArray(text, type);
    if (Reflect::IsList(type)) return ToList(text, type);
    if (Reflect::IsDictionary(type)) return ToDictionary(text, type);
    return Core::Convert::ChangeType(text, type, Core::CultureInfo::InvariantCulture());
}

Core::Ref<Core::Array<Core::String>> StringConvert::SplitValues(const Core::String& text,
                                                                const Core::Ref<Core::Array<char16_t>>& separator) {
    std::vector<Core::String> pieces;
    // Each piece is a view into the text, so it is copied into a String of its own.
    Detail::ForEachPiece(text.View(), SeparatorsOr(separator, DefaultListSeparators),
                         [&pieces](std::u16string_view piece) { pieces.emplace_back(piece); });
    return Core::New<Core::Array<Core::String>>(std::move(pieces));
}

}  // namespace Tolvane

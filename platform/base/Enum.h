// Services over enumeration values of a type known at run time: reading text, making a value from an
// integer, testing membership and writing the text of a value.
//
// Text is read as a number when it begins with a digit, "+" or "-" (in the underlying integer type, with
// the invariant culture, accepted whether or not a member has that value), and otherwise as one member
// name or several separated by commas whose values are combined; white space around the text and around
// each name is ignored. The text of a value is the name of the member that has it; for a flags
// enumeration a combination of members is written as their names joined by ", "; a value that no member
// or combination gives is written as its number.
//
//     Core::Object v = Core::Enum::Parse(Core::TypeOf<Color>(), u"Red, Blue");
//     Core::String s = Core::Enum::ToString(v);                                   // "Red, Blue"
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/Object.h"
#include "platform/base/String.h"

namespace Core::Enum {

// The value of enumeration `enumType` that `text` names. ArgumentNullException for an absent type or
// text; ArgumentException for a type that is not an enumeration, for blank text and for a name that no
// member has; OverflowException for a number outside the underlying type's range.
Object Parse(const Type* enumType, const String& text, bool ignoreCase = false);

// Reads `text` as Parse does into `result`; false, with the absent value in `result`, when Parse would
// fail on the text. An absent type or one that is not an enumeration still fails as in Parse.
bool TryParse(const Type* enumType, const String& text, bool ignoreCase, Object& result);

// The value of enumeration `enumType` with the integer `value`, truncated to the underlying type's width.
Object ToObject(const Type* enumType, std::int64_t value);

// True when `value` (a value of `enumType`, an integer of its underlying type, or a member name) is a
// member of `enumType`. ArgumentNullException for absent arguments, ArgumentException for a value of
// another type.
bool IsDefined(const Type* enumType, const Object& value);

// The text of an enumeration value; NullReferenceException for the absent value, ArgumentException for a
// value that is not an enumeration value.
String ToString(const Object& value);

// The value of enumeration E that `text` names, as Parse reads it.
template <typename E>
requires std::is_enum_v<E> E Parse(const String& text, bool ignoreCase = false) {
    return Parse(TypeOf<E>(), text, ignoreCase).template As<E>();
}

// Reads `text` as a value of enumeration E; false, with E's zero value in `result`, when it cannot.
template <typename E>
requires std::is_enum_v<E>
bool TryParse(const String& text, bool ignoreCase, E& result) {
    Object value;
    const bool read = TryParse(TypeOf<E>(), text, ignoreCase, value);
    result = read ? value.As<E>() : E{};
    return read;
}

}  // namespace Core::Enum

// The general conversion of a value to a type known only at run time.
//
// It converts between the convertible kinds: the primitive numbers, booleans, characters, texts, and
// enumeration values as a source (read as their underlying integer, written as their member text).
// A value already of the target type comes back as it is; an absent value stays absent for a reference
// target and fails for a value-type target; any other value fails with InvalidCastException. Texts are
// read with the given culture (FormatException for the wrong form, OverflowException out of range); a
// number that does not fit a narrower target fails with OverflowException, and a floating-point value is
// rounded to the nearest integer, halves to even, before its range is checked.
//
//     Core::Object n = Core::Convert::ChangeType(Core::String(u"42"), Core::TypeOf<int32_t>());   // 42
//     Core::Object b = Core::Convert::ChangeType(2.5, Core::TypeOf<uint8_t>());                   // 2
#pragma once

#include "platform/base/CultureInfo.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

namespace Core::Convert {

// The value converted to `conversionType`; ArgumentNullException when `conversionType` is absent.
Object ChangeType(const Object& value, const Type* conversionType,
                  const CultureInfo& culture = CultureInfo::InvariantCulture());

// The default text of any value: numbers in `culture`, booleans as "True" and "False", enumeration
// values by member, objects by their own ToString(); the empty text for an absent value.
String ToString(const Object& value, const CultureInfo& culture = CultureInfo::CurrentCulture());

}  // namespace Core::Convert

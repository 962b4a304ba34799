/*
 * Implements cast checks, enumeration values, equality and hashing for the nullable value. The
 * type pointer is null for an absent value and otherwise helps decide whether the bits, the string
 * or the reference carries the content. Equals and Hash branch in the same order, so a change to
 * one must be matched in the other to keep equal values hashing alike.
 */
#include "platform/base/Object.h"

#include <cmath>

#include "platform/base/Exceptions.h"
#include "platform/base/Type.h"
#include "platform/base/TypeCodeVisit.h"

namespace Core {

const Type* RefObject::GetType() const { return TypeOf<RefObject>(); }

String RefObject::ToString() const { return GetType()->FullName(); }

namespace Detail {

namespace {

bool IsIntegerCode(TypeCode code) noexcept { return code >= TypeCode::SByte && code <= TypeCode::UInt64; }

}  // namespace

// Two different enumerations over the same integer type match too, while two distinct plain types
// such as Int32 and UInt32 do not. A null matches only another null.
bool SameUnderlying(const Type* held, const Type* wanted) noexcept {
    if (held == nullptr || wanted == nullptr || held == wanted) return held == wanted;
    if (!held->IsEnum() && !wanted->IsEnum()) return false;
    const Type* a = held->IsEnum() ? held->GetEnumUnderlyingType() : held;
    const Type* b = wanted->IsEnum() ? wanted->GetEnumUnderlyingType() : wanted;
    return a == b;
}

void ThrowInvalidCast(const Type* from, const Type* to) {
    if (from == nullptr) throw InvalidCastException(u"Specified cast is not valid.");
    throw InvalidCastException(String(u"Unable to cast object of type '") + from->FullName() + u"' to type '" +
                               (to != nullptr ? to->FullName() : String(u"?")) + u"'.");
}

void ThrowNullUnbox(const Type* to) {
    throw NullReferenceException(String(u"An absent value cannot be read as the value type ") + to->FullName() + u".");
}

}  // namespace Detail

Object::Object(String text) noexcept {
    if (text.IsNull()) return;
    _type = TypeOf<String>();
    _string = std::move(text);
}

Object Object::EnumFromInt64(const Type* enumType, std::int64_t value) {
    if (enumType == nullptr) throw ArgumentNullException(u"enumType");
    if (!enumType->IsEnum()) throw ArgumentException(u"Type provided must be an Enum.", u"enumType");
    Object result;
    result._type = enumType;
    // Cut to the width of the underlying type, then widened again by its signedness.
    result._bits = VisitTypeCode(enumType->GetTypeCode(), [value]<typename T>() {
        // The bits must equal those the inline constructor stores, or Equals would fail: for a
        // signed 8-bit type 255 becomes -1 and is widened to all ones, for an unsigned one 257
        // becomes 1.
        if constexpr (IntegerKind<T>) {
            return static_cast<std::uint64_t>(static_cast<T>(value));
        } else {
            return static_cast<std::uint64_t>(value);
        }
    });
    return result;
}

std::int64_t Object::ToInt64Bits() const {
    if (_type != nullptr) {
        const TypeCode code = _type->GetTypeCode();
        if (Detail::IsIntegerCode(code) || code == TypeCode::Boolean || code == TypeCode::Char) {
            // An unsigned 64-bit value above the signed maximum comes back negative.
            return static_cast<std::int64_t>(_bits);
        }
    }
    Detail::ThrowInvalidCast(_type, TypeOf<std::int64_t>());
}

bool Object::Equals(const Object& other) const noexcept {
    // Types must match exactly, so an Int32 5 never equals an Int64 5 or an enumeration value 5.
    if (_type != other._type) return false;
    if (_type == nullptr) return true;
    if (_ref != nullptr || other._ref != nullptr) {
        if (_ref == other._ref) return true;
        // Distinct references that are not both boxes give a null here and compare unequal,
        // leaving identity as their only equality.
        auto* a = dynamic_cast<const Detail::BoxBase*>(_ref.get());
        auto* b = dynamic_cast<const Detail::BoxBase*>(other._ref.get());
        return a != nullptr && b != nullptr && a->ValueEquals(*b);
    }
    if (_type == TypeOf<String>()) return _string == other._string;
    const TypeCode code = _type->GetTypeCode();
    if (code == TypeCode::Single || code == TypeCode::Double) {
        const double x = std::bit_cast<double>(_bits);
        const double y = std::bit_cast<double>(other._bits);
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    return _bits == other._bits;
}

std::size_t Object::Hash() const noexcept {
    if (_type == nullptr) return 0;
    if (_ref != nullptr) {
        if (auto* box = dynamic_cast<const Detail::BoxBase*>(_ref.get())) return box->ValueHash();
        return std::hash<const void*>{}(_ref.get());
    }
    if (_type == TypeOf<String>()) return _string.Hash();
    const TypeCode code = _type->GetTypeCode();
    if (code == TypeCode::Single || code == TypeCode::Double) {
        const double x = std::bit_cast<double>(_bits);
        // 0.0 and -0.0 compare equal but differ in bits, as not-a-number values may, so both cases
        // get fixed hashes.
        if (x == 0.0) return 0;
        if (std::isnan(x)) return 1;
    }
    return std::hash<std::uint64_t>{}(_bits);
}

bool Object::ReferenceEquals(const Object& a, const Object& b) noexcept {
    if (a._ref != nullptr || b._ref != nullptr) return a._ref == b._ref;
    if (a._type == TypeOf<String>() && b._type == TypeOf<String>())
        return String::ReferenceEquals(a._string, b._string);
    // Compares raw bits, so 0.0 and -0.0 differ here although Equals accepts them; two absent
    // values match with null types and zero bits.
    return a._type == b._type && a._bits == b._bits;
}

}  // namespace Core

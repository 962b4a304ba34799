/*
 * Turns a boxed value into a type chosen at run time through two dispatches: ReadScalar opens the
 * source into a variant of the convertible C++ types, then a visit of the target's type code picks
 * the ConvertTo instance that makes the result. ChangeType settles null, identical types, Object
 * and enumeration targets before the second dispatch, so ConvertTo meets only pairs of scalar
 * kinds. Pairs without a conversion end in ThrowInvalidCast, and numbers outside an integral
 * target's range end in ThrowOverflow. ToString reuses the same route and adds fallbacks for
 * values of other kinds.
 */
#include "platform/base/Convert.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "platform/base/Enum.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Number.h"
#include "platform/base/Type.h"
#include "platform/base/TypeCodeVisit.h"

namespace Core::Convert {
namespace {

// A value of one of the convertible kinds, as its own C++ type.
using Scalar = std::variant<bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                            std::uint32_t, std::int64_t, std::uint64_t, float, double, String>;

[[noreturn]] void ThrowInvalidCast(const Type* from, const Type* to) {
    throw InvalidCastException(String(u"A value of '") + from->FullName() + u"' cannot be converted to '" +
                               to->FullName() + u"'.");
}

// The value of a primitive or text kind as itself, an enumeration value as its underlying integer;
// nothing for a value of any other kind.
std::optional<Scalar> ReadScalar(const Object& value) {
    const Type* type = value.GetType();
    // An empty result is an answer and not a failure: ChangeType turns it into its own exception,
    // while ToString goes on to its next fallback.
    if (!type->IsPrimitive() && !type->IsEnum() && type != TypeOf<String>()) return std::nullopt;
    return VisitTypeCode(type->GetTypeCode(), [&value]<typename T>() -> std::optional<Scalar> {
        if constexpr (std::is_void_v<T>) {
            return std::nullopt;
        } else {
            return value.As<T>();
        }
    });
}

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v) noexcept {
    // std::round sends halves away from zero, so a half is divided by two, rounded and doubled,
    // which gives an even result: 2.5 becomes 2 * round(1.25) = 2, and 3.5 becomes 2 * round(1.75)
    // = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

template <typename T>
[[noreturn]] void ThrowOverflow() {
    if constexpr (std::is_same_v<T, char16_t>) {
        throw OverflowException(u"The value is outside the range of Char.");
    } else {
        Number::ThrowOverflow(Number::KindName<T>());
    }
}

// An integer or character target from a number, with its range checked.
template <typename T, typename S>
T ToIntegral(S v) {
    using Range = std::conditional_t<std::is_same_v<T, char16_t>, std::uint16_t, T>;
    if constexpr (std::is_floating_point_v<S>) {
        const double r = RoundHalfEven(static_cast<double>(v));
        constexpr double lower = static_cast<double>(std::numeric_limits<Range>::min());
        // The upper bound is exclusive and a power of two because a double holds that exactly,
        // whereas the largest int64 would itself round up to 2^63. For uint8 the bound is 256:
        // 255.4 rounds to 255 and passes, 255.5 rounds to 256 and overflows.
        const double upper = std::ldexp(1.0, std::numeric_limits<Range>::digits);
        // The test is negated so that NaN, for which both comparisons are false, overflows too
        // instead of reaching a cast with no defined result.
        if (!(r >= lower && r < upper)) ThrowOverflow<T>();
        return static_cast<T>(r);
    } else {
        using Wide = std::conditional_t<std::is_same_v<S, char16_t>, std::uint32_t, S>;
        // std::in_range compares mathematical values, so -1 does not pass as a large unsigned
        // number. It does not accept character types, hence the integer types Range and Wide in
        // place of char16_t.
        if (!std::in_range<Range>(static_cast<Wide>(v))) ThrowOverflow<T>();
        return static_cast<T>(v);
    }
}

bool ParseBoolean(const String& text) {
    const String trimmed = text.Trim();
    if (EqualsOrdinalIgnoreCase(trimmed, u"True")) return true;
    if (EqualsOrdinalIgnoreCase(trimmed, u"False")) return false;
    throw FormatException(String(u"The text '") + text + u"' is neither True nor False.");
}

// Converts to the primitive or text kind T; a pair of kinds that do not convert fails with the
// invalid-cast failure from `from` to `to`.
template <typename T>
T ConvertTo(const Scalar& source, const Type* from, const Type* to, const CultureInfo& culture) {
    // The lambda's type does not say that it never returns, so each branch that calls it must
    // still compile down to a return of T.
    const auto fail = [from, to] { ThrowInvalidCast(from, to); };
    return std::visit(
        [&](const auto& v) -> T {
            using S = std::remove_cvref_t<decltype(v)>;
            // ChangeType has already returned values whose type is the target, so this serves
            // cases such as an enumeration converted to its own underlying integer type.
            if constexpr (std::is_same_v<S, T>) {
                return v;
            } else if constexpr (std::is_same_v<T, String>) {
                if constexpr (std::is_same_v<S, bool>) return String(v ? u"True" : u"False");
                if constexpr (std::is_same_v<S, char16_t>) return String(v, 1);
                if constexpr (NumberKind<S>) return Number::ToString(v, culture);
            } else if constexpr (std::is_same_v<S, String>) {
                if constexpr (std::is_same_v<T, bool>) {
                    return ParseBoolean(v);
                } else if constexpr (std::is_same_v<T, char16_t>) {
                    if (v.Length() != 1) throw FormatException(u"The text must be exactly one character long.");
                    return v[0];
                } else {
                    return Number::Parse<T>(v, culture);
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                if constexpr (std::is_same_v<S, char16_t>) fail();
                // NaN compares unequal to zero and therefore converts to true.
                return v != 0;
            } else if constexpr (std::is_same_v<S, bool>) {
                if constexpr (std::is_same_v<T, char16_t>) fail();
                return static_cast<T>(v ? 1 : 0);
            } else if constexpr (std::is_floating_point_v<T>) {
                if constexpr (std::is_same_v<S, char16_t>) fail();
                return static_cast<T>(v);
            } else if constexpr (std::is_same_v<T, char16_t> && std::is_floating_point_v<S>) {
                fail();
                return T{};
            } else {
                return ToIntegral<T>(v);
            }
        },
        source);
}

template <typename T>
Object To(const Scalar& source, const Type* from, const Type* to, const CultureInfo& culture) {
    return Object(ConvertTo<T>(source, from, to, culture));
}

}  // namespace

Object ChangeType(const Object& value, const Type* conversionType, const CultureInfo& culture) {
    if (conversionType == nullptr) throw ArgumentNullException(u"conversionType");
    if (value.IsNull()) {
        if (conversionType->IsValueType()) {
            throw InvalidCastException(String(u"An absent value cannot be converted to the value type '") +
                                       conversionType->FullName() + u"'.");
        }
        return value;
    }
    const Type* from = value.GetType();
    // Must precede the enumeration check below, which would otherwise refuse an enumeration value
    // its own type.
    if (from == conversionType) return value;
    const std::optional<Scalar> source = ReadScalar(value);
    if (!source) {
        throw InvalidCastException(String(u"A value of '") + from->FullName() + u"' cannot be converted to '" +
                                   conversionType->FullName() +
                                   u"': only numbers, booleans, characters, texts and enumeration values convert.");
    }
    if (conversionType == TypeOf<Object>()) return value;
    // Without this check the visit below would go by the target's type code and could hand back a
    // plain integer instead of a value of the enumeration.
    if (conversionType->IsEnum()) ThrowInvalidCast(from, conversionType);
    // The scalar read from an enumeration is its integer, which ConvertTo would write as digits,
    // so the member text has to be taken from the original value.
    if (conversionType == TypeOf<String>() && from->IsEnum()) return Enum::ToString(value);
    return VisitTypeCode(conversionType->GetTypeCode(), [&]<typename T>() -> Object {
        if constexpr (std::is_void_v<T>) {
            ThrowInvalidCast(from, conversionType);
        } else {
            return To<T>(*source, from, conversionType, culture);
        }
    });
}

String ToString(const Object& value, const CultureInfo& culture) {
    if (value.IsNull()) return String::Empty();
    if (value.GetType()->IsEnum()) return Enum::ToString(value);
    if (ReadScalar(value)) return ChangeType(value, TypeOf<String>(), culture).As<String>();
    // Reached by values that are not scalars: an object writes itself, and a value without an
    // object reference falls through to its type's name.
    if (const Ref<RefObject>& ref = value.GetRef()) return ref->ToString();
    return value.GetType()->FullName();
}

}  // namespace Core::Convert

#include "platform/base/Enum.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Number.h"
#include "platform/base/Type.h"
#include "platform/base/TypeCodeVisit.h"

namespace Core::Enum {
namespace {

// Checks that `enumType` is present and an enumeration.
void RequireEnum(const Type* enumType) {
    if (enumType == nullptr) throw ArgumentNullException(u"enumType");
    if (!enumType->IsEnum())
        throw ArgumentException(String(u"The type '") + enumType->FullName() + u"' is not an enumeration.",
                                u"enumType");
}

// The bits of the underlying type that a value occupies.
std::uint64_t WidthMask(TypeCode code) noexcept {
    return VisitTypeCode(code, []<typename T>() -> std::uint64_t {
        if constexpr (IntegerKind<T>) {
            return std::numeric_limits<std::make_unsigned_t<T>>::max();
        } else {
            return ~std::uint64_t{0};
        }
    });
}

// A member value as unsigned bits of the underlying width, the order in which flags are combined.
std::uint64_t Bits(const Type* enumType, std::int64_t value) noexcept {
    return static_cast<std::uint64_t>(value) & WidthMask(enumType->GetTypeCode());
}

// Reads a number of the enumeration's underlying type in the invariant culture.
template <NumberKind T>
Number::ParseStatus ReadUnderlying(std::u16string_view text, std::int64_t& value) {
    T read{};
    const Number::ParseStatus status = Number::Read(text, CultureInfo::InvariantCulture(), read);
    value = static_cast<std::int64_t>(read);
    return status;
}

Number::ParseStatus ReadNumber(TypeCode code, std::u16string_view text, std::int64_t& value) {
    return VisitTypeCode(code, [&]<typename T>() {
        if constexpr (IntegerKind<T>) {
            return ReadUnderlying<T>(text, value);
        } else {
            return ReadUnderlying<std::int64_t>(text, value);
        }
    });
}

enum class Failure { None, Blank, NotFound, Overflow };

// The member named `name`, the first declared when letter case is ignored and several match.
const EnumMember* FindName(const Type* enumType, std::u16string_view name, bool ignoreCase) noexcept {
    for (const EnumMember& member : enumType->GetEnumMembers()) {
        if (ignoreCase ? EqualsOrdinalIgnoreCase(member.name, name) : member.name == name) return &member;
    }
    return nullptr;
}

// The value that `text` names, or why there is none.
Failure Read(const Type* enumType, const String& text, bool ignoreCase, std::int64_t& value) {
    const String trimmed = text.Trim();
    if (trimmed.empty()) return Failure::Blank;
    const char16_t first = trimmed[0];
    if ((first >= u'0' && first <= u'9') || first == u'+' || first == u'-') {
        const Number::ParseStatus status = ReadNumber(enumType->GetTypeCode(), trimmed, value);
        if (status == Number::ParseStatus::Ok) return Failure::None;
        if (status == Number::ParseStatus::Overflow) return Failure::Overflow;
    }
    if (trimmed.IndexOf(u',') < 0) {
        const EnumMember* member = FindName(enumType, trimmed, ignoreCase);
        if (member == nullptr) return Failure::NotFound;
        value = member->value;
        return Failure::None;
    }
    std::uint64_t combined = 0;
    std::u16string_view rest = trimmed;
    while (true) {
        const std::size_t comma = rest.find(u',');
        const String name = String(rest.substr(0, comma)).Trim();
        const EnumMember* member = name.empty() ? nullptr : FindName(enumType, name, ignoreCase);
        if (member == nullptr) return Failure::NotFound;
        combined |= static_cast<std::uint64_t>(member->value);
        if (comma == std::u16string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    value = static_cast<std::int64_t>(combined);
    return Failure::None;
}

// The member of `enumType` with these bits, the first declared among equal values.
const EnumMember* FindMember(const Type* enumType, std::uint64_t bits) noexcept {
    for (const EnumMember& member : enumType->GetEnumMembers()) {
        if (Bits(enumType, member.value) == bits) return &member;
    }
    return nullptr;
}

// The names of the flag members that make up `bits` exactly, ascending by value; none when some bits
// are left over.
std::optional<String> FlagsText(const Type* enumType, std::uint64_t bits) {
    std::vector<const EnumMember*> sorted;
    for (const EnumMember& member : enumType->GetEnumMembers())
        sorted.push_back(&member);
    // Among equal values the first declared sorts last, so that the walk from the top names it. The
    // members lie in one array, so their addresses follow declaration order.
    std::sort(sorted.begin(), sorted.end(), [enumType](const EnumMember* a, const EnumMember* b) {
        const std::uint64_t x = Bits(enumType, a->value);
        const std::uint64_t y = Bits(enumType, b->value);
        return x != y ? x < y : a > b;
    });
    std::vector<const EnumMember*> parts;
    std::uint64_t rest = bits;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        const std::uint64_t member = Bits(enumType, (*it)->value);
        if (member != 0 && (rest & member) == member) {
            rest -= member;
            parts.push_back(*it);
        }
    }
    if (rest != 0 || parts.empty()) return std::nullopt;
    std::u16string text;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!text.empty()) text += u", ";
        text += (*it)->name.View();
    }
    return String(text);
}

String NumberText(TypeCode code, std::int64_t value) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    const bool isUnsigned = VisitTypeCode(code, []<typename T>() {
        if constexpr (IntegerKind<T>) {
            return std::is_unsigned_v<T>;
        } else {
            return false;
        }
    });
    if (isUnsigned) return Number::ToString(static_cast<std::uint64_t>(value) & WidthMask(code), invariant);
    return Number::ToString(value, invariant);
}

}  // namespace

Object Parse(const Type* enumType, const String& text, bool ignoreCase) {
    RequireEnum(enumType);
    if (text.IsNull()) throw ArgumentNullException(u"value");
    std::int64_t value = 0;
    switch (Read(enumType, text, ignoreCase, value)) {
        case Failure::None:
            return Object::EnumFromInt64(enumType, value);
        case Failure::Blank:
            throw ArgumentException(u"The text is empty or blank: it names no member.", u"value");
        case Failure::Overflow:
            Number::ThrowOverflow(enumType->GetEnumUnderlyingType()->Name().ToUtf8());
        case Failure::NotFound:
            break;
    }
    throw ArgumentException(String(u"No member of '") + enumType->FullName() + u"' is named '" + text + u"'.");
}

bool TryParse(const Type* enumType, const String& text, bool ignoreCase, Object& result) {
    RequireEnum(enumType);
    std::int64_t value = 0;
    const bool read = !text.IsNull() && Read(enumType, text, ignoreCase, value) == Failure::None;
    result = read ? Object::EnumFromInt64(enumType, value) : Object();
    return read;
}

Object ToObject(const Type* enumType, std::int64_t value) {
    RequireEnum(enumType);
    return Object::EnumFromInt64(enumType, value);
}

bool IsDefined(const Type* enumType, const Object& value) {
    RequireEnum(enumType);
    if (value.IsNull()) throw ArgumentNullException(u"value");
    const Type* type = value.GetType();
    if (type == TypeOf<String>()) {
        const String name = value.As<String>();
        const auto members = enumType->GetEnumMembers();
        return std::any_of(members.begin(), members.end(), [&name](const EnumMember& m) { return m.name == name; });
    }
    if (type != enumType && type != enumType->GetEnumUnderlyingType()) {
        throw ArgumentException(String(u"A value of '") + type->FullName() + u"' is neither a value of '" +
                                enumType->FullName() + u"', nor of its underlying type, nor a name.");
    }
    return FindMember(enumType, Bits(enumType, value.ToInt64Bits())) != nullptr;
}

String ToString(const Object& value) {
    if (value.IsNull()) throw NullReferenceException(u"The enumeration value is absent.");
    const Type* enumType = value.GetType();
    if (!enumType->IsEnum()) throw ArgumentException(u"The value is not an enumeration value.", u"value");
    const std::int64_t raw = value.ToInt64Bits();
    const std::uint64_t bits = Bits(enumType, raw);
    if (const EnumMember* member = FindMember(enumType, bits)) return member->name;
    if (enumType->IsFlagsEnum()) {
        if (std::optional<String> text = FlagsText(enumType, bits)) return *text;
    }
    return NumberText(enumType->GetTypeCode(), raw);
}

}  // namespace Core::Enum

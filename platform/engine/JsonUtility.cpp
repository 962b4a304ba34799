/*
 * Overwrites the public instance fields of a described object from a JSON document. Fill walks the
 * fields of the target's type and looks each one up by name, Convert turns the JSON value into the
 * field's type, and the two call each other for nested objects. A value that does not fit yields
 * nothing and its field keeps what it had, so one bad value does not stop the others. Only a null
 * target or an unusable document raises an exception.
 */
#include "platform/engine/JsonUtility.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/base/BindingFlags.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemberInfo.h"
#include "platform/base/Type.h"
#include "platform/base/TypeCodeVisit.h"
#include "platform/engine/SerializableAttribute.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Nested objects deeper than this are skipped, so that hostile input cannot exhaust the stack.
constexpr int MaxDepth = 64;

// Declared ahead because Convert and Fill call each other.
void Fill(const Json& json, const Core::Object& target, int depth);

template <typename I>
std::optional<Core::Object> Integer(const Json& v) {
    // Tested first because is_number_integer is true for unsigned values as well, and reading one
    // above the int64 range as signed would change it. For an 8-bit unsigned field 200 passes,
    // while 300 exceeds 255 and yields nothing.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
        return Core::Object(static_cast<I>(u));
    }
    if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        // The two branches keep the comparisons within one signedness; a negative value is ruled
        // out before it is cast to unsigned.
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > std::numeric_limits<I>::max()) return std::nullopt;
        } else {
            if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return std::nullopt;
        }
        return Core::Object(static_cast<I>(s));
    }
    // Numbers written with a fraction or exponent end up here, so 3.0 does not fill an integer
    // field.
    return std::nullopt;
}

template <typename F>
std::optional<Core::Object> Floating(const Json& v) {
    // Integers are accepted as well. For a float field 1e39 is rejected, being above the maximum
    // of about 3.4e38, while 0.1 is rounded to the nearest float.
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // A finite number beyond the field's range does not fit it (and converting it would be undefined).
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) return std::nullopt;
    return Core::Object(static_cast<F>(d));
}

// The field value for a JSON value, or nothing when it does not fit the field's type.
std::optional<Core::Object> Convert(const Json& v, const Core::Type* type, int depth) {
    if (type->IsEnum()) {
        // Enum values are read as numbers; a value given by name does not fit.
        if (!v.is_number_integer()) return std::nullopt;
        return Core::Object::EnumFromInt64(type, v.get<std::int64_t>());
    }
    if (const Core::TypeCode code = type->GetTypeCode();
        code != Core::TypeCode::Object && code != Core::TypeCode::Empty) {
        return Core::VisitTypeCode(code, [&v]<typename T>() -> std::optional<Core::Object> {
            if constexpr (std::is_same_v<T, Core::String>) {
                // JSON null gives a null string and counts as a fit, so it replaces the field's
                // old value.
                if (v.is_null()) return Core::Object(Core::String());
                if (!v.is_string()) return std::nullopt;
                return Core::Object(Core::String::FromUtf8(v.get_ref<const std::string&>()));
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!v.is_boolean()) return std::nullopt;
                return Core::Object(v.get<bool>());
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // A character is read as its UTF-16 code unit: 65 gives 'A', while 65536 and the
                // string "A" do not fit.
                if (auto unit = Integer<std::uint16_t>(v))
                    return Core::Object(static_cast<char16_t>(unit->As<std::uint16_t>()));
                return std::nullopt;
            } else if constexpr (Core::IntegerKind<T>) {
                return Integer<T>(v);
            } else if constexpr (std::is_floating_point_v<T>) {
                return Floating<T>(v);
            } else {
                return std::nullopt;
            }
        });
    }
    // Nested values are filled only for classes that can be default-constructed and carry the
    // serializable attribute; fields of other class types keep their value.
    if (type->Kind() != Core::TypeKind::Class || !type->HasDefaultConstructor() ||
        !type->IsDefined(Core::TypeOf<SerializableAttribute>(), false))
        return std::nullopt;
    if (v.is_null()) return Core::Object();
    // The root is filled at depth 0 and the first nested object at depth 1, so the deepest one
    // filled is at 64.
    if (!v.is_object() || depth >= MaxDepth) return std::nullopt;
    // A new instance replaces the field's old object instead of merging into it: members missing
    // from the JSON take the values the constructor gives them.
    Core::Object nested = type->CreateInstance();
    Fill(v, nested, depth + 1);
    return nested;
}

void Fill(const Json& json, const Core::Object& target, int depth) {
    const Core::Type* type = target.GetType();
    // Driven by the fields and not by the JSON keys, so unknown keys are ignored and a field
    // without a key stays as it is. Names must match exactly, including case.
    for (const Core::FieldInfo* field : type->GetFields(Core::BindingFlags::Instance | Core::BindingFlags::Public)) {
        auto it = json.find(field->Name().ToUtf8());
        if (it == json.end()) continue;
        if (auto value = Convert(*it, field->FieldType(), depth)) field->SetValue(target, *value);
    }
}

}  // namespace

void JsonUtility::FromJsonOverwrite(const Core::String& json, const Core::Object& target) {
    if (target.IsNull()) throw Core::ArgumentNullException(u"objectToOverwrite");
    // With exceptions turned off, a syntax error comes back as a discarded value, which is then
    // raised as the platform's own exception. All checks come before Fill, so a rejected document
    // leaves the target unchanged.
    const Json root = Json::parse(json.ToUtf8(), nullptr, false);
    if (root.is_discarded()) throw Core::ArgumentException(u"JSON parse error: Invalid value.");
    if (!root.is_object()) throw Core::ArgumentException(u"JSON parse error: The document root must be an object.");
    Fill(root, target, 0);
}

}  // namespace Engine

#include "platform/ads/AdJson.h"

#include <nlohmann/json.hpp>

#include <type_traits>

#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Type.h"
#include "platform/base/TypeCodeVisit.h"

namespace Ads {

namespace {

using Json = nlohmann::ordered_json;

Json Value(const Core::Object& value) {
    if (value.IsNull()) return nullptr;
    // Enumeration values are written as their underlying integers.
    return Core::VisitTypeCode(value.GetType()->GetTypeCode(), [&value]<typename T>() -> Json {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            return value.As<T>();
        } else if constexpr (Core::IntegerKind<T> && std::is_signed_v<T>) {
            return value.ToInt64Bits();
        } else if constexpr (Core::IntegerKind<T>) {
            return static_cast<std::uint64_t>(value.ToInt64Bits());
        } else {
            return Core::Convert::ToString(value, Core::CultureInfo::InvariantCulture()).ToUtf8();
        }
    });
}

Core::String Dump(const Json& json) {
    return Core::String::FromUtf8(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

Core::String AdJson::Write(const Core::Ref<Core::Dictionary<Core::String, Core::Object>>& map) {
    if (!map) return Core::String(u"null");
    Json object = Json::object();
    for (const auto& [key, value] : *map)
        object[key.ToUtf8()] = Value(value);
    return Dump(object);
}

Core::String AdJson::Write(const Core::Object& value) { return Dump(Value(value)); }

Core::String AdJson::Write(const Core::String& text) {
    if (text.IsNull()) return Core::String(u"null");
    return Dump(Json(text.ToUtf8()));
}

}  // namespace Ads

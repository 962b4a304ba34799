#include "platform/ads/AdJson.h"

#include <nlohmann/json.hpp>

#include "platform/base/Convert.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Type.h"

namespace Ads {

namespace {

using Json = nlohmann::ordered_json;

Json Value(const Core::Object& value) {
    if (value.IsNull()) return nullptr;
    switch (value.GetType()->GetTypeCode()) {
        case Core::TypeCode::Boolean:
            return value.As<bool>();
        case Core::TypeCode::SByte:
        case Core::TypeCode::Int16:
        case Core::TypeCode::Int32:
        case Core::TypeCode::Int64:
            return value.ToInt64Bits();
        case Core::TypeCode::Byte:
        case Core::TypeCode::UInt16:
        case Core::TypeCode::UInt32:
        case Core::TypeCode::UInt64:
            return static_cast<std::uint64_t>(value.ToInt64Bits());
        case Core::TypeCode::Single:
            return value.As<float>();
        case Core::TypeCode::Double:
            return value.As<double>();
        default:
            return Core::Convert::ToString(value, Core::CultureInfo::InvariantCulture()).ToUtf8();
    }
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

/*
 * Keeps the one state that the SDK's calls and their script share, sends each event to the event
 * thread or to the held list, and renders call arguments as JSON for the record.
 */
#include "platform/ads/SdkState.h"

#include <nlohmann/json.hpp>

#include "platform/ads/AdJson.h"
#include "platform/ads/EventThread.h"

namespace Ads::Detail {

SdkState& SdkState::Get() {
    static SdkState state;
    return state;
}

void SdkState::Schedule(When when, std::function<void()> event) {
    if (when == When::OnRelease)
        held.push_back(std::move(event));
    else
        EventThread::Get().Post(std::move(event));
}

std::string Quoted(const Core::String& text) { return AdJson::Write(text).ToUtf8(); }

std::string TextMapJson(const Core::Ref<Core::Dictionary<Core::String, Core::String>>& map) {
    if (!map) return "null";
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A null value is written as JSON null, which keeps it apart from an empty text.
    for (const auto& [key, value] : *map)
        object[key.ToUtf8()] =
            value.IsNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(value.ToUtf8());
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Core::String ScenarioOf(const Core::Ref<Core::Dictionary<Core::String, Core::String>>& extra) {
    Core::String scenario;
    if (extra) extra->TryGetValue(Core::String(u"Scenario"), scenario);
    return scenario;
}

}  // namespace Ads::Detail

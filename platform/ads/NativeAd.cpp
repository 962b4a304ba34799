#include "platform/ads/NativeAd.h"

#include <nlohmann/json.hpp>

#include "platform/ads/AdJson.h"
#include "platform/ads/SdkState.h"

namespace Ads {

namespace {

using Detail::SdkState;
using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Text(const Core::String& text) { return text.IsNull() ? Json(nullptr) : Json(text.ToUtf8()); }

Json Item(const Core::Ref<NativeItemProperty>& item) {
    return Json{{"x", item->x},
                {"y", item->y},
                {"width", item->width},
                {"height", item->height},
                {"backgroundColor", Text(item->backgroundColor)},
                {"textColor", Text(item->textColor)},
                {"textSize", item->textSize},
                {"usesPixel", item->usesPixel},
                {"isCustomClick", item->isCustomClick}};
}

std::string ViewName(const Core::Ref<NativeAdView>& view) {
    return view ? "view#" + std::to_string(view->serial) : "null";
}

std::string ViewJson(const Core::Ref<NativeAdView>& view) {
    if (!view) return "null";
    Json parts = Json::object();
    if (const auto& config = view->config) {
        const std::pair<const char*, const Core::Ref<NativeItemProperty>&> all[] = {
            {"parent", config->parent}, {"mainImage", config->mainImage}, {"icon", config->icon},
            {"title", config->title},   {"body", config->body},           {"button", config->button}};
        for (const auto& [name, item] : all)
            if (item) parts[name] = Item(item);
    }
    return ViewName(view) + " " + Dump(parts);
}

std::string SettingsJson(const Core::Ref<Core::Dictionary<Core::String, Core::Object>>& settings) {
    if (!settings) return "null";
    Json object = Json::object();
    for (const auto& [key, value] : *settings) {
        if (auto size = value.Is<Core::Ref<NativeAdSize>>() ? value.AsRef<NativeAdSize>() : nullptr)
            object[key.ToUtf8()] =
                Json{{"width", size->width}, {"height", size->height}, {"usesPixel", size->usesPixel}};
        else
            object[key.ToUtf8()] = Json::parse(AdJson::Write(value).ToUtf8());
    }
    return Dump(object);
}

Core::Object Sender() { return Core::Object(NativeAd::Events()); }

}  // namespace

Core::String NativeAd::SizeKey() { return Core::String(u"native_ad_size"); }

void NativeAd::Load(const Core::String& placementId,
                    const Core::Ref<Core::Dictionary<Core::String, Core::Object>>& settings) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("NativeAd.Load(" + Detail::Quoted(placementId) + ", " + SettingsJson(settings) + ")");
    const LoadOutcome outcome = Detail::TakeNext(state.nativeLoads);
    state.Schedule(outcome.when, [placementId, outcome] {
        auto info = Core::New<CallbackInfo>(placementId, Core::String(u""), 0.0);
        if (outcome.succeeds)
            Events()->loaded.Raise(Sender(), Core::New<AdEventArgs>(placementId, info));
        else
            Events()->loadFailed.Raise(
                Sender(), Core::New<AdErrorEventArgs>(placementId, info, outcome.errorCode, outcome.errorMessage));
    });
}

void NativeAd::Render(const Core::String& placementId, const Core::Ref<NativeAdView>& view,
                      const Core::Ref<Core::Dictionary<Core::String, Core::String>>& extra) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("NativeAd.Render(" + Detail::Quoted(placementId) + ", " + ViewJson(view) + ", " +
                 Detail::TextMapJson(extra) + ")");
    state.Schedule(When::Now, [placementId, scenario = Detail::ScenarioOf(extra)] {
        Events()->impressed.Raise(
            Sender(), Core::New<AdEventArgs>(placementId, Core::New<CallbackInfo>(placementId, scenario, 0.0)));
    });
}

void NativeAd::CleanView(const Core::String& placementId, const Core::Ref<NativeAdView>& view) {
    auto& state = SdkState::Get();
    std::lock_guard lock(state.mutex);
    state.Record("NativeAd.CleanView(" + Detail::Quoted(placementId) + ", " + ViewName(view) + ")");
}

const Core::Ref<NativeAdEvents>& NativeAd::Events() {
    static const Core::Ref<NativeAdEvents> events = Core::New<NativeAdEvents>();
    return events;
}

}  // namespace Ads

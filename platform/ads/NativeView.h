// How a native template ad is laid out: its configuration, the size it is loaded for, the view it renders.
#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Ads {

// The place and look of one part of a native ad.
class NativeItemProperty : public Core::RefObject {
public:
    NativeItemProperty(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                       Core::String backgroundColor, Core::String textColor, std::int32_t textSize, bool usesPixel,
                       bool isCustomClick)
        : x(x),
          y(y),
          width(width),
          height(height),
          backgroundColor(std::move(backgroundColor)),
          textColor(std::move(textColor)),
          textSize(textSize),
          usesPixel(usesPixel),
          isCustomClick(isCustomClick) {}

    const std::int32_t x;
    const std::int32_t y;
    const std::int32_t width;
    const std::int32_t height;
    const Core::String backgroundColor;
    const Core::String textColor;
    const std::int32_t textSize;
    // True when the numbers are pixels rather than points.
    const bool usesPixel;
    // True when the application handles clicks on this part itself.
    const bool isCustomClick;
};

// The parts of a native ad; a part left null is not shown.
class NativeConfig : public Core::RefObject {
public:
    Core::Ref<NativeItemProperty> parent;
    Core::Ref<NativeItemProperty> mainImage;
    Core::Ref<NativeItemProperty> icon;
    Core::Ref<NativeItemProperty> title;
    Core::Ref<NativeItemProperty> body;
    Core::Ref<NativeItemProperty> button;
};

// The size a native ad is loaded for.
class NativeAdSize : public Core::RefObject {
public:
    NativeAdSize(std::int32_t width, std::int32_t height, bool usesPixel)
        : width(width), height(height), usesPixel(usesPixel) {}

    const std::int32_t width;
    const std::int32_t height;
    const bool usesPixel;
};

// A view that a native ad is rendered into.
class NativeAdView : public Core::RefObject {
public:
    // A view of the given layout; every view gets a serial number of its own.
    explicit NativeAdView(Core::Ref<NativeConfig> config);

    const Core::Ref<NativeConfig> config;
    // 1 for the first view made after the SDK's script was reset, then 2, ...
    const std::int32_t serial;
};

}  // namespace Ads

// Reads arbitrary text as every number kind in several cultures. A value that reads must format to a
// text that reads back as the same value; no input may crash or read outside its bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/base/Number.h"

namespace {

template <Core::NumberKind T>
void RoundTrip(std::u16string_view text, const Core::CultureInfo& culture) {
    T value{};
    if (Core::Number::Read(text, culture, value) != Core::Number::ParseStatus::Ok) return;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return;
    }
    const Core::String written = Core::Number::ToString(value, culture);
    T again{};
    if (Core::Number::Read(written.View(), culture, again) != Core::Number::ParseStatus::Ok ||
        std::memcmp(&value, &again, sizeof(T)) != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char16_t* names[] = {u"", u"de-DE", u"fr-FR", u"en-US"};
    const Core::CultureInfo& culture = Core::CultureInfo::GetCultureInfo(names[data[0] % 4]);
    // The text lives in a buffer of exactly its own length, so that a read past its end is caught.
    std::vector<char16_t> units(((size - 1) / 2));
    if (!units.empty()) std::memcpy(units.data(), data + 1, units.size() * sizeof(char16_t));
    const std::u16string_view wide(units.data(), units.size());
    const Core::String narrow =
        Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    for (const std::u16string_view text : {wide, narrow.View()}) {
        RoundTrip<std::int8_t>(text, culture);
        RoundTrip<std::uint8_t>(text, culture);
        RoundTrip<std::int16_t>(text, culture);
        RoundTrip<std::uint16_t>(text, culture);
        RoundTrip<std::int32_t>(text, culture);
        RoundTrip<std::uint32_t>(text, culture);
        RoundTrip<std::int64_t>(text, culture);
        RoundTrip<std::uint64_t>(text, culture);
        RoundTrip<float>(text, culture);
        RoundTrip<double>(text, culture);
    }
    return 0;
}

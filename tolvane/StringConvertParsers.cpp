// The built-in parsers of the primitive types, registered when the registry is made.
#include <type_traits>

#include "platform/base/CultureInfo.h"
#include "platform/base/Number.h"
#include "tolvane/StringConvert.h"

namespace Tolvane {
namespace {

// Exactly one character, taken as it is (a blank included).
bool ParseChar(std::u16string_view text, char16_t& result) {
    result = text.size() == 1 ? text[0] : u'\0';
    return text.size() == 1;
}

// A number in the current culture; the zero value when the text does not read. TryParse already stores
// it, but with the store written out here the compiler lays out the reading of a number that succeeds
// as the straight path, which the convert benchmarks measure a few percent faster.
template <Core::NumberKind T>
bool ParseNumber(std::u16string_view text, T& result) {
    if (Core::Number::TryParse(text, result, Core::CultureInfo::CurrentCulture())) return true;
    result = T{};
    return false;
}

std::u16string_view TrimWhiteSpace(std::u16string_view s) noexcept {
    while (!s.empty() && Core::IsWhiteSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Core::IsWhiteSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

bool StringConvert::TryParseBool(std::u16string_view s, bool& result) {
    result = false;
    if (s.empty()) return false;
    s = TrimWhiteSpace(s);
    if (s == u"1") {
        result = true;
        return true;
    }
    if (s == u"0") return true;
    if (Core::EqualsOrdinalIgnoreCase(s, u"True")) {
        result = true;
        return true;
    }
    return Core::EqualsOrdinalIgnoreCase(s, u"False");
}

StringConvert::Registry StringConvert::MakeRegistry() {
    Registry registry;
    Register<char16_t>(registry, &ParseChar);
    Register<std::int8_t>(registry, &ParseNumber<std::int8_t>);
    Register<std::uint8_t>(registry, &ParseNumber<std::uint8_t>);
    Register<std::int16_t>(registry, &ParseNumber<std::int16_t>);
    Register<std::uint16_t>(registry, &ParseNumber<std::uint16_t>);
    Register<std::int32_t>(registry, &ParseNumber<std::int32_t>);
    Register<std::uint32_t>(registry, &ParseNumber<std::uint32_t>);
    Register<std::int64_t>(registry, &ParseNumber<std::int64_t>);
    Register<std::uint64_t>(registry, &ParseNumber<std::uint64_t>);
    Register<float>(registry, &ParseNumber<float>);
    Register<double>(registry, &ParseNumber<double>);
    Register<bool>(registry, &TryParseBool);
    return registry;
}

}  // namespace Tolvane

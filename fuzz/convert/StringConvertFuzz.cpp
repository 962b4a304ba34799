// Reads arbitrary text through StringConvert as every primitive kind, an enumeration, and arrays, lists
// and dictionaries of them, in the invariant and a comma-decimal culture. A number, boolean or
// enumeration value that the text gives must write a text that reads back as the same value; a list of
// numbers or booleans likewise, when the decimal mark is no separator. The typed road must give
// what the run-time road gives. A repeated dictionary key is the only failure allowed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/List.h"
#include "platform/base/Type.h"
#include "tolvane/StringConvert.h"

namespace {

using Tolvane::StringConvert;

enum class Perm : std::uint8_t { None = 0, Read = 1, Write = 2, Exec = 4 };
void Describe(Core::TypeBuilder<Perm>& t) {
    t.Flags().Member("None", Perm::None).Member("Read", Perm::Read).Member("Write", Perm::Write);
    t.Member("Exec", Perm::Exec);
}

// Short names drop the "Color" prefix; "Color" itself is exactly that prefix.
enum class ColorType : std::int16_t { ColorRed = -1, ColorBlue = 2, Color = 3 };
void Describe(Core::TypeBuilder<ColorType>& t) {
    t.Member("ColorRed", ColorType::ColorRed)
        .Member("ColorBlue", ColorType::ColorBlue)
        .Member("Color", ColorType::Color);
}

void Require(bool condition) {
    if (!condition) std::abort();
}

// The value of `text` as `type`; with `readsBack`, its text must read as the same value.
Core::Object ReadChecked(const Core::String& text, const Core::Type* type, bool readsBack) {
    const Core::Object value = StringConvert::To(text, type);
    Require(value.GetType() == type);
    if (readsBack) Require(StringConvert::To(StringConvert::ToString(value), type) == value);
    return value;
}

template <typename T>
void Scalar(const Core::String& text) {
    const Core::Object value = ReadChecked(text, Core::TypeOf<T>(), !std::is_same_v<T, Core::String>);
    if constexpr (!std::is_same_v<T, Core::String>) Require(Core::Object(StringConvert::To<T>(text)) == value);
}

// The elements of a list or array value, as objects.
std::vector<Core::Object> Elements(const Core::Object& value) {
    std::vector<Core::Object> items;
    for (const Core::Object& item : *value.AsRef<Core::IList>())
        items.push_back(item);
    return items;
}

template <typename T>
void Sequences(const Core::String& text, bool readsBack) {
    const Core::Object array = StringConvert::To(text, Core::TypeOf<Core::Array<T>>());
    const Core::Object list = StringConvert::To(text, Core::TypeOf<Core::List<T>>());
    Require(Elements(array) == Elements(list));
    Core::Ref<Core::List<T>> typed;
    StringConvert::To(text, typed);
    Require(Elements(Core::Object(typed)) == Elements(list));
    if (readsBack) {
        const Core::String written = StringConvert::ToString(list.AsRef<Core::List<T>>());
        Require(Elements(StringConvert::To(written, Core::TypeOf<Core::List<T>>())) == Elements(list));
    }
}

template <typename K, typename V>
void Dictionary(const Core::String& text) {
    try {
        StringConvert::To(text, Core::TypeOf<Core::Dictionary<K, V>>());
    } catch (const Core::ArgumentException&) {
        // A key that occurs twice.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool commaDecimal = (data[0] & 1) != 0;
    Core::CultureInfo::SetCurrentCulture(commaDecimal ? Core::CultureInfo::GetCultureInfo(u"de-DE")
                                                      : Core::CultureInfo::InvariantCulture());
    StringConvert::EnumIgnoreCase = (data[0] & 2) != 0;
    const Core::String text =
        Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    Scalar<bool>(text);
    Scalar<char16_t>(text);
    Scalar<std::int8_t>(text);
    Scalar<std::uint8_t>(text);
    Scalar<std::int16_t>(text);
    Scalar<std::uint16_t>(text);
    Scalar<std::int32_t>(text);
    Scalar<std::uint32_t>(text);
    Scalar<std::int64_t>(text);
    Scalar<std::uint64_t>(text);
    Scalar<float>(text);
    Scalar<double>(text);
    Scalar<Core::String>(text);
    ReadChecked(text, Core::TypeOf<Perm>(), true);
    ReadChecked(text, Core::TypeOf<ColorType>(), true);

    Sequences<std::int32_t>(text, true);
    Sequences<std::uint64_t>(text, true);
    Sequences<double>(text, !commaDecimal);
    Sequences<bool>(text, true);
    // A member named like the type-name prefix is written as the empty text, which a list drops.
    Sequences<ColorType>(text, false);
    Sequences<Core::String>(text, false);
    Dictionary<Core::String, std::int32_t>(text);
    Dictionary<std::int64_t, float>(text);
    Dictionary<Perm, Core::String>(text);
    return 0;
}

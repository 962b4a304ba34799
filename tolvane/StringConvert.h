// Tolvane::StringConvert: the one place where text becomes a typed value and back.
//
// Text forms, with the default separators (each array of separators may be changed in place; every
// later conversion reads the characters present at that moment):
//
//     text             the text itself
//     boolean          "1", "0", or "True" / "False" in any letter case, blanks around allowed
//     numbers          the current culture's number format; floats add a decimal point, an exponent and
//                      group separators
//     enumeration      a member name, a member name without the type-name prefix ("Red" for ColorRed in
//                      ColorType), a number, or flag names joined by commas
//     array, list      elements cut at "," or ";" (mixed freely); empty elements are dropped
//     dictionary       entries cut at "," or ";"; key and value cut at the first ":" or "="
//
// Text that a registered parser cannot read gives the parser's output (the zero value for the built-in
// ones): `To(u"x", TypeOf<int32_t>())` is 0, never a failure.
//
//     Core::Object n = StringConvert::To(u" 42 ", Core::TypeOf<int32_t>());             // 42
//     Core::Object ids = StringConvert::To(u"1,,2;3", Core::TypeOf<Core::List<int32_t>>());   // [1, 2, 3]
//     StringConvert::AddParser<Point>([](std::u16string_view text, Point& p) { ... });
//
// The registries are for one thread at a time while they change; once registration is over, any number
// of threads may convert at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"

namespace Tolvane {

class StringConvert {
public:
    StringConvert() = delete;

    // Reads `text` into `result`; returns whether the text was read. It always writes `result`: the
    // built-in parsers write the zero value when they fail. Null text arrives as the empty text.
    template <typename T>
    using ParseFunc = std::function<bool(std::u16string_view text, T& result)>;

    // The element separator of the list formatters and the entry separator of the dictionary formatters.
    static constexpr std::u16string_view DefaultListFormatingSeparator = u",";
    // The key/value separator of the dictionary formatters.
    static constexpr std::u16string_view DefaultDictFormatingSeparator = u":";
    // Enumeration names match without regard to letter case when true; read at each conversion.
    static inline bool EnumIgnoreCase = false;
    // The element separators when reading: "," and ";". Fixed in identity; the characters may change.
    static const Core::Ref<Core::Array<char16_t>> DefaultListSeparators;
    // The key/value separators when reading: ":" and "=". Fixed in identity; the characters may change.
    static const Core::Ref<Core::Array<char16_t>> DefaultDictSeparators;

    // `text` as a value of `type`: text stays text (null stays null); a registered type goes through its
    // parser; enumerations, arrays, lists and dictionaries are read in the forms above; any other type by
    // the general conversion with the invariant culture. ArgumentNullException for an absent type.
    static Core::Object To(const Core::String& text, const Core::Type* type);

    // Registers or replaces the parser of exactly T, for every later conversion to T (elements, keys and
    // values included). An empty function makes conversions to T yield the absent value.
    template <typename T>
    static void AddParser(ParseFunc<T> func) {
        Register<T>(State(), std::move(func));
    }

    // The non-empty pieces of `text` cut at every character of `separator` (DefaultListSeparators when
    // null), in order and untrimmed, in a new array; an empty array for null or empty text. Used by the
    // data tables to cut list cells.
    static Core::Ref<Core::Array<Core::String>> SplitValues(
        const Core::String& text, const Core::Ref<Core::Array<char16_t>>& separator = nullptr);

private:
    using ParseAdapter = Core::Object (*)(const Core::String& text);
    using FormatAdapter = Core::String (*)(const Core::Object& value);

    // The process-wide registries, made at the first use of the class.
    struct Registry {
        std::unordered_map<const Core::Type*, FormatAdapter> _formatters;
        std::unordered_map<const Core::Type*, ParseAdapter> _parsers;
        Core::Ref<Core::Array<Core::String>> emptyStrs;
    };
    static Registry& State();
    static Registry MakeRegistry();

    // The parse slot of one type, read by the typed conversions without a map lookup.
    template <typename T>
    class ParserHolder {
    public:
        // The registered parse function; empty until T is registered. A function-local static, so that
        // it is made before the registry writes to it, whatever the order of start-up.
        static ParseFunc<T>& func() {
            static ParseFunc<T> slot;
            return slot;
        }
        // The adapter the registry stores for T: the slot's output, whatever its success flag says.
        static Core::Object ConvertToObject(const Core::String& text) {
            const ParseFunc<T>& parse = func();
            if (!parse) return nullptr;
            T result{};
            parse(text.View(), result);
            return Core::Object(std::move(result));
        }
    };

    template <typename T>
    static void Register(Registry& registry, ParseFunc<T> func) {
        ParserHolder<T>::func() = std::move(func);
        registry._parsers[Core::TypeOf<T>()] = &ParserHolder<T>::ConvertToObject;
    }

    // The registered boolean parser: "1", "0", "True" or "False" in any letter case, blanks around.
    static bool TryParseBool(std::u16string_view s, bool& result);

    static Core::Object ToEnum(const Core::String& text, const Core::Type* type);
    static Core::Object ToArray(const Core::String& text, const Core::Type* type);
    static Core::Object ToList(const Core::String& text, const Core::Type* type);
    static Core::Object ToDictionary(const Core::String& text, const Core::Type* type);
};

}  // namespace Tolvane

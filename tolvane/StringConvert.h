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

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/base/Array.h"
#include "platform/base/Dictionary.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"
#include "platform/base/List.h"
#include "platform/base/Number.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/SortedDictionary.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"
#include "tolvane/IDictionaryUtils.h"
#include "tolvane/IReadOnlyListUtils.h"
#include "tolvane/MultiDictionary.h"

namespace Tolvane {

// A dictionary argument of the formatters: a read-only dictionary of key-value pairs, or a handle to one.
// The pair test comes first, so that other types never reach the dictionary concept's key types.
template <typename A>
concept PairDictionaryArg = requires {
    typename Detail::Target<A>::value_type::first_type;
    typename Detail::Target<A>::value_type::second_type;
}
&&ReadOnlyDictionaryArg<A>;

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

    // `text` as a T: through T's parse slot when T is registered (no map lookup, no boxing), otherwise by
    // To(text, type). InvalidCastException when that gives a value of another type, NullReferenceException
    // when it gives the absent value for a value type.
    template <typename T>
    static T To(const Core::String& text);
    // `p1` becomes To<T1>(text): the whole text is one value.
    template <typename T1>
    static void To(const Core::String& text, T1& p1);
    // The i-th non-empty piece of `text` (cut at DefaultListSeparators) goes to the i-th output; outputs
    // without a piece get their zero value, pieces beyond the last output are ignored. When a conversion
    // fails, the outputs before it are written and it and those after it keep their values.
    template <typename T1, typename T2, typename... Rest>
    requires(sizeof...(Rest) <= 3) static void To(const Core::String& text, T1& p1, T2& p2, Rest&... rest);
    // Fills `result` (cleared when present, a new list otherwise) with one element per piece of `text` cut
    // at `separator` (DefaultListSeparators when null). The list grows at most once per call.
    template <typename T>
    static void To(const Core::String& text, Core::Ref<Core::List<T>>& result,
                   const Core::Ref<Core::Array<char16_t>>& separator = nullptr);
    // Stores a new array with one element per piece into `result`; the array held before is left as it was.
    template <typename T>
    static void To(const Core::String& text, Core::Ref<Core::Array<T>>& result,
                   const Core::Ref<Core::Array<char16_t>>& separator = nullptr);
    // Fills `result` (cleared when present, a new dictionary otherwise) from entries cut at `separator`,
    // each cut into key and value at its first character of `separatorKV` (DefaultDictSeparators when
    // null); an entry without one is skipped. ArgumentException for a repeated key, ArgumentNullException
    // for a key that reads as null; the entries before the failing one stay.
    template <typename K, typename V>
    static void To(const Core::String& text, Core::Ref<Core::Dictionary<K, V>>& result,
                   const Core::Ref<Core::Array<char16_t>>& separator = nullptr,
                   const Core::Ref<Core::Array<char16_t>>& separatorKV = nullptr);
    // The same into a sorted dictionary.
    template <typename K, typename V>
    static void To(const Core::String& text, Core::Ref<Core::SortedDictionary<K, V>>& result,
                   const Core::Ref<Core::Array<char16_t>>& separator = nullptr,
                   const Core::Ref<Core::Array<char16_t>>& separatorKV = nullptr);
    // The same into a multi-value dictionary: every value of a repeated key is kept, in order.
    template <typename K, typename V>
    static void To(const Core::String& text, Core::Ref<MultiDictionary<K, V>>& result,
                   const Core::Ref<Core::Array<char16_t>>& separator = nullptr,
                   const Core::Ref<Core::Array<char16_t>>& separatorKV = nullptr);

    // Writes one value of T as text.
    template <typename T>
    using FormatFunc = std::function<Core::String(const T& value)>;

    // `value` as text in the forms that To reads back: null for the absent value, text as itself, a
    // registered type by its formatter, booleans as "1" and "0", enumeration members without the type-name
    // prefix, arrays and lists as elements joined by ",", dictionaries as key ":" value joined by ",",
    // anything else by its own default text (numbers in the current culture, shortest round-trip form).
    static Core::String ToString(const Core::Object& value);
    // "1" or "0".
    template <std::same_as<bool> B>
    static Core::String ToString(B value) {
        return Core::String(value ? u"1" : u"0");
    }
    // The member name without the type-name prefix (the name less a trailing "Type", when the whole name
    // is not a prefix); only the first of several flag names loses it.
    template <typename E>
    requires std::is_enum_v<E>
    static Core::String ToString(E value) { return EnumText(Core::Object(value)); }
    // The elements of `list` (a list, an array, or a handle to one) joined by `separator`; the empty text
    // for a null or empty list. Each element is written as ToString(Object) writes it (null as nothing).
    template <ReadOnlyListArg L>
    requires(!PairDictionaryArg<L>) static Core::String
        ToString(const L& list, std::u16string_view separator = DefaultListFormatingSeparator);
    // The entries of `dict` (or of the dictionary behind a handle) in its order, each key and value joined
    // by `separatorKV`, the entries by `separator`; the empty text for a null or empty dictionary.
    template <PairDictionaryArg D>
    static Core::String ToString(const D& dict, std::u16string_view separator = DefaultListFormatingSeparator,
                                 std::u16string_view separatorKV = DefaultDictFormatingSeparator);
    // Registers or replaces the formatter of exactly T, for every later formatting of a T (elements, keys
    // and values included). An empty function makes values of T format by their own default text.
    template <typename T>
    static void AddFormatter(FormatFunc<T> func) {
        FormaterHolder<T>::func() = std::move(func);
        State()._formatters[Core::TypeOf<T>()] = &FormaterHolder<T>::ConvertToString;
    }

private:
    using ParseAdapter = Core::Object (*)(const Core::String& text);
    using FormatAdapter = Core::String (*)(const Core::Object& value);

    // The process-wide registries, made at the first use of the class.
    struct Registry {
        std::unordered_map<const Core::Type*, FormatAdapter> _formatters;
        std::unordered_map<const Core::Type*, ParseAdapter> _parsers;
    };
    // Making the registries registers the built-in parsers, so whatever reads a parse slot calls this
    // first: the first conversions of several threads then wait for one registration instead of racing it.
    static Registry& State() {
        static Registry registry = MakeRegistry();
        return registry;
    }
    static Registry MakeRegistry();

    // The parse slot of one type, read by the typed conversions without a map lookup.
    template <typename T>
    class ParserHolder {
    public:
        using PlainFunc = bool (*)(std::u16string_view text, T& result);

        // The registered parse function; empty until T is registered. A function-local static, so that
        // it is made before the registry writes to it, whatever the order of start-up.
        static ParseFunc<T>& func() {
            static ParseFunc<T> slot;
            return slot;
        }
        // The registered function again when it is a plain function, as the built-in parsers are, so
        // that a conversion calls it directly; null otherwise. Constant-initialised, so start-up order
        // does not matter.
        static inline PlainFunc plain = nullptr;

        // Reads `text` into `result` (which starts as T's zero value) through the registered function;
        // false, with `result` untouched, when T has none.
        static bool Parse(std::u16string_view text, T& result) {
            State();
            if (plain != nullptr) {
                plain(text, result);
                return true;
            }
            const ParseFunc<T>& parse = func();
            if (!parse) return false;
            parse(text, result);
            return true;
        }
        // The adapter the registry stores for T: the slot's output, whatever its success flag says.
        static Core::Object ConvertToObject(const Core::String& text) {
            T result{};
            if (!Parse(text.View(), result)) return nullptr;
            return Core::Object(std::move(result));
        }
    };

    // The formatter slot of one type.
    template <typename T>
    class FormaterHolder {
    public:
        // The registered formatting function; empty until T is registered.
        static FormatFunc<T>& func() {
            static FormatFunc<T> slot;
            return slot;
        }
        // The adapter the registry stores for T.
        static Core::String ConvertToString(const Core::Object& value) {
            const FormatFunc<T>& format = func();
            if (!format) return DefaultText(value);
            return format(value.template As<T>());
        }
    };

    // The value's own text: numbers in the current culture, "True"/"False", full member names, an
    // object's ToString().
    static Core::String DefaultText(const Core::Object& value);
    static Core::String EnumText(const Core::Object& value);
    // The formatter registered for exactly `type`, null when there is none.
    static FormatAdapter FindFormatter(const Core::Type* type);
    // Appends the text of ToString(value); nothing for the absent value.
    static void AppendText(std::u16string& out, const Core::Object& value);
    // Appends one element of static type T, writing numbers directly when no formatter is registered
    // for T (`plain`), which is what AppendText would write for them.
    template <typename T>
    static void AppendElement(std::u16string& out, const T& value, bool plain) {
        if constexpr (Core::NumberKind<T>) {
            if (plain) return Core::Number::AppendTo(out, value);
        }
        AppendText(out, Core::Object(value));
    }
    template <typename T>
    static bool PlainElements() {
        return Core::NumberKind<T> && FindFormatter(Core::TypeOf<T>()) == nullptr;
    }
    static void AppendList(std::u16string& out, const Core::IList& list, std::u16string_view separator);
    static void AppendDictionary(std::u16string& out, const Core::IDictionary& dict, std::u16string_view separator,
                                 std::u16string_view separatorKV);

    template <typename T>
    static void Register(Registry& registry, ParseFunc<T> func) {
        ParserHolder<T>::func() = std::move(func);
        const auto* plain = ParserHolder<T>::func().template target<typename ParserHolder<T>::PlainFunc>();
        ParserHolder<T>::plain = plain != nullptr ? *plain : nullptr;
        registry._parsers[Core::TypeOf<T>()] = &ParserHolder<T>::ConvertToObject;
    }

    // One piece as a T, as To<T> reads a text.
    template <typename T>
    static T ToValue(std::u16string_view text);
    // `val` becomes the value of `values[index]`, or T's zero value past the end.
    // IndexOutOfRangeException for a negative index.
    template <typename T>
    static void ArrayValueTo(std::span<const std::u16string_view> values, std::int32_t index, T& val);
    // `result` emptied when it holds a container, a new empty one otherwise; returns the container.
    template <typename C>
    static C& Emptied(Core::Ref<C>& result) {
        if (result != nullptr) {
            result->Clear();
        } else {
            result = Core::New<C>();
        }
        return *result;
    }
    // Fills the dictionary of `result` (emptied first) from the entries of `text`, as the dictionary
    // forms describe.
    template <typename K, typename V, typename D>
    static void FillDictionary(const Core::String& text, Core::Ref<D>& result,
                               const Core::Ref<Core::Array<char16_t>>& separator,
                               const Core::Ref<Core::Array<char16_t>>& separatorKV);
    // The characters of `separator`, or of `fallback` when it is null.
    static std::span<const char16_t> SeparatorsOr(const Core::Ref<Core::Array<char16_t>>& separator,
                                                  const Core::Ref<Core::Array<char16_t>>& fallback) {
        return (separator != nullptr ? separator : fallback)->Items();
    }

    // The registered boolean parser: "1", "0", "True" or "False" in any letter case, blanks around.
    static bool TryParseBool(std::u16string_view s, bool& result);

    static Core::Object ToEnum(const Core::String& text, const Core::Type* type);
    static Core::Object ToArray(const Core::String& text, const Core::Type* type);
    static Core::Object ToList(const Core::String& text, const Core::Type* type);
    static Core::Object ToDictionary(const Core::String& text, const Core::Type* type);
};

template <ReadOnlyListArg L>
requires(!PairDictionaryArg<L>) Core::String StringConvert::ToString(const L& list, std::u16string_view separator) {
    if constexpr (NullableHandle<L>) {
        if (list == nullptr) return Core::String::Empty();
    }
    const auto& items = Detail::Deref(list, u"list");
    const std::int32_t count = Detail::CountOf(items);
    if (count == 0) return Core::String::Empty();
    using T = ElementOf<Detail::Target<L>>;
    const bool plain = PlainElements<T>();
    std::u16string out;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0) out += separator;
        AppendElement<T>(out, items[i], plain);
    }
    return Core::String(out);
}

template <PairDictionaryArg D>
Core::String StringConvert::ToString(const D& dict, std::u16string_view separator, std::u16string_view separatorKV) {
    if constexpr (NullableHandle<D>) {
        if (dict == nullptr) return Core::String::Empty();
    }
    const auto& entries = Detail::Deref(dict, u"dict");
    using K = DictionaryKey<Detail::Target<D>>;
    using V = DictionaryValue<Detail::Target<D>>;
    const bool plainKeys = PlainElements<K>();
    const bool plainValues = PlainElements<V>();
    std::u16string out;
    bool first = true;
    for (const auto& entry : entries) {
        if (!first) out += separator;
        first = false;
        AppendElement<K>(out, Detail::PairKey(entry), plainKeys);
        out += separatorKV;
        if constexpr (requires { entry.second; }) {
            AppendElement<V>(out, entry.second, plainValues);
        } else {
            AppendElement<V>(out, entry.Value(), plainValues);
        }
    }
    return Core::String(out);
}

}  // namespace Tolvane

#include "tolvane/StringConvertTyped.h"

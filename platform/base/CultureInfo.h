// Core::CultureInfo: the conventions of one culture that text conversion depends on.
//
// A culture gives the number symbols (decimal and group separators, signs, the texts of infinity and
// not-a-number), the list separator that delimits the cells of a data file, and text comparison with or
// without regard to letter case. Cultures are immutable and live for the whole process; they are
// obtained by name. The current culture is the invariant one until the application sets another, so that
// data files read the same on every device.
//
//     const auto& german = Core::CultureInfo::GetCultureInfo(u"de-DE");
//     Core::CultureInfo::SetCurrentCulture(german);   // "1,5" now reads as one and a half
#pragma once

#include <atomic>
#include <string_view>

#include "platform/base/String.h"

namespace Core {

// The symbols a culture uses to write and read numbers.
struct NumberFormatInfo {
    // Separates the integer digits from the fraction (".", or "," in German).
    String NumberDecimalSeparator;
    // Groups the integer digits in thousands when reading ("," or ".").
    String NumberGroupSeparator;
    // Marks a negative number or exponent.
    String NegativeSign;
    // Marks a positive number or exponent.
    String PositiveSign;
    // The text of not-a-number.
    String NaNSymbol;
    // The text of positive infinity.
    String PositiveInfinitySymbol;
    // The text of negative infinity.
    String NegativeInfinitySymbol;
};

class CultureInfo {
public:
    // Cultures live for the whole process and are shared by reference, never copied.
    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

    // The culture-independent conventions (name ""), the same on every device.
    static const CultureInfo& InvariantCulture() noexcept;
    // The culture that conversions use when none is given; the invariant one unless the application set
    // another.
    static const CultureInfo& CurrentCulture() noexcept {
        const CultureInfo* current = _currentSlot.load(std::memory_order_acquire);
        return current != nullptr ? *current : FirstCurrentCulture();
    }
    // Makes `culture` the current culture of the whole process.
    static void SetCurrentCulture(const CultureInfo& culture) noexcept;
    // The culture of `name` ("" for the invariant one, "en-US", "de-DE", "fr-FR"; letter case ignored);
    // ArgumentException for a name this build does not know.
    static const CultureInfo& GetCultureInfo(std::u16string_view name);

    // The culture's name, such as "de-DE"; empty for the invariant culture.
    const String& Name() const noexcept { return _name; }
    // The number symbols of the culture.
    const NumberFormatInfo& NumberFormat() const noexcept { return _numberFormat; }
    // The separator of the items of a list, such as the cells of a data file.
    const String& ListSeparator() const noexcept { return _listSeparator; }

    // The positive and negative signs of NumberFormat() as single code units, when both are one unit
    // long, so that a reader of numbers compares one unit with each without reaching the texts.
    struct UnitSigns {
        bool single = false;
        char16_t positive = u'\0';
        char16_t negative = u'\0';
    };
    const UnitSigns& SingleUnitSigns() const noexcept { return _unitSigns; }

    // Orders two texts by the culture's comparison: negative, zero or positive. Letters compare first
    // without regard to case, then, unless `ignoreCase`, a lower-case letter sorts before its upper case.
    int Compare(std::u16string_view a, std::u16string_view b, bool ignoreCase = false) const noexcept;
    // Whether `text` begins with `prefix` by the culture's comparison.
    bool IsPrefix(std::u16string_view text, std::u16string_view prefix, bool ignoreCase = false) const noexcept;
    // The upper-case form of one code unit; units without a simple upper case come back unchanged.
    char16_t ToUpper(char16_t unit) const noexcept;
    // The upper-case form of a text; null stays null.
    String ToUpper(const String& text) const;

private:
    CultureInfo(String name, NumberFormatInfo numberFormat, String listSeparator);
    // The current culture, read inline by every conversion; null until it is first read or set.
    static constinit inline std::atomic<const CultureInfo*> _currentSlot{nullptr};
    // Makes the invariant culture the current one unless another was set meanwhile; returns the current.
    static const CultureInfo& FirstCurrentCulture() noexcept;
    friend struct CultureTable;

    UnitSigns _unitSigns;
    String _name;
    NumberFormatInfo _numberFormat;
    String _listSeparator;
};

// Whether two texts are equal when letter case is ignored, unit by unit with the invariant upper case.
bool EqualsOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept;

}  // namespace Core

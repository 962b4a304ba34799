/*
 * Holds a fixed table of cultures, the process-wide choice among them, and the case mapping behind
 * text comparison. The table is built on first use, and lookups hand out references into it. The
 * current culture is one atomic pointer, which starts null and is filled by the first read or by
 * SetCurrentCulture, whichever comes first. Comparison, prefix tests and upper-casing all go
 * through UpperOf, one code unit at a time, and read none of a culture's own data, so they give
 * the same result for every culture.
 */
#include "platform/base/CultureInfo.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/base/Exceptions.h"

namespace Core {

// The cultures this build knows, made once and never destroyed before the process ends.
struct CultureTable {
    CultureInfo invariant{String::Empty(), Numbers(u".", u","), String(u",")};
    CultureInfo englishUs{String(u"en-US"), Numbers(u".", u","), String(u",")};
    // The comma is the decimal separator here, so list items are separated by a semicolon to keep
    // "1,5" in one cell.
    CultureInfo germanDe{String(u"de-DE"), Numbers(u",", u"."), String(u";")};
    CultureInfo frenchFr{String(u"fr-FR"), Numbers(u",", u"\u202F"), String(u";")};

    static NumberFormatInfo Numbers(const char16_t* decimal, const char16_t* group) {
        // The values are matched to the fields of NumberFormatInfo by position, and all are
        // String, so a swapped pair would still compile. The negative sign comes before the
        // positive one.
        return {String(decimal), String(group),       String(u"-"),        String(u"+"),
                String(u"NaN"),  String(u"Infinity"), String(u"-Infinity")};
    }
    // GetCultureInfo searches just this list, so a new culture needs an entry here as well as a
    // member.
    std::array<const CultureInfo*, 4> All() const { return {&invariant, &englishUs, &germanDe, &frenchFr}; }
    static const CultureTable& Instance() {
        static const CultureTable table;
        return table;
    }
};

namespace {

// Simple upper-case mapping of the scripts that game data uses: Latin, Greek, Cyrillic, Armenian and the
// full-width Latin letters.
char16_t UpperOf(char16_t c) noexcept {
    const auto shift = [c](int by) { return static_cast<char16_t>(c - by); };
    // For alphabets that alternate upper and lower case with the upper case on even codes, 0x101
    // gives 0x100. The next helper serves runs with the upper case on odd codes, where 0x13A gives
    // 0x139. Both leave an upper-case unit as it is.
    const auto pairEvenUpper = [c] { return static_cast<char16_t>(c & ~1u); };
    const auto pairOddUpper = [c] { return static_cast<char16_t>((c & 1u) ? c : c - 1); };
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? shift(32) : c;
    if (c < 0x100) {
        // These two have their upper case outside this block, so the shift by 32 cannot reach it.
        // 0xF7 below is the division sign, not a letter.
        if (c == 0xB5) return 0x39C;
        if (c == 0xFF) return 0x178;
        return (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? shift(32) : c;
    }
    if (c < 0x180) {
        if (c == 0x131) return u'I';
        if (c == 0x17F) return u'S';
        if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
            return pairEvenUpper();
        }
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return pairOddUpper();
        return c;
    }
    if (c >= 0x3AC && c <= 0x3CE) {
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return shift(37);
        // Final sigma shares the capital of the ordinary sigma. It must be caught before the shift
        // by 32, which would give 0x3A2 instead of 0x3A3.
        if (c == 0x3C2) return 0x3A3;
        if (c >= 0x3B1 && c <= 0x3CB) return shift(32);
        if (c == 0x3CC) return 0x38C;
        if (c >= 0x3CD) return shift(63);
        return c;
    }
    if (c >= 0x430 && c <= 0x44F) return shift(32);
    if (c >= 0x450 && c <= 0x45F) return shift(80);
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
        return pairEvenUpper();
    }
    if (c >= 0x4C1 && c <= 0x4CE) return pairOddUpper();
    if (c >= 0x561 && c <= 0x586) return shift(48);
    if (c >= 0xFF41 && c <= 0xFF5A) return shift(32);
    return c;
}

}  // namespace

CultureInfo::CultureInfo(String name, NumberFormatInfo numberFormat, String listSeparator)
    : _name(std::move(name)), _numberFormat(std::move(numberFormat)), _listSeparator(std::move(listSeparator)) {
    // Read from the member, because the parameter has been moved from by now.
    const std::u16string_view positive = _numberFormat.PositiveSign.View();
    const std::u16string_view negative = _numberFormat.NegativeSign.View();
    if (positive.size() == 1 && negative.size() == 1) _unitSigns = {true, positive[0], negative[0]};
}

const CultureInfo& CultureInfo::InvariantCulture() noexcept { return CultureTable::Instance().invariant; }

const CultureInfo& CultureInfo::FirstCurrentCulture() noexcept {
    const CultureInfo* current = nullptr;
    // Only a null slot is replaced, so a culture set by another thread in the meantime wins. On
    // failure the exchange loads that culture into current, which is then not null.
    if (_currentSlot.compare_exchange_strong(current, &InvariantCulture(), std::memory_order_acq_rel)) {
        return InvariantCulture();
    }
    return *current;
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) noexcept {
    // Only the address is kept, so the culture must outlive every later read. The release order
    // pairs with the acquire load in CurrentCulture.
    _currentSlot.store(&culture, std::memory_order_release);
}

const CultureInfo& CultureInfo::GetCultureInfo(std::u16string_view name) {
    for (const CultureInfo* culture : CultureTable::Instance().All()) {
        if (EqualsOrdinalIgnoreCase(culture->Name(), name)) return *culture;
    }
    throw ArgumentException(String(u"Culture is not supported: ") + name, u"name");
}

int CultureInfo::Compare(std::u16string_view a, std::u16string_view b, bool ignoreCase) const noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    // Case is ignored over the whole text first and breaks ties only at the end: "ab" sorts after
    // "Aa" because B follows A, although a lower-case "a" alone sorts before "A".
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t ua = UpperOf(a[i]);
        const char16_t ub = UpperOf(b[i]);
        if (ua != ub) return ua < ub ? -1 : 1;
    }
    // Length decides before case does, so "a" comes before "AB" and "ab" after "A". Past this line
    // both texts have the same length, and common covers them entirely.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    if (ignoreCase) return 0;
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) return UpperOf(a[i]) != a[i] ? -1 : 1;
    }
    return 0;
}

bool CultureInfo::IsPrefix(std::u16string_view text, std::u16string_view prefix, bool ignoreCase) const noexcept {
    // UpperOf maps one unit to one unit, so a match must have the prefix's own length and
    // comparing that slice is enough. An empty prefix matches any text.
    return text.size() >= prefix.size() && Compare(text.substr(0, prefix.size()), prefix, ignoreCase) == 0;
}

char16_t CultureInfo::ToUpper(char16_t unit) const noexcept { return UpperOf(unit); }

String CultureInfo::ToUpper(const String& text) const {
    if (text.IsNull()) return text;
    return String::Create(text.size(), [&text](std::span<char16_t> out) {
        std::transform(text.begin(), text.end(), out.begin(), UpperOf);
    });
}

bool EqualsOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) noexcept {
    // The sizes are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return x == y || UpperOf(x) == UpperOf(y);
           });
}

}  // namespace Core

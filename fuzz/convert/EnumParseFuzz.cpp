// Reads arbitrary text as values of a flags enumeration and a signed one, and converts it to every
// convertible kind. Whatever reads as an enumeration value must write a text that reads back as the same
// value; conversion may fail only with its own failure kinds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/Convert.h"
#include "platform/base/Enum.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Type.h"

namespace {

// ReadWrite and All name combinations of other members (1 | 2 = 3 and 1 | 2 | 4 = 7), so one value
// can be written in more than one way.
enum class Perm : std::uint16_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Exec = 4, All = 7 };
void Describe(Core::TypeBuilder<Perm>& t) {
    t.Flags().Member("None", Perm::None).Member("Read", Perm::Read).Member("Write", Perm::Write);
    t.Member("ReadWrite", Perm::ReadWrite).Member("Exec", Perm::Exec).Member("All", Perm::All);
}

// Signed, with a negative member, so that values below zero are tried as well.
enum class Level : std::int8_t { Low = -100, Zero = 0, High = 100 };
void Describe(Core::TypeBuilder<Level>& t) {
    t.Member("Low", Level::Low).Member("Zero", Level::Zero).Member("High", Level::High);
}

// Text that does not read is simply passed over. The written form is parsed without ignoreCase, so
// it must carry the exact member names: "read" taken with ignoreCase gives value 1, which has to
// come back from its own text.
void RoundTrip(const Core::Type* type, const Core::String& text, bool ignoreCase) {
    Core::Object value;
    if (!Core::Enum::TryParse(type, text, ignoreCase, value)) return;
    if (Core::Enum::Parse(type, Core::Enum::ToString(value)) != value) std::abort();
}

void ConvertAll(const Core::String& text, const Core::CultureInfo& culture) {
    const Core::Type* targets[] = {
        Core::TypeOf<bool>(),          Core::TypeOf<char16_t>(),      Core::TypeOf<std::int8_t>(),
        Core::TypeOf<std::uint8_t>(),  Core::TypeOf<std::int16_t>(),  Core::TypeOf<std::uint16_t>(),
        Core::TypeOf<std::int32_t>(),  Core::TypeOf<std::uint32_t>(), Core::TypeOf<std::int64_t>(),
        Core::TypeOf<std::uint64_t>(), Core::TypeOf<float>(),         Core::TypeOf<double>(),
    };
    for (const Core::Type* target : targets) {
        try {
            const Core::Object value = Core::Convert::ChangeType(text, target, culture);
            // A conversion that succeeds must give exactly the requested type, not merely a value
            // that fits it.
            if (value.GetType() != target) std::abort();
            // The text is not compared; this step only checks that the value converts to a string
            // without an unexpected exception.
            Core::Convert::ChangeType(value, Core::TypeOf<Core::String>(), culture);
        } catch (const Core::FormatException&) {
        } catch (const Core::OverflowException&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte holds the options, so an empty input has nothing to choose from, and size - 1
    // below would wrap around.
    if (size == 0) return 0;
    const Core::String text =
        Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Bit 0 selects the case rule and bit 1 the culture: a first byte of 3 ignores case and
    // converts with de-DE, while 0 does neither.
    const bool ignoreCase = (data[0] & 1) != 0;
    RoundTrip(Core::TypeOf<Perm>(), text, ignoreCase);
    RoundTrip(Core::TypeOf<Level>(), text, ignoreCase);
    ConvertAll(
        text, (data[0] & 2) != 0 ? Core::CultureInfo::GetCultureInfo(u"de-DE") : Core::CultureInfo::InvariantCulture());
    return 0;
}

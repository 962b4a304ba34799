// Decodes arbitrary bytes as UTF-8. A short text (decoded once through a buffer) and the same text after
// a long ASCII run (measured, then decoded) must give the same units; the UTF-8 form of the result must
// decode to the result again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/String.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Core::String text = Core::String::FromUtf8(bytes);
    const std::string run(300, 'x');
    const Core::String longer = Core::String::FromUtf8(run + std::string(bytes));
    if (longer.View().substr(run.size()) != text.View()) std::abort();
    if (Core::String::FromUtf8(text.ToUtf8()) != text) std::abort();
    return 0;
}

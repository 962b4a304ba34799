// Decodes arbitrary bytes through a stream reader with a small buffer, so that sequences split across
// buffer refills, and checks the text against decoding all the bytes at once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/base/Encoding.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/StreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    Core::Ref<Core::Encoding> encoding;
    switch (choice % 5) {
        case 0:
            encoding = Core::New<Core::UTF8Encoding>(false);
            break;
        case 1:
            encoding = Core::New<Core::UnicodeEncoding>(false, false);
            break;
        case 2:
            encoding = Core::New<Core::UnicodeEncoding>(true, false);
            break;
        case 3:
            encoding = Core::New<Core::UTF32Encoding>(false, false);
            break;
        default:
            encoding = Core::New<Core::UTF32Encoding>(true, false);
            break;
    }
    const std::size_t bufferSize = 1 + (choice >> 3);
    Core::StreamReader reader(Core::New<Core::MemoryStream>(bytes), encoding, false, bufferSize);
    if (reader.ReadToEnd() != encoding->GetString(bytes)) std::abort();
    return 0;
}

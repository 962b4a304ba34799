// Reads length-prefixed strings and chars from arbitrary bytes, in UTF-8 and UTF-16; the reader must
// fail only with the failures it documents and never allocate from an unchecked count.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/BinaryReader.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto encoding = (data[0] & 1) != 0 ? Core::Encoding::Unicode()
                                             : Core::Ref<Core::Encoding>(Core::New<Core::UTF8Encoding>(false));
    const bool chars = (data[0] & 2) != 0;
    const auto stream = Core::New<Core::MemoryStream>(std::span(data + 1, size - 1));
    Core::BinaryReader reader(stream, encoding, true);
    for (;;) {
        try {
            if (chars) {
                reader.ReadChar();
            } else {
                reader.ReadString();
            }
        } catch (const Core::EndOfStreamException&) {
            return 0;
        } catch (const Core::IOException&) {
        } catch (const Core::FormatException&) {
        }
        if (stream->Position() >= stream->Length()) return 0;
    }
}

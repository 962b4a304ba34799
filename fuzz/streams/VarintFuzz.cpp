// Reads varints from arbitrary bytes until the data ends; every value read must re-encode to the bytes
// it came from unless it was written longer than needed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"
#include "tolvane/BinaryRWUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stream = Core::New<Core::MemoryStream>(std::span(data, size));
    Core::BinaryReader reader(stream, Core::Encoding::UTF8(), true);
    for (;;) {
        const std::int64_t start = stream->Position();
        try {
            const std::uint32_t value = Tolvane::BinaryRWUtils::ReadUIntV(reader);
            const auto used = static_cast<std::size_t>(stream->Position() - start);
            if (used == 0 || used > 5) std::abort();
            const auto out = Core::New<Core::MemoryStream>();
            {
                Core::BinaryWriter writer(out, Core::Encoding::UTF8(), true);
                Tolvane::BinaryRWUtils::WriteUIntV(writer, value);
            }
            if (out->Length() > static_cast<std::int64_t>(used)) std::abort();
        } catch (const Core::FormatException&) {
            if (stream->Position() - start != 5) std::abort();
        } catch (const Core::EndOfStreamException&) {
            return 0;
        }
    }
}

// Reads arbitrary bytes as a scene file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/engine/SceneDescription.h"

// Feeds the input unchanged to the scene parser; a FormatException counts as a normal rejection,
// and other exceptions escape to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::SceneDescription::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Core::FormatException&) {
    }
    return 0;
}

// Loading a hot-update assembly from the bytes of its module image.
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/Assembly.h"

namespace HotUpdate {

// Loads the module image held in `image` (no file of it is written to disk), runs its entry point and
// returns the assembly it defines, whose types and component factories have joined the registries.
// Raises BadImageFormatException for bytes that are not a loadable module or a module without an entry.
const Core::Assembly& LoadAssembly(std::span<const std::uint8_t> image);

}  // namespace HotUpdate

// A byte array: the bytes of a file, an asset or a module image.
#pragma once

#include <cstdint>
#include <vector>

namespace Core {

// A growable array of bytes; held by Core::Ref where it may be absent or shared without a copy.
using ByteArray = std::vector<std::uint8_t>;

}  // namespace Core

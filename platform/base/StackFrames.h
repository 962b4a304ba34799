// The readable form of the return addresses of a call stack.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Core {

// One line per frame, innermost first: "function in file:line" where the debug information knows the
// place (a call inlined into the frame gives a line of its own before it), otherwise the symbol name, or
// the module and offset when even that is unknown.
std::vector<std::string> DescribeFrames(std::span<void* const> frames);

}  // namespace Core

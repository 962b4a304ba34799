// The entry point that every hot-update module exports.
#pragma once

#include "platform/base/Assembly.h"

// Defined by a module: defines its assembly, registers its types and component factories, and returns the
// assembly. Called once, right after the module is loaded.
extern "C" const Core::Assembly* TolvaneModuleMain();

namespace HotUpdate {

// The exported name of the entry point.
inline constexpr const char* ModuleEntryName = "TolvaneModuleMain";

}  // namespace HotUpdate

#include "platform/hotupdate/AssemblyLoader.h"

#include "platform/hotupdate/BadImageFormatException.h"
#include "platform/hotupdate/ModuleEntry.h"
#include "platform/hotupdate/ModuleImage.h"

namespace HotUpdate {

const Core::Assembly& LoadAssembly(std::span<const std::uint8_t> image) {
    if (image.empty()) throw BadImageFormatException(u"the module image is empty");
    ModuleImage module = ModuleImage::Load(image, "hotupdate-module");
    auto* entry = reinterpret_cast<decltype(&TolvaneModuleMain)>(module.Find(ModuleEntryName));
    if (!entry) throw BadImageFormatException(u"the module exports no entry point");
    const Core::Assembly* assembly = entry();
    if (!assembly) throw BadImageFormatException(u"the module's entry point gave no assembly");
    return *assembly;
}

}  // namespace HotUpdate

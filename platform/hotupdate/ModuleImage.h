// Loading a shared-library image from bytes held in memory: no file of it is ever written to disk.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace HotUpdate {

// A loaded module image; it stays loaded for the life of the process.
class ModuleImage {
public:
    // Loads `image` through an anonymous in-memory file and the dynamic loader, running the module's static
    // initialisers. Raises BadImageFormatException when the loader rejects the bytes and Core::IOException when
    // the in-memory file cannot be made or written.
    static ModuleImage Load(std::span<const std::uint8_t> image, const std::string& name);

    // The address of the module's exported symbol `symbol`, or null when it has none.
    void* Find(const char* symbol) const noexcept;

private:
    explicit ModuleImage(void* handle) noexcept : _handle(handle) {}
    void* _handle;
};

}  // namespace HotUpdate

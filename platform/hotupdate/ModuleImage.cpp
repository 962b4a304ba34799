#include "platform/hotupdate/ModuleImage.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

#include "platform/hotupdate/BadImageFormatException.h"

namespace HotUpdate {
namespace {

// Closes the in-memory file once the loader has mapped it.
class MemoryFile {
public:
    explicit MemoryFile(const std::string& name) : _fd(memfd_create(name.c_str(), MFD_CLOEXEC)) {
        if (_fd < 0)
            throw BadImageFormatException(fmt::format("cannot create an in-memory file: {}", std::strerror(errno)));
    }
    ~MemoryFile() { ::close(_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void WriteAll(std::span<const std::uint8_t> bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                throw BadImageFormatException(fmt::format("cannot write the in-memory file: {}", std::strerror(errno)));
            done += static_cast<std::size_t>(n);
        }
    }
    std::string Path() const { return fmt::format("/proc/self/fd/{}", _fd); }

private:
    int _fd;
};

}  // namespace

ModuleImage ModuleImage::Load(std::span<const std::uint8_t> image, const std::string& name) {
    MemoryFile file(name);
    file.WriteAll(image);
    void* handle = dlopen(file.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw BadImageFormatException(
            fmt::format("could not load module {}: {}", name, reason ? reason : "unknown loader error"));
    }
    return ModuleImage(handle);
}

void* ModuleImage::Find(const char* symbol) const noexcept { return dlsym(_handle, symbol); }

}  // namespace HotUpdate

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

// The in-memory file of one image. It stays open once its module is loaded: the loader knows a module by its
// path, and a closed descriptor's number, and so the path, would be reused by the next image.
class MemoryFile {
public:
    explicit MemoryFile(const std::string& name) : _fd(memfd_create(name.c_str(), MFD_CLOEXEC)) {
        if (_fd < 0) throw Core::IOException(fmt::format("cannot create an in-memory file: {}", std::strerror(errno)));
    }
    ~MemoryFile() {
        if (_fd >= 0) ::close(_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void WriteAll(std::span<const std::uint8_t> bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                throw Core::IOException(fmt::format("cannot write the in-memory file: {}", std::strerror(errno)));
            done += static_cast<std::size_t>(n);
        }
    }
    std::string Path() const { return fmt::format("/proc/self/fd/{}", _fd); }
    // Keeps the file open for the life of the process.
    void KeepOpen() noexcept { _fd = -1; }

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
    file.KeepOpen();
    return ModuleImage(handle);
}

void* ModuleImage::Find(const char* symbol) const noexcept { return dlsym(_handle, symbol); }

}  // namespace HotUpdate

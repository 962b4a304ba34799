#include "platform/files/WholeFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Exceptions.h"
#include "platform/files/WriterFiles.h"

namespace Files {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // A name of this write's own: another writer of `path` at the same time never truncates, renames or
    // removes these bytes.
    const std::filesystem::path temp = UniqueWriterPath(path);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            throw Core::IOException(fmt::format("cannot write {}", path.string()));
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw Core::IOException(fmt::format("cannot write {}", path.string()));
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace Files

#include "platform/files/WriterFiles.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {
namespace {

// The process id in a writer's name "<file>.<pid>.<n>", or nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    const std::size_t counterDot = name.rfind('.');
    if (counterDot == std::string_view::npos || counterDot == 0) return std::nullopt;
    const std::size_t pidDot = name.rfind('.', counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return value;
    };
    const std::optional<std::uint64_t> pid = number(name.substr(pidDot + 1, counterDot - pidDot - 1));
    if (!pid || !number(name.substr(counterDot + 1)) || *pid == 0 ||
        *pid > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// True unless the system says that no process `pid` exists. A process of another user still runs (EPERM);
// a new process that took a dead one's id keeps its files, which is the safe side.
bool Running(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::filesystem::path UniqueWriterPath(const std::filesystem::path& path) {
    static std::atomic<std::uint64_t> next = 0;
    std::filesystem::path unique = path;
    unique += fmt::format(".{}.{}", ::getpid(), next.fetch_add(1));
    return unique;
}

void RemoveOrphanedWriterFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const std::optional<pid_t> writer = WriterOf(it->path().filename().string());
        if (writer && !Running(*writer)) std::filesystem::remove(it->path(), ignored);
    }
}

}  // namespace Files

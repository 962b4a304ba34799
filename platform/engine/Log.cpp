#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogHub {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::atomic<bool> console{true};
};

LogHub& Hub() {
    static LogHub hub;
    return hub;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Log:
            break;
    }
    return "[info] ";
}

}  // namespace

namespace Debug {

void Write(LogType type, const Core::String& message) {
    LogHub& hub = Hub();
    const LogEntry entry{type, message};
    std::lock_guard lock(hub.mutex);
    for (LogCapture* capture : hub.captures)
        capture->Add(entry);
    if (hub.console.load()) {
        std::FILE* out = type == LogType::Log ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(type), message.ToUtf8().c_str());
        std::fflush(out);
    }
}

void Log(const Core::String& message) { Write(LogType::Log, message); }
void LogWarning(const Core::String& message) { Write(LogType::Warning, message); }
void LogError(const Core::String& message) { Write(LogType::Error, message); }
void SetConsoleOutput(bool enabled) { Hub().console.store(enabled); }

}  // namespace Debug

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : _state(std::make_unique<State>()) {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    hub.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogHub& hub = Hub();
    std::lock_guard lock(hub.mutex);
    std::erase(hub.captures, this);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_state->mutex);
    return _state->entries;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const LogEntry& e : Entries())
        out.push_back(e.message.ToUtf8());
    return out;
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (const LogEntry& e : Entries())
        if (e.type == type) out.push_back(e.message.ToUtf8());
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->entries.clear();
}

void LogCapture::Add(const LogEntry& entry) {
    std::lock_guard lock(_state->mutex);
    _state->entries.push_back(entry);
}

}  // namespace Engine

// The engine's log at three levels: written to the console, and capturable by tests line by line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/String.h"

namespace Engine {

// Level of a log line.
enum class LogType { Log, Warning, Error };

// One written log line.
struct LogEntry {
    LogType type = LogType::Log;
    Core::String message;
};

namespace Debug {

// Writes an information line.
void Log(const Core::String& message);
// Writes a warning line.
void LogWarning(const Core::String& message);
// Writes an error line.
void LogError(const Core::String& message);
// Writes a line at the given level; thread-safe.
void Write(LogType type, const Core::String& message);
// Turns console output on or off (on by default); captures receive lines either way.
void SetConsoleOutput(bool enabled);

}  // namespace Debug

// Records every log line written while it lives (from any thread); captures may nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines recorded so far, in the order written.
    std::vector<LogEntry> Entries() const;
    // The recorded messages in UTF-8, in the order written.
    std::vector<std::string> Messages() const;
    // The recorded messages of one level in UTF-8.
    std::vector<std::string> Messages(LogType type) const;
    // Forgets what was recorded.
    void Clear();

    // Receives one line; called by the log.
    void Add(const LogEntry& entry);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine

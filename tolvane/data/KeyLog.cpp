/*
 * Formats table name, key and full exception text into one line for the engine's error log.
 */
#include "tolvane/data/KeyLog.h"

#include "platform/engine/Log.h"

namespace Tolvane::Data {

void KeyLog::KeyNotAdded(const Core::String& table, const Core::String& key, const Core::Exception& error) {
    Engine::Debug::LogError(Core::String::FromUtf8(fmt::format("{0} {1} :{2}", table, key, error.ToString())));
}

}  // namespace Tolvane::Data

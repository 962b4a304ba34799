#include "examples/module/Aot2HotEntry.h"

#include <fmt/format.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/PackageManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Game {
namespace {

// The cells of one line of a simple CSV (quoted cells may hold commas).
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back().push_back(c);
        }
    }
    return cells;
}

void LogItems(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int row = 0;
    int items = 0;
    while (std::getline(lines, line)) {
        // Four header rows: names, types, descriptions, the define-field row.
        if (++row <= 4 || line.empty()) continue;
        std::vector<std::string> cells = Cells(line);
        if (cells.size() < 4) continue;
        ++items;
        Engine::Debug::Log(Core::String::FromUtf8(
            fmt::format("Item {}: {} price {} drops [{}]", cells[0], cells[1], cells[2], cells[3])));
    }
    Engine::Debug::Log(Core::String::FromUtf8(fmt::format("Aot2Hot table: {} items", items)));
}

}  // namespace

void Aot2HotEntry::Configure(const Engine::ComponentConfig& config) { _table = config.Get(u"table"); }

void Aot2HotEntry::Awake() {
    Engine::Debug::Log(u"Aot2Hot scene running: Game.Aot2HotEntry woke up");
    if (_table.IsNull()) return;
    Core::Ref<Assets::AssetHandle> handle = Assets::PackageManager::LoadAssetAsync(_table);
    Engine::Application::Current().AddUpdateStep([handle, table = _table] {
        if (!handle->IsDone()) return true;
        if (auto asset = handle->GetAsset<Assets::TextAsset>()) {
            LogItems(asset->text().ToUtf8());
        } else {
            Engine::Debug::LogError(Core::String(u"Aot2Hot table missing: ") + table);
        }
        handle->Release();
        return false;
    });
}

}  // namespace Game

/*
 * Loads the item and drop tables of the hot-update scene and logs their content. Configure stores
 * three asset paths, which Awake needs; Awake starts the loads and leaves an update step that
 * polls them. Once all are done, that step parses the assets into tables, logs them and releases
 * the handles. The demo's main loop waits for one of these log lines.
 */
#include "examples/module/Aot2HotEntry.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "examples/module/GameTables.h"
#include "platform/assets/PackageManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/MemoryStream.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "tolvane/StringConvert.h"

namespace Game {
namespace {

void Log(const std::string& line) { Engine::Debug::Log(Core::String::FromUtf8(line)); }

enum class Form { Csv, Binary };

// Loads a table from the bytes of a loaded asset, a CSV file or a binary table file.
template <typename TableType>
Core::Ref<TableType> LoadTable(const Core::Ref<Assets::TextAsset>& asset, Form form = Form::Csv) {
    auto table = Core::New<TableType>();
    const auto stream = Core::New<Core::MemoryStream>(asset->bytes());
    if (form == Form::Binary) {
        table->LoadBinary(stream);
    } else {
        table->LoadCSV(stream);
    }
    return table;
}

// Logs each item, then the drops of each item found by the item's id, naming each dropped item found by
// its own id.
void LogTables(ItemTable& items, DropTable& drops) {
    // Goes through the items twice, so that the full item list stands in the log before the first
    // drop line.
    for (const auto& item : *items.RawData()) {
        Log(fmt::format("Item {}: {} price {} drops [{}]", item->id, item->name, item->price,
                        Tolvane::StringConvert::ToString(item->drops)));
    }
    for (const auto& item : *items.RawData()) {
        std::string line;
        for (const auto& drop : *drops.Get(item->id)) {
            // A drop whose item is not in the table is logged under the name "?", as in "Sword x2,
            // ? x1".
            const auto dropped = items.Get(drop->drop);
            line += fmt::format("{}{} x{}", line.empty() ? "" : ", ", dropped ? dropped->name : Core::String(u"?"),
                                drop->count);
        }
        Log(fmt::format("Drops of {}: {}", item->name, line.empty() ? "none" : line));
    }
    // DemoMain.cpp waits for this prefix and stops stepping when it appears, so it has to follow
    // the lines above.
    Log(fmt::format("Aot2Hot table: {} items, {} drops", items.Count(), drops.Count()));
}

}  // namespace

void Aot2HotEntry::Configure(const Engine::ComponentConfig& config) {
    _items = config.Get(u"table");
    _drops = config.Get(u"drops");
    _itemsBinary = config.Get(u"tableBinary");
}

void Aot2HotEntry::Awake() {
    Engine::Debug::Log(u"Aot2Hot scene running: Game.Aot2HotEntry woke up");
    // If one path is null, nothing is loaded and the message above is all that the scene logs.
    if (_items.IsNull() || _drops.IsNull() || _itemsBinary.IsNull()) return;
    // The order matters: the update step picks the assets by index, 0 for items, 1 for drops and 2
    // for the binary items.
    const std::vector<Core::String> paths{_items, _drops, _itemsBinary};
    std::vector<Core::Ref<Assets::AssetHandle>> handles;
    for (const Core::String& path : paths)
        handles.push_back(Assets::PackageManager::LoadAssetAsync(path));
    // Runs after Awake has returned, so it captures the handles and paths by value and does not
    // use `this`. It returns true while it still has to wait and false when it has finished.
    Engine::Application::Current().AddUpdateStep([handles, paths] {
        for (const auto& handle : handles) {
            if (!handle->IsDone()) return true;
        }
        std::vector<Core::Ref<Assets::TextAsset>> assets;
        bool complete = true;
        for (std::size_t i = 0; i < handles.size(); ++i) {
            assets.push_back(handles[i]->GetAsset<Assets::TextAsset>());
            // A null asset stays in the list to keep the indexes aligned, and the loop goes on so
            // that every missing table is reported.
            if (assets.back() != nullptr) continue;
            Engine::Debug::LogError(Core::String(u"Aot2Hot table missing: ") + paths[i]);
            complete = false;
        }
        if (complete) {
            // A table that fails to load is logged and not thrown on, so the handles below are
            // still released.
            try {
                const auto items = LoadTable<ItemTable>(assets[0]);
                LogTables(*items, *LoadTable<DropTable>(assets[1]));
                const auto binaryItems = LoadTable<ItemTable>(assets[2], Form::Binary);
                Log(fmt::format("Aot2Hot item table: {} records from CSV, {} from the binary file", items->Count(),
                                binaryItems->Count()));
            } catch (const Core::Exception& e) {
                Engine::Debug::LogError(Core::String(u"Aot2Hot tables failed to load: ") + e.ToString());
            }
        }
        // Only after the tables are built, since LoadTable reads the bytes of the assets.
        for (const auto& handle : handles)
            handle->Release();
        return false;
    });
}

}  // namespace Game

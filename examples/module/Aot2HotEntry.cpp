#include "examples/module/Aot2HotEntry.h"

#include <fmt/format.h>

#include <string>

#include "examples/module/GameTables.h"
#include "platform/assets/PackageManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/MemoryStream.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Game {
namespace {

void Log(const std::string& line) { Engine::Debug::Log(Core::String::FromUtf8(line)); }

// Loads a table from the bytes of a loaded asset.
template <typename TableType>
Core::Ref<TableType> LoadTable(const Core::Ref<Assets::TextAsset>& asset) {
    auto table = Core::New<TableType>();
    table->LoadCSV(Core::New<Core::MemoryStream>(asset->bytes()));
    return table;
}

// Logs each item, then the drops of each item found by the item's id, naming each dropped item found by
// its own id.
void LogTables(ItemTable& items, DropTable& drops) {
    for (const auto& item : *items.RawData()) {
        std::string list;
        for (std::int32_t drop : *item->drops)
            list += (list.empty() ? "" : ",") + std::to_string(drop);
        Log(fmt::format("Item {}: {} price {} drops [{}]", item->id, item->name, item->price, list));
    }
    for (const auto& item : *items.RawData()) {
        std::string line;
        for (const auto& drop : *drops.Get(item->id)) {
            const auto dropped = items.Get(drop->drop);
            line += fmt::format("{}{} x{}", line.empty() ? "" : ", ", dropped ? dropped->name : Core::String(u"?"),
                                drop->count);
        }
        Log(fmt::format("Drops of {}: {}", item->name, line.empty() ? "none" : line));
    }
    Log(fmt::format("Aot2Hot table: {} items, {} drops", items.Count(), drops.Count()));
}

}  // namespace

void Aot2HotEntry::Configure(const Engine::ComponentConfig& config) {
    _items = config.Get(u"table");
    _drops = config.Get(u"drops");
}

void Aot2HotEntry::Awake() {
    Engine::Debug::Log(u"Aot2Hot scene running: Game.Aot2HotEntry woke up");
    if (_items.IsNull() || _drops.IsNull()) return;
    Core::Ref<Assets::AssetHandle> itemHandle = Assets::PackageManager::LoadAssetAsync(_items);
    Core::Ref<Assets::AssetHandle> dropHandle = Assets::PackageManager::LoadAssetAsync(_drops);
    Engine::Application::Current().AddUpdateStep([itemHandle, dropHandle, items = _items, drops = _drops] {
        if (!itemHandle->IsDone() || !dropHandle->IsDone()) return true;
        const auto itemAsset = itemHandle->GetAsset<Assets::TextAsset>();
        const auto dropAsset = dropHandle->GetAsset<Assets::TextAsset>();
        if (itemAsset == nullptr || dropAsset == nullptr) {
            Engine::Debug::LogError(Core::String(u"Aot2Hot table missing: ") + (itemAsset ? drops : items));
        } else {
            try {
                LogTables(*LoadTable<ItemTable>(itemAsset), *LoadTable<DropTable>(dropAsset));
            } catch (const Core::Exception& e) {
                Engine::Debug::LogError(Core::String(u"Aot2Hot tables failed to load: ") + e.ToString());
            }
        }
        itemHandle->Release();
        dropHandle->Release();
        return false;
    });
}

}  // namespace Game

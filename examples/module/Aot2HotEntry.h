// The component that the hot-update scene names: it reports that the hot-update code runs and reads the
// game's tables.
#pragma once

#include "platform/base/String.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneDescription.h"

namespace Game {

// Logs its start, loads the item and drop tables of the package and logs what it finds by key, then
// loads the item table's binary form as well and logs how many records each form gave.
class Aot2HotEntry : public Engine::Behaviour {
public:
    void Configure(const Engine::ComponentConfig& config) override;

protected:
    void Awake() override;

private:
    Core::String _items;
    Core::String _drops;
    Core::String _itemsBinary;
};

}  // namespace Game

// The component that the hot-update scene names: it reports that the hot-update code runs and reads a table.
#pragma once

#include "platform/base/String.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneDescription.h"

namespace Game {

// Logs its start, loads the item table of the package and logs each item it finds.
class Aot2HotEntry : public Engine::Behaviour {
public:
    void Configure(const Engine::ComponentConfig& config) override;

protected:
    void Awake() override;

private:
    Core::String _table;
};

}  // namespace Game

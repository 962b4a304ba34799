// A component that keeps types the hot-update code needs in the ahead-of-time build.
#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Aot {

// Exists only for its declarations; nothing calls it. Registered with the engine as "Aot.AvoidStripped".
class AvoidStripped : public Engine::Behaviour {
public:
    AvoidStripped() = default;

    // Does nothing.
    void RefMethods() {}

private:
    enum class EnumType : std::int32_t { None = 0 };
    struct StructType {};
};

}  // namespace Aot

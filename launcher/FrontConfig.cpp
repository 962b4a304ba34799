#include "launcher/FrontConfig.h"

#include "platform/engine/SerializableAttribute.h"

namespace Aot {

void FrontConfig::Describe(Core::TypeBuilder<FrontConfig>& t) {
    t.Namespace("Aot")
        .Marker(Engine::SerializableAttribute())
        .Field("focusVersion", &FrontConfig::focusVersion)
        .Field("cdn", &FrontConfig::cdn)
        .Field("defaultHostServer", &FrontConfig::defaultHostServer)
        .Field("fallbackHostServer", &FrontConfig::fallbackHostServer);
}

}  // namespace Aot

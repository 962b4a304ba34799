#include "launcher/VorqFrontSetting.h"

namespace Aot {

void VorqFrontSetting::Describe(Core::TypeBuilder<VorqFrontSetting>& t) {
    t.Namespace("Aot").Base<Engine::ScriptableObject>().Field("front", &VorqFrontSetting::front);
}

}  // namespace Aot

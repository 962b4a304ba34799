#include "platform/engine/Behaviour.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Engine {

bool Behaviour::StartRoutine(const Core::String& methodName) {
    Application& application = Application::Current();
    auto it = _routines.find(methodName);
    if (it == _routines.end()) {
        Debug::LogError(Core::String(u"Behaviour: no routine named \"") + methodName + u"\" to start");
        return false;
    }
    // The run holds its component weakly: a routine does not keep a destroyed or dropped component alive.
    application.AddUpdateStep(
        [self = std::weak_ptr(std::static_pointer_cast<Behaviour>(shared_from_this())), run = it->second()] {
            const auto behaviour = self.lock();
            return behaviour && !behaviour->IsDestroyed() && run();
        });
    return true;
}

void Behaviour::RegisterRoutine(Core::String methodName, std::function<Routine()> make) {
    _routines.insert_or_assign(std::move(methodName), std::move(make));
}

}  // namespace Engine

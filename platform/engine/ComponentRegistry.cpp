/*
 * Keeps one process-wide map from type name to factory, behind a mutex that Register, Contains and
 * Create each take. Create only looks the factory up under the lock and runs it afterwards, so a
 * slow constructor does not hold up other callers.
 */
#include "platform/engine/ComponentRegistry.h"

#include <mutex>
#include <unordered_map>

#include "platform/base/Exceptions.h"

namespace Engine {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<Core::String, ComponentRegistry::Factory> factories;
};

// Built on first use, so registering from another file's static initialiser works whatever the
// initialisation order.
Table& Registry() {
    static Table table;
    return table;
}

}  // namespace

void ComponentRegistry::Register(Core::String typeName, Factory factory) {
    if (typeName.IsNull()) throw Core::ArgumentNullException(u"typeName");
    if (!factory) throw Core::ArgumentNullException(u"factory");
    Table& t = Registry();
    std::lock_guard lock(t.mutex);
    t.factories.insert_or_assign(std::move(typeName), std::move(factory));
}

bool ComponentRegistry::Contains(const Core::String& typeName) {
    Table& t = Registry();
    std::lock_guard lock(t.mutex);
    return t.factories.contains(typeName);
}

Core::Ref<Component> ComponentRegistry::Create(const Core::String& typeName) {
    Factory factory;
    {
        Table& t = Registry();
        std::lock_guard lock(t.mutex);
        auto it = t.factories.find(typeName);
        if (it == t.factories.end())
            throw Core::ArgumentException(Core::String(u"No component type is registered as \"") + typeName + u"\".");
        // Copied so that it can run unlocked: a factory that used the registry itself would
        // otherwise lock the same non-recursive mutex twice.
        factory = it->second;
    }
    return factory();
}

}  // namespace Engine

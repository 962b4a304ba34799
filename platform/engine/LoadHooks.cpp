#include "platform/engine/LoadHooks.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct HookList {
    std::mutex mutex;
    std::vector<std::pair<RuntimeInitializeLoadType, std::function<void()>>> hooks;
};

HookList& Hooks() {
    static HookList list;
    return list;
}

}  // namespace

void LoadHooks::Register(RuntimeInitializeLoadType when, std::function<void()> hook) {
    HookList& list = Hooks();
    std::lock_guard lock(list.mutex);
    list.hooks.emplace_back(when, std::move(hook));
}

void LoadHooks::Run(RuntimeInitializeLoadType when) {
    std::vector<std::function<void()>> due;
    {
        HookList& list = Hooks();
        std::lock_guard lock(list.mutex);
        for (const auto& [kind, hook] : list.hooks)
            if (kind == when) due.push_back(hook);
    }
    for (const auto& hook : due)
        hook();
}

void LoadHooks::Clear() {
    HookList& list = Hooks();
    std::lock_guard lock(list.mutex);
    list.hooks.clear();
}

}  // namespace Engine

/*
 * Holds one process-wide state, made of the settings, the packages by name and the default
 * package, behind static functions. CreatePackage needs Initialize first, builds a package from
 * the settings of that moment and registers it under its name. The load functions forward to the
 * default package, which SetDefaultPackage must have chosen, since creating a package does not
 * select it. Nothing here locks the state.
 */
#include "platform/assets/PackageManager.h"

#include <map>

#include "platform/base/Exceptions.h"

namespace Assets {
namespace {

struct ManagerState {
    ManagerSettings settings;
    bool initialized = false;
    std::map<Core::String, Core::Ref<Package>> packages;
    Core::Ref<Package> defaultPackage;
};

// The state is built on the first call, so code that runs during static initialisation can already
// use it.
ManagerState& State() {
    static ManagerState state;
    return state;
}

}  // namespace

void PackageManager::SetSettings(ManagerSettings settings) { State().settings = std::move(settings); }

const ManagerSettings& PackageManager::Settings() { return State().settings; }

void PackageManager::Initialize() { State().initialized = true; }

// The settings stay, so a later Initialize starts with the same ones. A package that a caller
// still holds a Ref to outlives this call.
void PackageManager::Destroy() {
    ManagerState& state = State();
    state.initialized = false;
    state.packages.clear();
    state.defaultPackage.reset();
}

Core::Ref<Package> PackageManager::CreatePackage(const Core::String& name) {
    ManagerState& state = State();
    if (!state.initialized) throw Core::InvalidOperationException(u"the package manager is not initialised");
    if (state.packages.contains(name))
        throw Core::InvalidOperationException(Core::String(u"the package exists: ") + name);
    auto package = Core::New<Package>(name, state.settings.cacheRoot, state.settings.builtinRoot,
                                      state.settings.downloadRateFloor);
    // Registered after the constructor has returned: a name that makes it throw leaves no entry
    // behind.
    state.packages.emplace(name, package);
    return package;
}

Core::Ref<Package> PackageManager::GetPackage(const Core::String& name) {
    auto it = State().packages.find(name);
    return it == State().packages.end() ? nullptr : it->second;
}

void PackageManager::SetDefaultPackage(const Core::Ref<Package>& package) {
    if (!package) throw Core::ArgumentNullException(u"package");
    // The package is not looked up in the map, so GetPackage need not know it.
    State().defaultPackage = package;
}

Package& PackageManager::Default() {
    if (!State().defaultPackage) throw Core::InvalidOperationException(u"no default package is set");
    return *State().defaultPackage;
}

Core::Ref<AssetHandle> PackageManager::LoadAssetAsync(const Core::String& address, std::uint32_t priority) {
    return Default().LoadAssetAsync(address, priority);
}

Core::Ref<AllAssetsHandle> PackageManager::LoadAllAssetsAsync(const Core::String& address, std::uint32_t priority) {
    return Default().LoadAllAssetsAsync(address, priority);
}

Core::Ref<SceneHandle> PackageManager::LoadSceneAsync(const Core::String& address, Engine::LoadSceneMode mode,
                                                      bool activateOnLoad, std::uint32_t priority) {
    return Default().LoadSceneAsync(address, mode, activateOnLoad, priority);
}

}  // namespace Assets

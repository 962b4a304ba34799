#include <gtest/gtest.h>

#include <coroutine>
#include <string>
#include <vector>

#include "launcher/AOTGenericReferences.h"
#include "launcher/AvoidStripped.h"
#include "launcher/LauncherRegistration.h"
#include "launcher/SavedAvoidStripped.h"
#include "platform/assets/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LoadHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneDescription.h"
#include "platform/engine/SceneManager.h"

namespace {

TEST(KeepersTest, TheThreeKeeperComponentsAreCreatedByNameInAScene) {
    Engine::LoadHooks::Clear();
    Aot::RegisterLauncher();
    Engine::Application app;
    auto scene = app.Scenes().LoadScene(Engine::SceneDescription::Parse(R"({"name": "Keep", "objects": [
        {"name": "keepers", "components": [
            {"type": "Aot.AvoidStripped"},
            {"type": "Aot.SavedAvoidStripped[Core.Object]"},
            {"type": "AOTGenericReferences"}]}]})"),
                                        Engine::LoadSceneMode::Single);
    Engine::LoadHooks::Clear();
    auto keepers = scene->Find(u"keepers");
    ASSERT_TRUE(keepers);
    EXPECT_TRUE(keepers->GetComponent<Aot::AvoidStripped>());
    EXPECT_TRUE(keepers->GetComponent<Aot::SavedAvoidStripped<Core::RefObject>>());
    EXPECT_TRUE(keepers->GetComponent<AOTGenericReferences>());
}

// The method has no caller; it must still run through on a scene with a default package. No package can be
// named "", so the loads of that package are the only ones that do not run.
TEST(KeepersTest, RefMethodsRunsOnASceneWithADefaultPackage) {
    Engine::LoadHooks::Clear();
    Aot::RegisterLauncher();
    Engine::Application app;
    auto scene = app.Scenes().LoadScene(Engine::SceneDescription::Parse(R"({"name": "Keep", "objects": [
        {"name": "keepers", "components": [{"type": "Aot.SavedAvoidStripped[Core.Object]"}]}]})"),
                                        Engine::LoadSceneMode::Single);
    Engine::LoadHooks::Clear();
    Assets::PackageManager::Destroy();
    Assets::PackageManager::Initialize();
    Assets::PackageManager::SetDefaultPackage(Assets::PackageManager::CreatePackage(u"P"));
    auto keeper = scene->Find(u"keepers")->GetComponent<Aot::SavedAvoidStripped<Core::RefObject>>();
    ASSERT_TRUE(keeper);

    Tasks::NextFrame awaiter;
    std::coroutine_handle<> machine = std::noop_coroutine();
    Engine::LogCapture log;
    keeper->RefMethods(awaiter, machine);
    EXPECT_FALSE(machine);
    // The component has no routine of that name: the engine says so and starts nothing.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{R"(Behaviour: no routine named "RefMethods" to start)"});
    ASSERT_EQ(scene->RootObjects().size(), 2u);
    const auto camera = scene->RootObjects().back()->GetComponent<Engine::Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(app.Scenes().FindObjectOfType<Engine::Camera>(), camera);
    // Nothing runs on at the next update step: no routine started, and the loads found nothing at "".
    app.Step(0.02);
    EXPECT_EQ(log.Messages().size(), 1u);
    Assets::PackageManager::Destroy();
}

TEST(KeepersTest, TheAssemblyListNamesTheNineModulesInOrder) {
    const auto& list = *AOTGenericReferences::PatchedAOTAssemblyList;
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        names.push_back(list[i].ToUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"Platform.Tween.dll", "ZunTolvane.dll", "Core.Sequences.dll",
                                               "Core.System.dll", "Platform.Tasks.dll", "Engine.CoreModule.dll",
                                               "Engine.JsonModule.dll", "EnginePackages.Assets.dll", "corebase.dll"}));
}

}  // namespace

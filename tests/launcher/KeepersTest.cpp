#include <gtest/gtest.h>

#include "launcher/AOTGenericReferences.h"
#include "launcher/AvoidStripped.h"
#include "launcher/LauncherRegistration.h"
#include "launcher/SavedAvoidStripped.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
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

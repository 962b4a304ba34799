// Objects created in the active scene and the search of the loaded scenes for a component type.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneManager.h"

namespace {

using namespace Engine;

// Gives a scene with one object named a and no components. The name goes into the JSON unescaped,
// so it must not contain quotes or backslashes.
SceneDescription Named(const char* name) {
    return SceneDescription::Parse(std::string(R"({"name": ")") + name + R"(", "objects": [{"name": "a"}]})");
}

TEST(SceneSearchTest, NewObjectsGoToTheActiveSceneAndTheSearchFindsTheOldestSceneFirst) {
    Application app;
    SceneManager& scenes = app.Scenes();
    // No scene is loaded yet, so there is no active one to take the object.
    EXPECT_THROW(scenes.CreateObject(u"early"), Core::InvalidOperationException);
    auto first = scenes.LoadScene(Named("First"), LoadSceneMode::Single);
    // An additive load keeps the first scene and makes the new one active, which is why late ends
    // up in it.
    auto second = scenes.LoadScene(Named("Second"), LoadSceneMode::Additive);
    EXPECT_FALSE(scenes.FindObjectOfType<Camera>());

    auto late = scenes.CreateObject(u"late");
    EXPECT_EQ(late->scene(), second);
    EXPECT_EQ(second->RootObjects().back(), late);
    auto lateCamera = late->AddComponent<Camera>();
    EXPECT_EQ(scenes.FindObjectOfType<Camera>(), lateCamera);

    // This camera is newer but sits in the older scene, so the search goes by the order of the
    // scenes and not of the components.
    auto earlyCamera = first->Find(u"a")->AddComponent<Camera>();
    EXPECT_EQ(scenes.FindObjectOfType<Camera>(), earlyCamera);
    // The search must skip the destroyed object at once, without a frame in between.
    scenes.Destroy(first->Find(u"a"));
    EXPECT_EQ(scenes.FindObjectOfType<Camera>(), lateCamera);
    scenes.UnloadAll();
    EXPECT_FALSE(scenes.FindObjectOfType<Camera>());
}

}  // namespace

/*
 * Loads JSON files as typed asset objects through Resources. The fixture writes files into a
 * temporary folder and starts an application whose resources folder is the res subfolder; Load
 * then takes a file name without its extension. Loaded and added objects belong to the running
 * application, so each test keeps it in a local while loading.
 */
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Exceptions.h"
#include "platform/base/TypeBuilder.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScriptableObject.h"
#include "tests/support/TestServer.h"

namespace ResourcesTest {

// A data asset with one text field, like the application's settings assets.
class Setting : public Engine::ScriptableObject {
    TOLVANE_CLASS(Setting)
public:
    Core::String value;
};

void Setting::Describe(Core::TypeBuilder<Setting>& t) {
    t.Namespace("ResourcesTest").Base<Engine::ScriptableObject>().Field("value", &Setting::value);
}

// Another asset type, for loads that ask for the wrong one.
class Other : public Engine::ScriptableObject {
    TOLVANE_CLASS(Other)
};

// Has no fields, because the tests use it just as a type that does not match the stored asset.
void Other::Describe(Core::TypeBuilder<Other>& t) { t.Namespace("ResourcesTest").Base<Engine::ScriptableObject>(); }

}  // namespace ResourcesTest

namespace {

using Engine::Resources;
using ResourcesTest::Other;
using ResourcesTest::Setting;

class ResourcesFolderTest : public ::testing::Test {
protected:
    // Paths are relative to the temporary folder and not to res, so a test can also place a file
    // outside the resources. The stream creates no folders, so res must exist first.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(folder.Path() / relative, std::ios::binary) << text;
    }
    // Returning the temporary constructs the application directly in the caller's variable, so no
    // copy or move takes place.
    Engine::Application Start() {
        Engine::ApplicationSettings settings;
        settings.resourcesFolder = folder.Path() / "res";
        return Engine::Application(settings);
    }

    TestSupport::TempDir folder;
};

TEST_F(ResourcesFolderTest, AFileIsMappedOnFirstLoadAndTheSameObjectServesLaterLoads) {
    std::filesystem::create_directory(folder.Path() / "res");
    Write("res/Front.json", R"({"value": "https://front.example", "unknown": 1})");
    auto app = Start();
    auto first = Resources::Load<Setting>(u"Front");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value, u"https://front.example");
    EXPECT_EQ(Resources::Load<Setting>(u"Front"), first);
    // A load without a type finds the same object. Asking for Other gives null, since the object
    // under this name is a Setting.
    EXPECT_EQ(Resources::Load(u"Front"), first);
    EXPECT_FALSE(Resources::Load<Other>(u"Front"));
}

TEST_F(ResourcesFolderTest, AnAddedResourceComesBeforeTheFolderAndEachApplicationHasItsOwn) {
    std::filesystem::create_directory(folder.Path() / "res");
    Write("res/Front.json", R"({"value": "from the folder"})");
    {
        // Ends with the block, which makes room for the second application and takes the added
        // object with it. The later load therefore gets the text of the file.
        auto app = Start();
        auto added = Core::New<Setting>();
        added->value = u"added";
        Resources::Add(u"Front", added);
        EXPECT_EQ(Resources::Load<Setting>(u"Front"), added);
    }
    auto app = Start();
    EXPECT_EQ(Resources::Load<Setting>(u"Front")->value, u"from the folder");
}

TEST_F(ResourcesFolderTest, NamesThatAreNotPlainFileNamesFindNothing) {
    std::filesystem::create_directories(folder.Path() / "res" / "sub");
    // Both files exist where ../Outside and sub/Inner would lead, so a null result means that the
    // name was refused and not that the file was absent. Missing is a plain name without a file
    // and gives null as well.
    Write("Outside.json", R"({"value": "outside"})");
    Write("res/sub/Inner.json", R"({"value": "inner"})");
    auto app = Start();
    for (const char16_t* name : {u"../Outside", u"sub/Inner", u"sub\\Inner", u"", u".", u"..", u"Missing", u"C:x"})
        EXPECT_FALSE(Resources::Load<Setting>(name)) << Core::String(name).ToUtf8();
    // A null name is an error, unlike the empty one in the list above.
    EXPECT_THROW(Resources::Load<Setting>(Core::String()), Core::ArgumentNullException);
}

TEST_F(ResourcesFolderTest, AFileThatIsNotAJsonObjectIsAnArgumentError) {
    std::filesystem::create_directory(folder.Path() / "res");
    // One file breaks off in the middle and the other is valid JSON with a list at the top. Both
    // throw, whereas an absent file gives null.
    Write("res/Broken.json", R"({"value": )");
    Write("res/List.json", "[]");
    auto app = Start();
    EXPECT_THROW(Resources::Load<Setting>(u"Broken"), Core::ArgumentException);
    EXPECT_THROW(Resources::Load<Setting>(u"List"), Core::ArgumentException);
}

}  // namespace

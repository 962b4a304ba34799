/*
 * Exercises the process-wide registry that ties type descriptors to named assemblies. Assemblies
 * are defined, found by name and listed in load order, and types join them through a namespace
 * claim, an explicit addition or a module loaded at run time. Definitions outlive the test that
 * makes them, so each test uses assembly names of its own.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TypeFixtures.h"
#include "platform/base/Assembly.h"
#include "platform/base/Dictionary.h"
#include "platform/base/List.h"
#include "platform/base/Type.h"

namespace Claimed {
struct Gem {
    TOLVANE_TYPE(Gem)
};
// The registered namespace differs from the C++ one, so a claim on "Claimed" has to reach nested
// namespaces to catch this type.
void Gem::Describe(Core::TypeBuilder<Gem>& t) { t.Namespace("Claimed.Deep"); }
struct Moved {
    TOLVANE_TYPE(Moved)
};
void Moved::Describe(Core::TypeBuilder<Moved>& t) { t.Namespace("Claimed"); }
}  // namespace Claimed

namespace {

using Core::Assembly;
using Core::TypeOf;

// Compares addresses, which is enough because a type is represented by one descriptor.
bool Lists(const std::vector<const Core::Type*>& types, const Core::Type* type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(AssemblyTest, FullDisplayName) {
    struct Case {
        Core::AssemblyName name;
        const char* expected;
    };
    const Case cases[] = {
        {{Core::String(u"Plain"), {}, {}, {}}, "Plain, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"},
        {{Core::String(u"Signed"), {2, 3, 4, 5}, Core::String(u"zh-CN"), Core::String(u"b77a5c561934e089")},
         "Signed, Version=2.3.4.5, Culture=zh-CN, PublicKeyToken=b77a5c561934e089"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Assembly::Define(c.name).FullName().ToUtf8(), c.expected);
    }
}

TEST(AssemblyTest, LoadOrderAndLookup) {
    Assembly& first = Assembly::Define(u"OrderFirst");
    Assembly& second = Assembly::Define(u"OrderSecond");
    // Defining a known name again yields the existing assembly, not a second one.
    EXPECT_EQ(&Assembly::Define(u"OrderFirst"), &first);
    const auto loaded = Assembly::GetLoadedAssemblies();
    const auto at = [&](const Assembly* a) { return std::find(loaded.begin(), loaded.end(), a) - loaded.begin(); };
    EXPECT_LT(at(&first), at(&second));
    EXPECT_LT(at(Assembly::Find(u"corebase")), at(&first));
    EXPECT_EQ(Assembly::Find(u"OrderSecond"), &second);
    EXPECT_EQ(Assembly::Find(u"NoSuchAssembly"), nullptr);
    EXPECT_THROW(Assembly::Define(u""), Core::ArgumentException);
}

TEST(AssemblyTest, TypesBelongByNamespaceOrByExplicitAddition) {
    // Both types are looked up before any assembly claims them, so Gem first falls to "Main" and
    // its owner changes once the claim below exists.
    const Core::Type* gem = TypeOf<Claimed::Gem>();
    const Core::Type* moved = TypeOf<Claimed::Moved>();
    EXPECT_EQ(gem->GetAssembly()->Name(), u"Main");
    Assembly& claimed = Assembly::Define(u"ClaimedGame", {u"Claimed"});
    // Moved also lies in the claimed namespace, but an explicit addition outranks a namespace
    // claim.
    Assembly& other = Assembly::Define(u"OtherGame").Add<Claimed::Moved>();
    EXPECT_EQ(gem->GetAssembly(), &claimed);
    EXPECT_EQ(moved->GetAssembly(), &other);
    EXPECT_TRUE(Lists(claimed.GetTypes(), gem));
    EXPECT_FALSE(Lists(claimed.GetTypes(), moved));

    const Assembly* core = Assembly::Find(u"corebase");
    const auto coreTypes = core->GetTypes();
    EXPECT_EQ(TypeOf<std::int32_t>()->GetAssembly(), core);
    // A constructed generic belongs to the assembly of its definition, even when its argument
    // comes from elsewhere.
    EXPECT_EQ(TypeOf<Core::List<Core::Ref<Fixture::ItemRecord>>>()->GetAssembly(), core);
    EXPECT_TRUE(Lists(coreTypes, TypeOf<Core::String>()));
    // Listings hold the open definition, here with one type parameter, and leave out constructed
    // forms such as a list of int32.
    EXPECT_TRUE(Lists(coreTypes, Core::Type::GetType(u"Core.List`1")));
    EXPECT_FALSE(Lists(coreTypes, TypeOf<Core::List<std::int32_t>>()));
    EXPECT_FALSE(Lists(coreTypes, TypeOf<Fixture::ItemRecord>()));
}

TEST(AssemblyTest, TypeLoadFailureCarriesTheListWithGaps) {
    Assembly& broken = Assembly::Define(u"BrokenGame", {u"BrokenGame"}).Add<Fixture::Point>();
    // Recording a failure does not throw; it surfaces when the types are listed.
    broken.AddLoadFailure(Core::String(u"BrokenGame.Missing"), Core::String(u"symbol not found"));
    try {
        broken.GetTypes();
        FAIL() << "no type-load failure";
    } catch (const Core::ReflectionTypeLoadException& e) {
        // The exception still delivers the types that did load, with a null in place of each
        // failed one.
        EXPECT_EQ(e.Types(), (std::vector<const Core::Type*>{TypeOf<Fixture::Point>(), nullptr}));
        ASSERT_EQ(e.LoaderMessages().size(), 1u);
        EXPECT_EQ(e.LoaderMessages()[0], u"BrokenGame.Missing: symbol not found");
    }
}

using ModuleMain = const Assembly* (*)();

TEST(AssemblyTest, ModuleLoadedAtRunTimeRegistersItsAssemblyAndTypes) {
    // The module stays loaded: its descriptors live in the process-wide registry.
    void* module = dlopen(CORE_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    // RTLD_LOCAL keeps the module's symbols out of the global scope, so the entry point is looked
    // up through the handle.
    auto main = reinterpret_cast<ModuleMain>(dlsym(module, "RegistryModuleMain"));
    ASSERT_NE(main, nullptr) << dlerror();
    const Assembly* assembly = main();

    EXPECT_EQ(Assembly::GetLoadedAssemblies().back(), assembly);
    EXPECT_EQ(assembly->FullName().ToUtf8(), "ModuleGame, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
    const Core::Type* hero = Core::Type::GetType(u"ModuleGame.Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetAssembly(), assembly);
    EXPECT_EQ(assembly->GetTypes(), (std::vector<const Core::Type*>{hero}));
    // The module and this executable must agree on one descriptor for the same constructed type,
    // since the comparison is by address.
    EXPECT_EQ(hero->GetField(u"skills")->FieldType(), TypeOf<Core::List<std::int32_t>>());

    const Core::Object instance = hero->CreateInstance();
    EXPECT_EQ(instance.GetType(), hero);
    hero->GetField(u"level")->SetValue(instance, 12);
    EXPECT_EQ(hero->GetField(u"level")->GetValue(instance), Core::Object(12));
}

}  // namespace

#include "platform/hotupdate/AssemblyLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/hotupdate/BadImageFormatException.h"

namespace {

std::vector<std::uint8_t> ModuleBytes(const std::string& name) {
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Maps() {
    std::ifstream in("/proc/self/maps");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AssemblyLoader, LoadsAModuleFromMemoryAndItsTypesJoinTheRegistry) {
    std::vector<std::uint8_t> image = ModuleBytes("good_module.so");
    ASSERT_FALSE(image.empty());
    EXPECT_FALSE(Engine::ComponentRegistry::Contains(u"ModuleTest.Marker"));
    const Core::Assembly& assembly = HotUpdate::LoadAssembly(image);
    EXPECT_EQ(assembly.FullName().ToUtf8(), "ModuleTest, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(Core::Assembly::Find(u"ModuleTest"), &assembly);
    EXPECT_TRUE(Engine::ComponentRegistry::Contains(u"ModuleTest.Marker"));
    EXPECT_NE(Engine::ComponentRegistry::Create(u"ModuleTest.Marker"), nullptr);
    // Mapped from the anonymous in-memory file, never from a file on disk.
    std::string maps = Maps();
    EXPECT_NE(maps.find("/memfd:hotupdate-module"), std::string::npos);
    EXPECT_EQ(maps.find("good_module.so"), std::string::npos);
}

TEST(AssemblyLoader, RejectsBytesThatAreNoModule) {
    std::vector<std::uint8_t> scrambled = ModuleBytes("good_module.so");
    for (std::size_t i = 0; i < scrambled.size(); ++i)
        scrambled[i] ^= static_cast<std::uint8_t>(i | scrambled.size());
    const std::vector<std::vector<std::uint8_t>> images = {
        {}, {'n', 'o', 't', ' ', 'e', 'l', 'f'}, scrambled, ModuleBytes("no_entry_module.so")};
    for (const auto& image : images) {
        EXPECT_THROW(HotUpdate::LoadAssembly(image), HotUpdate::BadImageFormatException) << image.size();
    }
}

}  // namespace

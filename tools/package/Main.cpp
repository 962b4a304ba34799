// tolvane_package: builds the remote package from a content folder and prints the module's digest.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <string>

#include "platform/base/Exceptions.h"
#include "platform/files/WholeFile.h"
#include "tools/PackageBuilder.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds the remote form of an asset package"};
    Tools::PackageBuildRequest request;
    std::string module;
    std::string digestFile;
    app.add_option("--content", request.contentFolder, "folder whose files become assets")->required();
    app.add_option("--out", request.outputFolder, "folder that receives the package")->required();
    app.add_option("--version", request.version, "package version text")->required();
    app.add_option("--package", request.packageName, "package name")->capture_default_str();
    app.add_option("--module", module, "hot-update module image, stored scrambled");
    app.add_option("--module-address", request.moduleAddress, "address of the module image")->capture_default_str();
    app.add_option("--digest-file", digestFile, "file that receives the module image's SHA-256");
    CLI11_PARSE(app, argc, argv);
    if (!module.empty()) request.moduleFile = module;
    try {
        Tools::PackageBuildResult result = Tools::BuildPackage(request);
        for (const auto& file : result.manifest.files) {
            fmt::print("{} {} bytes, {} assets\n", file.name, file.size, file.assets.size());
        }
        if (!result.moduleDigest.empty()) {
            fmt::print("module sha256 {}\n", result.moduleDigest);
            if (!digestFile.empty()) Files::WriteFileAtomically(digestFile, result.moduleDigest);
        }
    } catch (const Core::Exception& e) {
        fmt::print(stderr, "tolvane_package: {}\n", e.Message());
        return 1;
    }
    return 0;
}

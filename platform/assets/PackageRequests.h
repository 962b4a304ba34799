// The package operations that talk to the remote hosts: initialisation, version request, manifest update.
#pragma once

#include "platform/assets/PackageOperation.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Assets {

struct PackageState;
class Package;

// Initialisation of a package in host mode.
class InitializeOperation : public PackageOperation {
    friend class Package;
};

// A request of the package's current version from the remote hosts.
class VersionOperation : public PackageOperation {
public:
    // The version text once succeeded, null otherwise.
    const Core::String& PackageVersion() const noexcept { return _version; }

private:
    friend class Package;
    Core::String _version;
};

// An update of the package's manifest to a version.
class ManifestOperation : public PackageOperation {
    friend class Package;
};

}  // namespace Assets

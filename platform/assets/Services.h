// The services that an application hands the package manager: remote URLs, built-in files, bundle decryption.
#pragma once

#include "platform/assets/AssetBundle.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/String.h"
#include "platform/engine/AsyncOperation.h"

namespace Assets {

// Where the remote hosts serve a package file.
class IRemoteServices {
public:
    virtual ~IRemoteServices() = default;
    // The URL of `fileName` on the main host.
    virtual Core::String GetMainUrl(const Core::String& fileName) = 0;
    // The URL of `fileName` on the fallback host, tried when the main host fails.
    virtual Core::String GetFallbackUrl(const Core::String& fileName) = 0;
};

// Whether a package file ships inside the application, so that it is never downloaded.
class IBuildinQueryServices {
public:
    virtual ~IBuildinQueryServices() = default;
    // True when `fileName` of package `packageName` is one of the application's built-in files.
    virtual bool IsBuiltIn(const Core::String& packageName, const Core::String& fileName) = 0;
};

// What a decryption service is told about the bundle file to open.
struct DecryptFileInfo {
    // The bundle's file name in the manifest.
    Core::String bundleName;
    // The path of the stored file.
    Core::String fileLoadPath;
};

// Opens bundle files that are stored scrambled.
class IDecryptionServices {
public:
    virtual ~IDecryptionServices() = default;
    // Opens the bundle now; `managedStream` receives the stream that the bundle reads from.
    virtual Core::Ref<AssetBundle> LoadBundle(const DecryptFileInfo& info, Core::Ref<Core::Stream>& managedStream) = 0;
    // Opens the bundle in the background; `managedStream` receives the stream that the bundle reads from.
    virtual Core::Ref<BundleLoadRequest> LoadBundleAsync(const DecryptFileInfo& info,
                                                         Core::Ref<Core::Stream>& managedStream) = 0;
};

// The services of the host mode (remote server with a local cache); the remote service is required.
struct HostModeParameters {
    Core::Ref<IRemoteServices> remoteServices;
    Core::Ref<IBuildinQueryServices> buildinQueryServices;
    Core::Ref<IDecryptionServices> decryptionServices;
};

}  // namespace Assets

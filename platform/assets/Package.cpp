/*
 * Takes a package from initialisation, through a version and its manifest, to downloads and loads
 * by address. The calls share one PackageState: InitializeAsync puts the services there, it or
 * UpdateManifestAsync sets the manifest, and the downloader and the loads look files up in that
 * manifest. Version and manifest requests run in the background and finish their operation in a
 * callback. Asset reads are posted to the application, or run at once for LoadAssetSync, and a
 * scene load is polled by an update step.
 */
#include "platform/assets/Package.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <system_error>

#include "platform/assets/Background.h"
#include "platform/assets/HostRequest.h"
#include "platform/assets/PackageState.h"
#include "platform/assets/RemoteLayout.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/VersionText.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"
#include "platform/engine/Application.h"
#include "platform/engine/HttpOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneDescription.h"

namespace Assets {
namespace {

Core::String Utf16(std::string_view text) { return Core::String::FromUtf8(text); }

// The message of an error that ended background work.
Core::String Reason(std::exception_ptr error) {
    // Rethrowing is the way to get at the type behind an exception_ptr. Core exceptions already
    // hold a Core::String; the text of standard ones is converted from UTF-8.
    try {
        std::rethrow_exception(error);
    } catch (const Core::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return Utf16(e.what());
    }
}

// Cuts the tail first, so a text of blanks alone is empty before the front is scanned. For "\n
// 1.0.2 \n" the tail loop leaves "\n 1.0.2", `start` stops at 2 and the result is "1.0.2".
std::string Trimmed(std::string text) {
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

// The transport's policy for a version or manifest request: the application's, bounded by `timeoutSeconds`.
Engine::HttpOptions TextRequestOptions(int timeoutSeconds) {
    Engine::HttpOptions options = Engine::DefaultHttpOptions();
    options.timeoutSeconds = timeoutSeconds;
    return options;
}

// The reason of a request that both hosts failed.
std::string BothHostsFailed(const HostAnswer& answer) {
    // The separator goes in only once there is text, so one failure stands alone and two read
    // "first; second", main host first.
    std::string text;
    for (const std::string& failure : answer.failures)
        text += (text.empty() ? "" : "; ") + failure;
    return text;
}

// Why `body` is not a version text, or nothing when it is one.
std::optional<std::string> NotAVersionText(std::string_view body) {
    // Only a trimmed copy is judged, so a version file ending in a newline passes. The body itself
    // stays as it came, which is why FetchVersionAsync trims it again.
    if (IsSafeVersionText(Trimmed(std::string(body)))) return std::nullopt;
    return "the answer is not a package version text";
}

// The manifest in `text` when it is the one of `package` at `version`; raises Core::FormatException otherwise.
PackageManifest ManifestOf(std::string_view text, const std::string& package, const std::string& version) {
    PackageManifest manifest = ParseManifest(text);
    // A text can parse well and still belong to something else: asking for "main" 1.2 and getting
    // the manifest of 1.1 must fail here, or it would be cached under the wrong version.
    if (manifest.package != package || manifest.version != version) {
        throw Core::FormatException(fmt::format("the manifest is of {} {}, not of {} {}", manifest.package,
                                                manifest.version, package, version));
    }
    return manifest;
}

// Needs the remote service that InitializeAsync stores, so callers first make sure that the
// package is initialised or has a manifest, which it can only get after that.
RemoteUrls UrlsOf(const PackageState& state, std::string_view fileName) {
    Core::String name = Utf16(fileName);
    return {state.services.remoteServices->GetMainUrl(name).ToUtf8(),
            state.services.remoteServices->GetFallbackUrl(name).ToUtf8()};
}

// Reads `size` bytes at `offset` of the file at `path`, which must have the manifest's length `fileSize`;
// raises Core::IOException when it cannot. The length is checked before anything is allocated, so a size
// that the manifest claims is never trusted on its own, and a file of another version is not read.
std::vector<std::uint8_t> ReadRange(const std::filesystem::path& path, std::uint64_t fileSize, std::uint64_t offset,
                                    std::uint64_t size) {
    std::error_code ec;
    const std::uintmax_t onDisk = std::filesystem::file_size(path, ec);
    // The error code is tested as well as the length, because a failed file_size returns the
    // largest value of its type and not a real length.
    if (ec || onDisk != fileSize) {
        throw Core::IOException(fmt::format("cannot read {}: it is not the file of the manifest", path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A range that runs past the end fails instead of coming back padded with zeros: reading 20
    // bytes at offset 90 of a 100-byte file gets 10 and sets the stream's fail state.
    if (!in || static_cast<std::uint64_t>(in.gcount()) != size) {
        throw Core::IOException(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

// The bytes of the asset at `location`, through the decryption service when one is installed.
std::vector<std::uint8_t> ReadAsset(const PackageState& state, const AssetLocation& location) {
    std::filesystem::path path = state.LoadPath(*location.file);
    // Without a decryption service only the asset's own range is read from the file. With one the
    // service opens the bundle, and the same offset and size are applied to the bytes it gives.
    if (!state.services.decryptionServices) {
        return ReadRange(path, location.file->size, location.asset->offset, location.asset->size);
    }
    // Declared before `bundle`, so it is destroyed after it and is still there while the bundle's
    // bytes are copied out.
    Core::Ref<Core::Stream> stream;
    DecryptFileInfo info{Utf16(location.file->name), Utf16(path.string())};
    Core::Ref<AssetBundle> bundle = state.services.decryptionServices->LoadBundle(info, stream);
    if (!bundle || bundle->bytes().size() < location.asset->offset + location.asset->size) {
        throw Core::IOException(fmt::format("cannot open bundle {}", location.file->name));
    }
    auto begin = bundle->bytes().begin() + static_cast<std::ptrdiff_t>(location.asset->offset);
    return {begin, begin + static_cast<std::ptrdiff_t>(location.asset->size)};
}

}  // namespace

Package::Package(Core::String name, std::filesystem::path cacheRoot, std::filesystem::path builtinRoot,
                 RateFloor downloadRateFloor)
    : _state(std::make_shared<PackageState>()) {
    _state->downloadRateFloor = downloadRateFloor;
    _state->name = std::move(name);
    // Read from the state, because `name` has just been moved from. The cache below is built last
    // since it needs this UTF-8 form for its folder and file names.
    _state->nameUtf8 = _state->name.ToUtf8();
    _state->builtinRoot = std::move(builtinRoot);
    _state->cache.emplace(std::move(cacheRoot), _state->nameUtf8);
}

// Work still running survives the package: the callbacks capture the shared state or copies of its
// values, never `this`.
Package::~Package() = default;

const Core::String& Package::PackageName() const noexcept { return _state->name; }

Core::Ref<InitializeOperation> Package::InitializeAsync(HostModeParameters parameters) {
    // Both checks come before any change, so a call without a remote service leaves the package as
    // it was and can be repeated with one.
    if (!parameters.remoteServices) throw Core::ArgumentNullException(u"remoteServices");
    if (_state->initialized) throw Core::InvalidOperationException(u"the package is already initialised");
    // Set before the posted step runs, so a second call raises at once even while the first
    // operation is unfinished.
    _state->initialized = true;
    _state->services = std::move(parameters);
    auto op = Core::New<InitializeOperation>();
    op->Begin();
    Engine::Application::Post([op, state = _state] {
        try {
            state->cache->CreateFolder();
        } catch (const Core::IOException& e) {
            Engine::Debug::LogError(Core::String(u"Assets: cannot initialise package ") + state->name + u": " +
                                    e.Message());
            op->Fail(e.Message());
            return;
        }
        // The version is read first because it names the manifest to look for. No saved version,
        // no cached text or a text that does not parse all leave the package without a manifest,
        // and the operation still succeeds: a first start looks just like this, and
        // UpdateManifestAsync then supplies the manifest.
        std::optional<std::string> version = state->cache->ActiveVersion();
        std::optional<std::string> text = version ? state->cache->ManifestText(*version) : std::nullopt;
        if (text) {
            try {
                state->manifest = std::make_shared<const PackageManifest>(ParseManifest(*text));
            } catch (const Core::FormatException&) {
                state->manifest.reset();
            }
        }
        op->Succeed();
    });
    return op;
}

Core::Ref<VersionOperation> Package::FetchVersionAsync(bool appendTimeTicks, int timeoutSeconds) {
    auto op = Core::New<VersionOperation>();
    op->Begin();
    // Reported through the operation and not raised, so the caller handles it like a failed
    // request. InitializeAsync and CreateTagDownloader raise for misuse instead.
    if (!_state->initialized) {
        op->Fail(u"the package is not initialised");
        return op;
    }
    RemoteUrls urls = UrlsOf(*_state, VersionFileName(_state->nameUtf8));
    if (appendTimeTicks) {
        // The clock is read once, so both hosts get the same stamp, in milliseconds since the
        // epoch, such as "?t=1700000000000".
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        urls.main += fmt::format("?t={}", ms);
        urls.fallback += fmt::format("?t={}", ms);
    }
    RunInBackground(
        [urls, options = TextRequestOptions(timeoutSeconds)] { return FetchFromHosts(urls, options, NotAVersionText); },
        [op](HostAnswer result) {
            if (!result.ok) return op->Fail(Utf16(BothHostsFailed(result)));
            op->_version = Utf16(Trimmed(std::move(result.body)));
            op->Succeed();
        },
        [op](std::exception_ptr error) { op->Fail(Reason(error)); });
    return op;
}

Core::Ref<ManifestOperation> Package::UpdateManifestAsync(const Core::String& version, bool saveVersion,
                                                          int timeoutSeconds) {
    auto op = Core::New<ManifestOperation>();
    op->Begin();
    std::string wanted = version.ToUtf8();
    if (!_state->initialized) {
        op->Fail(u"the package is not initialised");
        return op;
    }
    // The text becomes part of a URL and of a cache file name, so it is checked before either is
    // built.
    if (!IsSafeVersionText(wanted)) {
        op->Fail(Utf16(fmt::format("bad package version text \"{}\"", wanted)));
        return op;
    }
    auto state = _state;
    // Runs for a cached and for a fetched manifest alike. The manifest text is saved before the
    // active version, so a failed save never leaves a newly saved version pointing at a manifest
    // that was not stored. The manifest in memory changes last: when a save raises, the package
    // goes on with the one it had.
    auto install = [op, state, wanted, saveVersion](std::pair<PackageManifest, std::string> loaded) {
        try {
            state->cache->SaveManifestText(wanted, loaded.second);
            if (saveVersion) state->cache->SaveActiveVersion(wanted);
            state->manifest = std::make_shared<const PackageManifest>(std::move(loaded.first));
            op->Succeed();
        } catch (const Core::Exception& e) {
            op->Fail(e.Message());
        }
    };
    RemoteUrls urls = UrlsOf(*state, ManifestFileName(state->nameUtf8, wanted));
    // The cache is read before the task starts, so the background thread works on copies and
    // leaves the shared state alone.
    std::optional<std::string> cached = state->cache->ManifestText(wanted);
    RunInBackground(
        [urls, cached, package = state->nameUtf8, wanted, options = TextRequestOptions(timeoutSeconds)] {
            // A cached text must pass the same package and version check as a fetched one. If it
            // does, no host is asked.
            if (cached) {
                try {
                    return std::pair{ManifestOf(*cached, package, wanted), *cached};
                } catch (const Core::FormatException&) {
                    // A damaged cached copy is fetched again.
                }
            }
            // The check keeps what it parsed: the body it takes is the answer, so it is not parsed again.
            std::optional<PackageManifest> parsed;
            // `parsed` is set only when ManifestOf returns, and FetchFromHosts stops at the first
            // body accepted, so `parsed` and `result.body` are of the same answer. A refused body
            // from the main host leaves it empty for the fallback's.
            auto notTheManifest = [&](std::string_view body) -> std::optional<std::string> {
                try {
                    parsed = ManifestOf(body, package, wanted);
                    return std::nullopt;
                } catch (const Core::FormatException& e) {
                    return e.Message().ToUtf8();
                }
            };
            HostAnswer result = FetchFromHosts(urls, options, notTheManifest);
            // The exception leaves the task and reaches the last callback, which fails the
            // operation with this text.
            if (!result.ok) throw Core::IOException(BothHostsFailed(result));
            return std::pair{std::move(*parsed), std::move(result.body)};
        },
        install, [op](std::exception_ptr error) { op->Fail(Reason(error)); });
    return op;
}

Core::Ref<TagDownloader> Package::CreateTagDownloader(const Core::String& tag, int maxConcurrent, int retries,
                                                      int timeoutSeconds) {
    if (!_state->manifest) throw Core::InvalidOperationException(u"the package has no manifest yet");
    std::string wanted = tag.ToUtf8();
    std::vector<DownloadJob> jobs;
    for (const ManifestFile& file : _state->manifest->files) {
        // The order matters for cost: the tag and built-in tests come first, so HasValidCopy,
        // which may hash a whole file, runs only for files that could need a download.
        if (!file.HasTag(wanted) || _state->IsBuiltIn(file) || _state->cache->HasValidCopy(file)) continue;
        RemoteUrls urls = UrlsOf(*_state, file.name);
        jobs.push_back({file.name, urls.main, urls.fallback, file.size, file.sha256, _state->cache->FilePath(file.name),
                        _state->cache->PartialPath(file.name)});
    }
    // Bytes that are not the manifest's mean that the host serves a wrong file or that the manifest is wrong;
    // the cached manifest is dropped so that the next update asks the hosts, which may have corrected it.
    auto rejected = [state = _state, version = _state->manifest->version] { state->cache->ForgetManifest(version); };
    return Core::New<TagDownloader>(
        std::move(jobs),
        DownloadLimits{maxConcurrent, retries, timeoutSeconds, _state->downloadRateFloor, Engine::DefaultHttpOptions()},
        std::move(rejected));
}

Core::Ref<AssetHandle> Package::LoadAssetAsync(const Core::String& address, std::uint32_t) {
    auto handle = Core::New<AssetHandle>();
    Load(handle, address, false);
    return handle;
}

Core::Ref<AllAssetsHandle> Package::LoadAllAssetsAsync(const Core::String& address, std::uint32_t) {
    auto handle = Core::New<AllAssetsHandle>();
    Load(handle, address, false);
    return handle;
}

Core::Ref<AssetHandle> Package::LoadAssetSync(const Core::String& address) {
    auto handle = Core::New<AssetHandle>();
    Load(handle, address, true);
    return handle;
}

// A missing manifest and an unknown address end alike: the handle has already failed when the
// caller gets it, even from the asynchronous loads.
void Package::Load(const Core::Ref<AssetHandle>& handle, const Core::String& address, bool now) {
    handle->_address = address;
    handle->Begin();
    std::optional<AssetLocation> location;
    if (_state->manifest) location = _state->manifest->Find(address.ToUtf8());
    if (!location) {
        handle->Fail(Core::String(u"no asset at address ") + address);
        return;
    }
    // Holding the manifest keeps the one that `location` was found in alive, should an update
    // replace it in the state before a posted read runs.
    auto read = [op = handle, state = _state, manifest = _state->manifest, location, address] {
        try {
            op->_asset = Core::New<TextAsset>(address, Core::New<const Core::ByteArray>(ReadAsset(*state, *location)));
            op->Succeed();
        } catch (const Core::Exception& e) {
            op->Fail(e.Message());
        }
    };
    if (now)
        read();
    else
        Engine::Application::Post(std::move(read));
}

Core::Ref<SceneHandle> Package::LoadSceneAsync(const Core::String& address, Engine::LoadSceneMode mode,
                                               bool activateOnLoad, std::uint32_t priority) {
    // Raised before any operation exists, so the caller gets an exception here and not a failed
    // handle.
    if (!activateOnLoad) throw Core::NotSupportedException(u"a suspended scene load is not supported");
    auto op = Core::New<SceneHandle>();
    op->Begin();
    Core::Ref<AssetHandle> file = LoadAssetAsync(address, priority);
    // The step returns true while it waits and false once `op` has succeeded or failed. An empty
    // `started` marks the first phase, waiting for the scene file; once set, the later calls only
    // watch the scene load. The lambda is mutable because it keeps that progress in its own
    // capture.
    Engine::Application::Current().AddUpdateStep(
        [op, file, mode, started = Core::Ref<Engine::AsyncOperation>()]() mutable {
            if (!started) {
                if (!file->IsDone()) return true;
                if (file->Status() != OperationStatus::Succeeded) {
                    op->Fail(file->Error());
                    return false;
                }
                try {
                    // The bytes are borrowed from the loaded asset, so they are parsed before the
                    // file handle is released.
                    const std::vector<std::uint8_t>& bytes = file->GetAsset<TextAsset>()->bytes();
                    Engine::SceneDescription description = Engine::SceneDescription::Parse(
                        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                    file->Release();
                    started = Engine::Application::Current().Scenes().LoadSceneAsync(std::move(description), mode);
                } catch (const Core::Exception& e) {
                    op->Fail(e.Message());
                    return false;
                }
            }
            // Also reached in the same step that started the scene load, so a load that is done at
            // once needs no further step.
            if (!started->IsDone()) return true;
            try {
                started->ThrowIfFailed();
            } catch (const Core::Exception& e) {
                op->Fail(e.Message());
                return false;
            }
            op->Succeed();
            return false;
        });
    return op;
}

}  // namespace Assets

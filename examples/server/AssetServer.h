// The demo's local asset server: one folder served on two loopback hosts (main and fallback), with faults
// that can be switched on to show and test the launcher's fallback and retries.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "examples/certificates/Certificates.h"

namespace Demo {

// Faults a host can be told to show.
struct HostFaults {
    // Every request fails with 503.
    bool down = false;
    // The first this many requests fail with 503.
    int failFirst = 0;
    // These files are served with their bytes changed (same length).
    std::set<std::string> corrupt;
    // These files stop half-way: the connection closes before the promised length.
    std::set<std::string> drop;
    // These files are answered 200 with a web page instead of their bytes, as a captive portal does.
    std::set<std::string> portal;
    // These files are answered 200 with the first half of their bytes only, as a complete answer.
    std::set<std::string> truncated;
    // These files are sent two bytes every 100 ms: alive, and far below any useful rate.
    std::set<std::string> trickle;
    // These files are sent 64 KiB every 20 ms: a slow link on which a large file keeps arriving.
    std::set<std::string> slow;
    // These files answer 404.
    std::set<std::string> missing;
    // When set, every request is redirected (302) to this base URL with the same path.
    std::string redirectTo;
};

// Serves `folder` (plain files only, no sub-folders) on a free loopback port, on threads of its own: over
// HTTPS presenting `certificate` when one is given, else over plain HTTP.
class AssetHost {
public:
    AssetHost(std::filesystem::path folder, HostFaults faults, std::optional<Certificate> certificate = std::nullopt);
    ~AssetHost();
    AssetHost(const AssetHost&) = delete;
    AssetHost& operator=(const AssetHost&) = delete;

    // "https://localhost:<port>" (a name that loopback certificates carry), or "http://127.0.0.1:<port>".
    std::string BaseUrl() const;
    // Number of requests for `fileName` so far.
    int Hits(const std::string& fileName) const;
    // Number of requests so far.
    int TotalHits() const;
    // Number of answers that gave `fileName` whole and unchanged.
    int Delivered(const std::string& fileName) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Demo

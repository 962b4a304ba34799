// A boot of the launcher on a stepped application, against a loopback front configuration server.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "examples/certificates/Certificates.h"
#include "launcher/AotMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/TestServer.h"

namespace BootTest {

// The line in which the engine notes the launcher's exit request.
inline const std::string QuitLine =
    "Application: quit requested with exit code " + std::to_string(Aot::AotMgr::BootFailedExitCode);

// Owns the server, the application and the log capture of one boot; cleans the process-wide state up.
class BootFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Serves the front configuration file over HTTPS with a certificate of the trusted test authority
    // (or the one given); handlers are registered by the test before calling this.
    void StartServer(std::optional<Demo::Certificate> certificate = std::nullopt);
    // Starts the server unless it ran already and returns its base URL.
    std::string Serve();
    // Starts the application: front-setting resource with `front` (none when empty), platform, boot scene.
    void Boot(std::optional<std::string> front, Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer,
              bool addSetting = true);
    // The launcher component of the boot scene.
    Aot::AotMgr& Launcher();
    // Steps frames of `seconds` until `done` holds (a real-time limit guards against hangs).
    bool StepUntil(const std::function<bool()>& done, double seconds = 0.02);
    // The front URL's file for the desktop players.
    std::string FrontFileUrl() const { return server->BaseUrl() + "/StandaloneWindows64.json"; }
    // The messages of the error lines.
    std::vector<std::string> Errors() const { return log.Messages(Engine::LogType::Error); }

    TestSupport::TempDir dir;
    Demo::CertificateAuthority authority;
    std::unique_ptr<TestSupport::TestServer> server;
    // A port that refuses connections, for a front configuration server that is not there.
    std::optional<TestSupport::ClosedPort> closed;
    std::unique_ptr<Engine::Application> app;
    Engine::LogCapture log;
    // The boot scene that Boot loads: a logo and the launcher component that animates it.
    std::string bootScene = R"({"name": "Boot", "objects": [{"name": "Logo"},
        {"name": "Launcher", "components": [{"type": "Aot.AotMgr", "properties": {"logo": "Logo"}}]}]})";
    // The application's web request time limit that Boot sets.
    int webRequestTimeoutSeconds = Engine::ApplicationSettings{}.webRequestTimeoutSeconds;
    // Set in TearDown, so that handlers that hang can let go.
    std::atomic<bool> releaseHandlers = false;
};

}  // namespace BootTest

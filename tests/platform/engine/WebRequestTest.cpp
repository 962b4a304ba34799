#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/WebRequest.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/StepUntil.h"
#include "tests/support/TestServer.h"

namespace {

using Engine::Application;
using Engine::WebRequest;
using Result = WebRequest::Result;
using namespace TestSupport;
using namespace Demo;

// Runs a request to its end on a stepped application.
Core::Ref<WebRequest> Fetch(Application& app, const std::string& url,
                            Core::Ref<Engine::CertificateHandler> handler = nullptr) {
    auto request = WebRequest::Get(Core::String::FromUtf8(url));
    request->SetCertificateHandler(std::move(handler));
    auto op = request->SendWebRequest();
    EXPECT_TRUE(StepUntil([&] { app.Step(0.01); }, [&] { return op->IsDone(); }));
    return request;
}

// Records what it was asked and answers as told.
class RecordingHandler : public Engine::CertificateHandler {
public:
    explicit RecordingHandler(bool answer) : _answer(answer) {}
    bool ValidateCertificate(std::span<const std::uint8_t> data) override {
        seen.assign(data.begin(), data.end());
        platformVerdict = PlatformValidationPassed();
        return _answer;
    }
    std::vector<std::uint8_t> seen;
    std::atomic<bool> platformVerdict = false;

private:
    bool _answer;
};

TEST(WebRequestTest, PlainHttpResultsByServerAnswer) {
    TestServer server;
    server.Get("/ok", [](const TestRequest&) { return TestResponse{200, "{\"a\":\"中\"}", "application/json"}; });
    server.Get("/fail", [](const TestRequest&) { return TestResponse{500, "oops"}; });
    server.Get("/huge", [](const TestRequest&) { return TestResponse{200, std::string(4096, 'x')}; });
    server.Start();
    Engine::ApplicationSettings settings;
    settings.maxResponseBytes = 1024;
    Application app(settings);

    struct Case {
        std::string path;
        Result result;
        std::int64_t status;
        std::string text;
    } cases[] = {
        {"/ok", Result::Success, 200, "{\"a\":\"中\"}"},
        {"/fail", Result::ProtocolError, 500, "oops"},
        {"/missing", Result::ProtocolError, 404, ""},
        {"/huge", Result::DataProcessingError, 200, ""},
    };
    for (const Case& c : cases) {
        auto request = Fetch(app, server.BaseUrl() + c.path);
        EXPECT_EQ(request->result(), c.result) << c.path;
        EXPECT_EQ(request->responseCode(), c.status) << c.path;
        EXPECT_EQ(request->text().ToUtf8(), c.text) << c.path;
        EXPECT_EQ(request->error().IsNull(), c.result == Result::Success) << c.path;
    }
}

TEST(WebRequestTest, ARefusedConnectionIsAConnectionErrorAndTheWaitRaisesItsText) {
    const ClosedPort closed;
    Application app;
    auto request = Fetch(app, closed.HttpUrl() + "/x");
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    try {
        Engine::WebRequestAsyncOperation(request).ThrowIfFailed();
        FAIL() << "no failure raised";
    } catch (const Engine::WebRequestException& e) {
        EXPECT_EQ(e.Message(), request->error());
    }
}

TEST(WebRequestTest, CompletionIsSeenOnlyInAnUpdateStepOnTheMainThread) {
    std::atomic<bool> answered = false;
    TestServer server;
    server.Get("/ok", [&](const TestRequest&) {
        answered = true;
        return TestResponse{200, "fine"};
    });
    server.Start();
    Application app;
    auto request = WebRequest::Get(Core::String::FromUtf8(server.BaseUrl() + "/ok"));
    auto op = request->SendWebRequest();
    // However long ago the transfer ended, without an update step the request is not finished. The pause
    // only gives the transfer time to end; the check holds whether it did or not.
    ASSERT_TRUE(StepUntil([] {}, [&] { return answered.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(StepUntil([&] { app.Step(0.01); }, [&] { return op->IsDone(); }));
    EXPECT_EQ(request->text(), u"fine");
    EXPECT_THROW(request->SendWebRequest(), Core::InvalidOperationException);
}

TEST(WebRequestTest, AbortAndDisposeEndAHangingTransferAsAConnectionError) {
    std::atomic<bool> release = false;
    TestServer server;
    server.Get("/hang", [&](const TestRequest&) {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return TestResponse{200, "late"};
    });
    server.Start();
    Application app;
    auto aborted = WebRequest::Get(Core::String::FromUtf8(server.BaseUrl() + "/hang"));
    auto op = aborted->SendWebRequest();
    app.Step(0.01);
    op->Abort();
    EXPECT_TRUE(StepUntil([&] { app.Step(0.01); }, [&] { return op->IsDone(); }));
    EXPECT_EQ(aborted->result(), Result::ConnectionError);
    EXPECT_EQ(aborted->error(), u"Request aborted");

    auto disposed = WebRequest::Get(Core::String::FromUtf8(server.BaseUrl() + "/hang"));
    disposed->SendWebRequest();
    disposed->Dispose();
    EXPECT_TRUE(disposed->isDone());
    EXPECT_EQ(disposed->result(), Result::ConnectionError);
    EXPECT_THROW(disposed->SendWebRequest(), Core::ObjectDisposedException);
    release = true;
}

class HttpsTest : public ::testing::Test {
protected:
    void SetUp() override { authority.Root().WriteCertificate(dir.Path() / "ca.pem"); }

    Engine::ApplicationSettings Trusting() {
        Engine::ApplicationSettings settings;
        settings.extraCaFile = dir.Path() / "ca.pem";
        return settings;
    }

    TempDir dir;
    CertificateAuthority authority;
};

TEST_F(HttpsTest, OnlyCertificatesThatPassNormalValidationAreAccepted) {
    LeafOptions expired;
    expired.validFrom = std::chrono::hours(-48);
    expired.validTo = std::chrono::hours(-24);
    LeafOptions otherHost;
    otherHost.hosts = {"example.invalid"};
    struct Case {
        const char* name;
        Certificate certificate;
        Result result;
    } cases[] = {
        {"issued by the trusted authority", authority.Issue(), Result::Success},
        {"self-signed", SelfSigned(), Result::ConnectionError},
        {"expired", authority.Issue(expired), Result::ConnectionError},
        {"for another host", authority.Issue(otherHost), Result::ConnectionError},
        {"from an untrusted authority", CertificateAuthority("Other CA").Issue(), Result::ConnectionError},
    };
    Application app(Trusting());
    for (const Case& c : cases) {
        TestServer server(c.certificate);
        server.Get("/f", [](const TestRequest&) { return TestResponse{200, "secret"}; });
        server.Start();
        auto accepting = Core::New<RecordingHandler>(true);
        auto request = Fetch(app, server.BaseUrl() + "/f", accepting);
        EXPECT_EQ(request->result(), c.result) << c.name;
        EXPECT_EQ(accepting->platformVerdict.load(), c.result == Result::Success) << c.name;
        EXPECT_EQ(request->text().ToUtf8(), c.result == Result::Success ? "secret" : "") << c.name;
        auto plain = Fetch(app, server.BaseUrl() + "/f");
        EXPECT_EQ(plain->result(), c.result) << c.name << " without a handler";
    }
}

TEST_F(HttpsTest, TheHandlerReceivesTheServerCertificateAndCanRefuseIt) {
    Certificate leaf = authority.Issue();
    TestServer server(leaf);
    server.Get("/f", [](const TestRequest&) { return TestResponse{200, "secret"}; });
    server.Start();
    Application app(Trusting());
    auto refusing = Core::New<RecordingHandler>(false);
    auto request = Fetch(app, server.BaseUrl() + "/f", refusing);
    EXPECT_EQ(refusing->seen, leaf.CertificateDer());
    EXPECT_TRUE(refusing->platformVerdict.load());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(server.Hits("/f"), 0);
}

TEST_F(HttpsTest, RedirectsFromHttpsStayOnHttps) {
    TestServer plain;
    plain.Get("/f", [](const TestRequest&) { return TestResponse{200, "from plain http"}; });
    plain.Start();
    TestServer secure(authority.Issue());
    secure.Get("/to-http", [&](const TestRequest&) {
        return TestResponse{302, "", "text/plain", {{"Location", plain.BaseUrl() + "/f"}}};
    });
    secure.Get("/to-https", [&](const TestRequest&) {
        return TestResponse{302, "", "text/plain", {{"Location", secure.BaseUrl() + "/f"}}};
    });
    secure.Get("/f", [](const TestRequest&) { return TestResponse{200, "secret"}; });
    secure.Start();
    Application app(Trusting());

    auto downgraded = Fetch(app, secure.BaseUrl() + "/to-http");
    EXPECT_NE(downgraded->result(), Result::Success);
    EXPECT_EQ(plain.Hits("/f"), 0);
    auto followed = Fetch(app, secure.BaseUrl() + "/to-https");
    EXPECT_EQ(followed->result(), Result::Success);
    EXPECT_EQ(followed->text().ToUtf8(), "secret");
}

// No server name is sent to an IP address, so the host to judge a certificate against after a redirect is the
// one of the URL redirected to, not the one first asked.
TEST_F(HttpsTest, AfterARedirectToAnAddressTheCertificateIsJudgedAgainstThatAddress) {
    LeafOptions nameOnly;
    nameOnly.hosts = {"localhost"};
    LeafOptions addressOnly;
    addressOnly.hosts = {"127.0.0.1"};
    struct Case {
        const char* name;
        LeafOptions target;
        Result result;
    } cases[] = {
        {"issued for the first host only", nameOnly, Result::ConnectionError},
        {"issued for the address", addressOnly, Result::Success},
    };
    Application app(Trusting());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Certificate leaf = authority.Issue(c.target);
        TestServer target(leaf);
        target.Get("/f", [](const TestRequest&) { return TestResponse{200, "secret"}; });
        const int port = target.Start();
        TestServer first(authority.Issue(nameOnly));
        first.Get("/go", [port](const TestRequest&) {
            return TestResponse{302, "", "text/plain", {{"Location", fmt::format("https://127.0.0.1:{}/f", port)}}};
        });
        first.Start();
        auto accepting = Core::New<RecordingHandler>(true);

        auto request = Fetch(app, first.BaseUrl() + "/go", accepting);
        EXPECT_EQ(accepting->seen, leaf.CertificateDer());
        EXPECT_EQ(accepting->platformVerdict.load(), c.result == Result::Success);
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(target.Hits("/f"), c.result == Result::Success ? 1 : 0);
    }
}

TEST_F(HttpsTest, WithoutTheExtraAuthorityTheTestCertificateIsRefused) {
    TestServer server(authority.Issue());
    server.Get("/f", [](const TestRequest&) { return TestResponse{200, "secret"}; });
    server.Start();
    Application app;
    EXPECT_EQ(Fetch(app, server.BaseUrl() + "/f")->result(), Result::ConnectionError);
}

}  // namespace

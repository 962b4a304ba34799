#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Await.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/tasks/VoidTask.h"

namespace {

using Engine::Application;

// An operation that tests finish by hand.
class ManualOperation : public Engine::AsyncOperation {
public:
    bool IsDone() const override { return done; }
    void ThrowIfFailed() const override {
        if (failWith) throw Core::InvalidOperationException(failWith);
    }
    void Abort() override { ++aborts; }
    bool done = false;
    const char16_t* failWith = nullptr;
    int aborts = 0;
};

Tasks::VoidTask AwaitInto(Core::Ref<ManualOperation> op, std::vector<std::string>& trace,
                          Engine::CancellationToken token = {}) {
    trace.push_back("before @" + std::to_string(Engine::Time::frameCount()));
    try {
        co_await Tasks::Await(op, token);
        trace.push_back("after @" + std::to_string(Engine::Time::frameCount()));
    } catch (const Core::Exception& e) {
        trace.push_back(e.KindName() + " @" + std::to_string(Engine::Time::frameCount()));
    }
}

TEST(TaskTest, RunsSynchronouslyToTheFirstWaitAndResumesAtTheUpdateStepAfterTheOperationFinished) {
    Application app;
    auto op = Core::New<ManualOperation>();
    std::vector<std::string> trace;
    AwaitInto(op, trace).Forget();
    EXPECT_EQ(trace, std::vector<std::string>{"before @0"});
    app.Step(0.1);
    app.Step(0.1);
    op->done = true;
    EXPECT_EQ(trace.size(), 1u);
    app.Step(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"before @0", "after @3"}));
}

TEST(TaskTest, WaitOutcomes) {
    struct Case {
        const char* name;
        bool doneBefore;
        const char16_t* failure;
        bool cancel;
        std::vector<std::string> trace;
        int aborts;
    } cases[] = {
        {"already done completes at once", true, nullptr, false, {"before @0", "after @0"}, 0},
        {"a failure is raised into the task",
         true,
         u"bad",
         false,
         {"before @0", "Core::InvalidOperationException @0"},
         0},
        {"cancellation aborts and raises at the update step",
         false,
         nullptr,
         true,
         {"before @0", "Core::OperationCanceledException @1"},
         1},
    };
    for (Case& c : cases) {
        Application app;
        auto op = Core::New<ManualOperation>();
        op->done = c.doneBefore;
        op->failWith = c.failure;
        Engine::CancellationTokenSource source;
        std::vector<std::string> trace;
        AwaitInto(op, trace, source.Token()).Forget();
        if (c.cancel) source.Cancel();
        app.Step(0.1);
        EXPECT_EQ(trace, c.trace) << c.name;
        EXPECT_EQ(op->aborts, c.aborts) << c.name;
    }
}

Tasks::VoidTask Throws() {
    co_await Tasks::NextFrame();
    throw Core::FormatException(u"broken text");
}

TEST(TaskTest, AnUnobservedFailureIsWrittenToTheLogInItsFullTextForm) {
    Application app;
    Engine::LogCapture log;
    Throws().Forget();
    EXPECT_TRUE(log.Entries().empty());
    app.Step(0.1);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Core::FormatException: broken text\n", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("   at "), std::string::npos);
}

Tasks::VoidTask WaitFor(bool& flag, int& tests, bool& finished) {
    co_await Tasks::WaitUntil([&] {
        ++tests;
        return flag;
    });
    finished = true;
}

TEST(TaskTest, WaitUntilTestsItsConditionOncePerUpdateStep) {
    Application app;
    bool flag = false, finished = false;
    int tests = 0;
    WaitFor(flag, tests, finished).Forget();
    EXPECT_EQ(tests, 1);
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(tests, 3);
    flag = true;
    EXPECT_FALSE(finished);
    app.Step(0.1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(tests, 4);
    app.Step(0.1);
    EXPECT_EQ(tests, 4);
}

// The kernel's id of the calling thread. std::this_thread::get_id() reads pthread_self(), which the C library
// declares a constant function, so an optimiser may keep its value across a co_await after which the coroutine
// runs on another thread; gettid() is an ordinary call, made again each time.
pid_t CurrentThread() { return ::gettid(); }

Tasks::VoidTask HopToMain(std::vector<pid_t>& seen) {
    seen.push_back(CurrentThread());
    co_await Tasks::SwitchToMainThread();
    seen.push_back(CurrentThread());
}

TEST(TaskTest, SwitchToMainThreadCompletesAtOnceOnItAndOtherwiseResumesThereAtTheNextStep) {
    Application app;
    const pid_t main = CurrentThread();
    std::vector<pid_t> fromMain, fromWorker;
    HopToMain(fromMain).Forget();
    EXPECT_EQ(fromMain, (std::vector<pid_t>{main, main}));
    std::thread([&] { HopToMain(fromWorker).Forget(); }).join();
    ASSERT_EQ(fromWorker.size(), 1u);
    EXPECT_NE(fromWorker[0], main);
    app.Step(0.1);
    ASSERT_EQ(fromWorker.size(), 2u);
    EXPECT_EQ(fromWorker[1], main);
}

// Counts its live instances; its member task keeps it alive while it waits.
class Owner : public Core::RefObject {
public:
    static inline int alive = 0;
    Owner() { ++alive; }
    ~Owner() override { --alive; }
    Tasks::VoidTask Wait(Core::Ref<ManualOperation> op) {
        co_await Tasks::Await(op);
        finished = true;
    }
    bool finished = false;
};

TEST(TaskTest, AMemberTaskKeepsItsObjectAliveAndAPendingWaitIsReleasedWhenTheApplicationEnds) {
    auto op = Core::New<ManualOperation>();
    {
        Application app;
        std::weak_ptr<Owner> watch;
        {
            auto owner = Core::New<Owner>();
            watch = owner;
            owner->Wait(op).Forget();
        }
        EXPECT_EQ(Owner::alive, 1);
        op->done = true;
        app.Step(0.1);
        EXPECT_EQ(Owner::alive, 0);
        op->done = false;
        Core::New<Owner>()->Wait(op).Forget();
        EXPECT_EQ(Owner::alive, 1);
    }
    EXPECT_EQ(Owner::alive, 0);
}

TEST(TaskTest, ThreadPoolRunsWorkOffTheMainThreadAndLogsItsFailures) {
    Engine::LogCapture log;
    std::thread::id ranOn;
    Tasks::ThreadPool::Run([&] { ranOn = std::this_thread::get_id(); });
    Tasks::ThreadPool::Run([] { throw Core::IOException(u"disk"); });
    Tasks::ThreadPool::WaitIdle();
    EXPECT_NE(ranOn, std::thread::id());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages()[0].rfind("Core::IOException: disk", 0), 0u);
}

}  // namespace

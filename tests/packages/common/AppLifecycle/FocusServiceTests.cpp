/*
 * Checks that FocusService turns the dispatcher's pause changes into a focus-lost event and, on
 * return, into either a focus-regained event with the seconds away or an application reload. Time
 * away is the runtime's real time, so a test pauses, runs one long frame and resumes. A reload
 * needs both an absence of at least 900 seconds and an earlier AllowApplicationReload, and it
 * takes the place of the regained event. After Dispose the service reacts to no further pauses.
 */
#include "packages/common/Runtime/FocusService.h"

#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kelmora::Common::AppLifecycleDispatcher;
using Kelmora::Common::FocusService;

// Only counts, so a test can go on after a reload and check what else was raised.
class CountingReloader : public Kelmora::Common::AppReloading::IAppReloader {
public:
    void Reload() override { ++reloads; }
    int reloads = 0;
};

class RecordingLogger : public Kelmora::Logger::IClientLogger {
public:
    void Log(const std::string& message) override { lines.push_back(message); }
    // The prefix keeps an error from passing for an ordinary line with the same text.
    void LogError(const std::string& message) override { lines.push_back("error: " + message); }
    std::vector<std::string> lines;
};

class FocusServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Test");
        dispatcher = Engine::GameObject::Create("Lifecycle")->AddComponent<AppLifecycleDispatcher>();
    }

    std::unique_ptr<FocusService> MakeService(std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger) {
        auto service = std::make_unique<FocusService>(Engine::Ref<AppLifecycleDispatcher>(dispatcher),
                                                      reloader, std::move(clientLogger));
        // Subscribes before Initialize, so no event the service raises from then on is missed.
        lost = service->OnFocusLost().Subscribe([this] { events.push_back("lost"); });
        regained = service->OnFocusRegained().Subscribe([this](float away) {
            events.push_back("regained");
            aways.push_back(away);
        });
        service->Initialize();
        return service;
    }

    // Pauses, lets `seconds` of real time pass, resumes.
    void AwayFor(double seconds) {
        dispatcher->Pause();
        // A single frame of the full length moves the clock while the dispatcher is paused.
        runtime.RunFrames(1, seconds);
        dispatcher->Unpause();
    }

    Engine::EngineRuntime runtime;
    AppLifecycleDispatcher* dispatcher = nullptr;
    std::shared_ptr<CountingReloader> reloader = std::make_shared<CountingReloader>();
    Engine::EventSubscription lost;
    Engine::EventSubscription regained;
    std::vector<std::string> events;
    std::vector<float> aways;
};

TEST_F(FocusServiceTest, PauseReportsFocusLostAndResumeTheSecondsAway) {
    auto logger = std::make_shared<RecordingLogger>();
    auto service = MakeService(logger);
    // Puts 1.5 s on the clock before the pause, so a service that reported the time since start
    // would give 13.75 instead of 12.25.
    runtime.RunFrames(3, 0.5);

    AwayFor(12.25);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "regained"}));
    ASSERT_EQ(aways.size(), 1u);
    EXPECT_FLOAT_EQ(aways[0], 12.25f);
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"lostFocus", "gainedFocus"}));
}

TEST(FocusService, LongAbsenceReloadsOnlyOnceReloadingIsAllowed) {
    struct Case {
        double away;
        bool allowed;
        bool reloads;
    };
    // 899.9 and 900.0 enclose the limit and show that 900 itself counts. Each length also runs
    // without permission, where even 5000 s must only report the return.
    const std::vector<Case> cases{
        {899.9, false, false}, {899.9, true, false},   {900.0, false, false},
        {900.0, true, true},   {5000.0, false, false}, {5000.0, true, true},
    };
    for (const Case& testCase : cases) {
        // A runtime per case, so real time starts at 0 and the pause falls on a whole second.
        Engine::EngineRuntime runtime;
        Engine::SceneManager::CreateScene("Test");
        auto* dispatcher = Engine::GameObject::Create("Lifecycle")->AddComponent<AppLifecycleDispatcher>();
        auto reloader = std::make_shared<CountingReloader>();
        FocusService service(Engine::Ref<AppLifecycleDispatcher>(dispatcher), reloader, nullptr);
        std::vector<float> aways;
        int lost = 0;
        auto lostSubscription = service.OnFocusLost().Subscribe([&lost] { ++lost; });
        auto regainedSubscription =
            service.OnFocusRegained().Subscribe([&aways](float away) { aways.push_back(away); });
        service.Initialize();
        if (testCase.allowed) {
            service.AllowApplicationReload();
        }

        dispatcher->Pause();
        runtime.RunFrames(1, testCase.away);
        dispatcher->Unpause();

        const std::string what =
            std::to_string(testCase.away) + " s, " + (testCase.allowed ? "allowed" : "not allowed");
        // The loss is reported as the pause begins, so it is raised once even if the return leads
        // to a reload.
        EXPECT_EQ(lost, 1) << what;
        EXPECT_EQ(reloader->reloads, testCase.reloads ? 1 : 0) << what;
        if (testCase.reloads) {
            EXPECT_TRUE(aways.empty()) << what << ": a reload raises nothing";
        } else {
            ASSERT_EQ(aways.size(), 1u) << what;
            // Compared with a tolerance because 899.9 has no exact binary form and the event
            // carries a float.
            EXPECT_NEAR(aways[0], testCase.away, 0.01) << what;
        }
        service.Dispose();
    }
}

TEST_F(FocusServiceTest, WithoutALoggerPausesWorkTheSame) {
    auto service = MakeService(nullptr);
    AwayFor(2.0);
    AwayFor(3.0);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "regained", "lost", "regained"}));
    ASSERT_EQ(aways.size(), 2u);
    // Each absence is measured from its own pause: 3, not the 5 seconds of both together.
    EXPECT_FLOAT_EQ(aways[1], 3.0f);
}

TEST_F(FocusServiceTest, FoldedCallbacksGiveOneLossAndOneReturn) {
    auto service = MakeService(nullptr);
    Engine::Application::RaiseApplicationFocus(false);
    Engine::Application::RaiseApplicationPause(true);
    // The return is reported here, while focus is still lost; the focus gain that follows changes
    // nothing.
    Engine::Application::RaiseApplicationPause(false);
    Engine::Application::RaiseApplicationFocus(true);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "regained"}));
}

TEST_F(FocusServiceTest, DisposeUnsubscribes) {
    auto service = MakeService(nullptr);
    service->Dispose();
    AwayFor(1.0);
    EXPECT_TRUE(events.empty());
    // Disposing again must be harmless.
    EXPECT_NO_THROW(service->Dispose());
}

TEST_F(FocusServiceTest, InitializeWithoutTheDispatcherFailsClearly) {
    Engine::Object::Destroy(&dispatcher->gameObject());
    // Lets the destruction take effect before the service is built.
    runtime.RunFrames(1, 0.1);
    FocusService service(Engine::Ref<AppLifecycleDispatcher>(dispatcher), reloader, nullptr);
    // The constructor takes the reference without complaint; the missing dispatcher is reported by
    // Initialize.
    EXPECT_THROW(service.Initialize(), Engine::InvalidOperationException);
}

} // namespace

/*
 * Runs the integrations installer inside a real container and scene and watches the log chain it
 * sets up. A log capture is installed first and becomes the innermost handler; Start() then binds
 * the outside services, installs the installer and runs the kernel, after which the crash-report
 * handler is the one the engine calls. Tests log through the engine or the client logger and
 * compare what reached the crash reports with what reached the capture. Running a frame after
 * Start() lets the dependency check answer, so the same call behaves differently before and after
 * Frames(1).
 */
#include "Scripts/Integrations/Firebase/CrashlyticsLogger.h"
#include "Scripts/Integrations/IntegrationsServiceInstaller.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/backend/Runtime/User/IUserIdProvider.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/AppsFlyerSettings.h"
#include "packages/integrations/Runtime/Scripts/IFirebasePostProcess.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationDataProvider.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"
#include "packages/logger/ExceptionNotifier.h"
#include "packages/logger/IClientLogger.h"
#include "packages/logger/IExceptionLogEvents.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Engine::LogType;
using Game::Integrations::IntegrationsServiceInstaller;
using Kelmora::Integrations::IntegrationSettings;

namespace {

// The first scene's integrations, installed as the shell installs them, with the app-services stand-in
// answering its dependency check one frame later; the log capture stands for the engine's handler.
class IntegrationsServiceScene : public ::testing::Test {
protected:
    // Must come before Start(), because the installed handlers wrap whatever handler is current at
    // that time.
    void SetUp() override { log = TestSupport::LogCapture::Install(); }
    void TearDown() override {
        // The runner is missing when a test has already disposed and reset it. Otherwise it goes
        // first: disposing it restores the handler that was there before, which is the capture,
        // and only then can the capture be taken out.
        if (runner)
            runner->Dispose();
        log->Uninstall();
    }

    void Start(std::vector<std::shared_ptr<IntegrationSettings>> settings = {}) {
        Engine::Scene scene = Engine::SceneManager::CreateScene("First");
        installer = Engine::GameObject::Create("Integrations", scene)->AddComponent<IntegrationsServiceInstaller>();
        installer->SetSettings(std::move(settings));
        container = Engine::DI::DiContainer::Create();
        // Bindings that the installed classes draw on: the version settings supply the crash
        // reports' "data_version" key, and the id provider is read by the data provider and the
        // post-processing step.
        container->Bind<Kelmora::DataStorage::Versioning::DataVersionSettings>()
            .FromInstance(std::make_shared<Kelmora::DataStorage::Versioning::DataVersionSettings>())
            .AsSingle();
        container->Bind<Kelmora::Backend::User::IUserIdProvider>().To<Kelmora::Backend::User::UserIdProvider>().AsSingle();
        container->Install(*installer);
        // Running comes last, when all bindings are in place. It starts the crash-report enabling,
        // whose check is still unanswered when Start() returns.
        runner = std::make_unique<Engine::DI::KernelRunner>(container);
        runner->Run();
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return container->Resolve<std::shared_ptr<T>>();
    }

    void Frames(int count) { runtime.RunFrames(count, 0.02); }
    static Engine::Sdk::AppServicesCrashReporting& Crash() {
        return Engine::Sdk::AppServicesSdk::Current().Crashlytics();
    }
    // Compares whole lines, so a missing or doubled "[LOG]" tag counts as not forwarded.
    static bool Forwarded(const std::string& line) {
        for (const std::string& forwarded : Crash().Lines())
            if (forwarded == line)
                return true;
        return false;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    IntegrationsServiceInstaller* installer = nullptr;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<Engine::DI::KernelRunner> runner;
};

TEST_F(IntegrationsServiceScene, TheCrashReportHandlerIsOutermostAndFormattedLinesStopBeforeTheEngine) {
    Start();
    Frames(1);

    // LogHandler() gives the handler that the engine calls first; the cast succeeds only if that
    // one is the crash-report handler, with nothing wrapped round it.
    EXPECT_NE(std::dynamic_pointer_cast<Game::Integrations::Firebase::CrashlyticsLogger>(Engine::Debug::LogHandler()),
              nullptr);
    // Start-up may already have written lines to the capture, so the test compares with this count
    // instead of zero.
    const std::size_t before = log->lines.size();
    Get<Kelmora::Logger::IClientLogger>()->Log("Инициализация серверной сессии");
    Engine::Debug::LogWarning("a warning");

    // The client logger's line arrives with its tag filled in, while the engine's own warning
    // arrives as written. The unchanged count below shows that neither went on to the capture.
    EXPECT_TRUE(Forwarded("[LOG] Инициализация серверной сессии"));
    EXPECT_TRUE(Forwarded("a warning"));
    EXPECT_EQ(log->lines.size(), before);
}

TEST_F(IntegrationsServiceScene, AnExceptionReachesCrashReportsTheEngineAndThenTheNotifier) {
    Start();
    Frames(1);
    std::vector<std::string> order;
    auto notifier = std::dynamic_pointer_cast<Kelmora::Logger::ExceptionNotifier>(
        Get<Kelmora::Logger::IExceptionLogEvents>());
    ASSERT_NE(notifier, nullptr);
    // The callback notes how many exceptions the capture holds at that moment. A count of 1 means
    // the engine's handler had been served before the notification; notifying first would give 0.
    Engine::EventSubscription subscription = notifier->ExceptionLogged.Subscribe([&](std::exception_ptr) {
        order.push_back("notified after " + std::to_string(log->Count(LogType::Exception)) + " engine line(s)");
    });

    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException("boom")));

    ASSERT_EQ(Crash().Exceptions().size(), 1u);
    EXPECT_EQ(Crash().Exceptions()[0].message, "boom");
    EXPECT_EQ(log->Count(LogType::Exception), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"notified after 1 engine line(s)"}));
}

TEST_F(IntegrationsServiceScene, ALineBeforeTheCheckCompletesIsNotForwardedTheSameLineAfterItIs) {
    Start();
    // No frame has run since Start(), so the check is still open and this line is not forwarded,
    // now or later.
    Engine::Debug::Log("the same line");
    EXPECT_FALSE(Forwarded("the same line"));

    // One frame is enough for the check to answer; from then on the identical text gets through
    // and the keys are set.
    Frames(1);
    Engine::Debug::Log("the same line");

    EXPECT_TRUE(Forwarded("the same line"));
    EXPECT_EQ(Crash().CustomKeys(),
              (std::map<std::string, std::string>{{"build_type", "prod"}, {"data_version", "1"}}));
}

TEST_F(IntegrationsServiceScene, WithTheServicesMissingCollectionStaysOffAndNothingIsForwarded) {
    // Has to be set before Start(), because running the kernel begins the dependency check.
    Engine::Sdk::AppServicesSdk::Current().ScriptDependencyStatus(
        Engine::Sdk::AppServicesDependencyStatus::MissingServices);
    Start();
    Frames(2);
    Engine::Debug::Log("after enabling");
    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException("boom")));

    EXPECT_FALSE(Crash().IsCrashlyticsCollectionEnabled());
    EXPECT_TRUE(Crash().Lines().empty());
    EXPECT_TRUE(Crash().Exceptions().empty());
    // The exception still reaches the engine's handler once. Withholding crash reports must not
    // swallow it.
    EXPECT_EQ(log->Count(LogType::Exception), 1);
}

TEST_F(IntegrationsServiceScene, TheUserIdReachesCrashReportsAndAnalyticsInThePostProcessStep) {
    auto attribution = std::make_shared<Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings>();
    attribution->devKey = "dev-key";
    attribution->appId = "app-id";
    Start({attribution});
    auto provider = Get<Kelmora::Integrations::IIntegrationDataProvider>();
    Engine::CancellationToken none;

    Engine::TaskHandle<std::string> before = Engine::Start(provider->FetchUserId(none));
    // The id provider is bound as single, so this changes the very object that the data provider
    // reads, and the next fetch sees the new id.
    Get<Kelmora::Backend::User::IUserIdProvider>()->SetUserId("u-1");
    Engine::TaskHandle<std::string> after = Engine::Start(provider->FetchUserId(none));
    ASSERT_TRUE(before.IsCompletedSuccessfully());
    ASSERT_TRUE(after.IsCompletedSuccessfully());
    EXPECT_EQ(before.Result(), "");
    EXPECT_EQ(after.Result(), "u-1");

    // Begun after the id is set, because the post-processing step tags both services with the id
    // it finds when it runs.
    Engine::TaskHandle<void> integrations =
        Engine::Start(Get<Kelmora::Integrations::IIntegrationsInitializer>()->InitializeAsync(none));
    Frames(5);

    EXPECT_TRUE(integrations.IsCompletedSuccessfully());
    // The step's message goes through the engine log like any other, so finding it among the
    // crash-report lines also shows that forwarding was enabled by then.
    EXPECT_TRUE(Forwarded("Firebase пост настройка"));
    EXPECT_EQ(Crash().UserId(), "u-1");
    EXPECT_TRUE(Engine::Sdk::AppServicesSdk::Current().Analytics().IsCollectionEnabled());
    EXPECT_EQ(Engine::Sdk::AppServicesSdk::Current().Analytics().UserId(), "u-1");
}

TEST_F(IntegrationsServiceScene, AnEmptySettingsListStillBindsTheLoggerTheProviderAndThePostProcessStep) {
    Start({});

    EXPECT_NE(Get<Kelmora::Logger::IClientLogger>(), nullptr);
    // Two resolves must give the same object: the logger is shared, not made anew for each
    // request.
    EXPECT_EQ(Get<Kelmora::Logger::IClientLogger>(), Get<Kelmora::Logger::IClientLogger>());
    EXPECT_NE(Get<Kelmora::Integrations::IIntegrationDataProvider>(), nullptr);
    EXPECT_NE(Get<Kelmora::Integrations::IFirebasePostProcess>(), nullptr);
    EXPECT_NE(Get<Kelmora::Logger::IExceptionLogEvents>(), nullptr);
}

TEST_F(IntegrationsServiceScene, DisposingTheContainerPutsTheEngineHandlerBack) {
    Start();
    // Makes sure that the chain was really replaced, or the comparison after disposal would prove
    // nothing.
    ASSERT_NE(Engine::Debug::LogHandler(), log);

    runner->Dispose();
    // Clearing the pointer keeps TearDown from disposing the runner a second time.
    runner.reset();

    EXPECT_EQ(Engine::Debug::LogHandler(), log);
    // Found in the capture, so the farewell line was written once the old handler was back in
    // place, or at least passed through to it.
    EXPECT_TRUE(log->Contains(LogType::Log, "[LOG] Default logger restored to "));
}

} // namespace

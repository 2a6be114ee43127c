/*
 * Starts the integrations through the real installer, without turning the editor flag on, and
 * checks how the dependency check, crash reporting, attribution and post-process steps succeed,
 * fail or get cancelled. A test scripts the SDK objects first, because Start() already begins the
 * dependency check; it then usually calls StartIntegrations() for the second phase and moves time
 * on with Frames(). Both phases and direct callers of the initialiser share one check, so many
 * tests count checks and compare the answers of early and late callers. Outcomes are read from the
 * log, the shared journal, the task handles and the calls the SDK objects recorded.
 */
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/di/InjectionException.h"
#include "engine/sdk/SdkCall.h"
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/IAppsFlyer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebase.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"
#include "tests/packages/integrations/IntegrationsFixture.h"

#include <gtest/gtest.h>

using namespace IntegrationsTests;
using Engine::LogType;
using Engine::Sdk::AppServicesDependencyStatus;
using Engine::Sdk::SdkCall;
using Kelmora::Integrations::IIntegration;
using Kelmora::Integrations::IIntegrationsInitializer;
using Kelmora::Integrations::Adapters::AppsFlyer::AppsFlyerSettings;
using Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer;

namespace {

class DeviceIntegrations : public IntegrationsTest {
protected:
    // Needs Start() first, since the initialiser is resolved from the container. It runs on the
    // session token, not on the token given to the installer, and returns the handle unfinished so
    // the test can step frames while the work goes on.
    Engine::TaskHandle<void> StartIntegrations() {
        return Engine::Start(Get<IIntegrationsInitializer>()->InitializeAsync(session.Token()));
    }
};

TEST_F(DeviceIntegrations, CrashReportingStartsWithTheContainerAndSwitchesCollectionOn) {
    Start();

    // No frame has run yet, so these lines and the single check come from Start() itself.
    // Collection stays off until the result of the check arrives.
    EXPECT_TRUE(log->Contains(LogType::Log, "Инциализация крэш репортов"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Switching to main thread to check and fix Firebase dependencies"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Start Firebase dependencies check and fix..."));
    EXPECT_EQ(AppServices().DependencyCheckCount(), 1);
    EXPECT_FALSE(AppServices().Crashlytics().IsCrashlyticsCollectionEnabled());

    // The result of the check is delivered in this frame, and collection is switched on in the
    // same frame.
    Frames(1);

    EXPECT_TRUE(AppServices().Crashlytics().IsCrashlyticsCollectionEnabled());
    EXPECT_TRUE(log->Contains(LogType::Log, "Firebase Crashlytics инициализирована True"));
    EXPECT_EQ(AppServices().DefaultAppCreationCount(), 1);
}

TEST_F(DeviceIntegrations, TheLaterAppServicesStartAwaitsTheRunningCheck) {
    // Set before Start(), because the check begins there and would otherwise use the default
    // delay.
    AppServices().Callbacks().SetDelayFrames(3);
    Start();
    // One of the three delay frames passes, so the check is still pending when the second caller
    // joins it.
    Frames(1);

    Engine::TaskHandle<void> integrations = StartIntegrations();
    // Leaves room for the rest of the delay and for the 2 + 1 frames that the two journal steps
    // wait.
    Frames(6);

    EXPECT_TRUE(integrations.IsCompletedSuccessfully());
    EXPECT_EQ(AppServices().DependencyCheckCount(), 1);
    EXPECT_TRUE(Get<IFirebaseInitializer>()->IsInitialized());
}

TEST_F(DeviceIntegrations, AnInitialiserThatSucceededAnswersTrueAtOnce) {
    Start();
    Frames(1);

    // No frame runs between this call and the assertions: after a success the task has to be
    // complete when Engine::Start returns, and no second check may be made.
    Engine::TaskHandle<bool> again = Engine::Start(Get<IFirebaseInitializer>()->InitializeAsync(session.Token()));

    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(AppServices().DependencyCheckCount(), 1);
}

TEST_F(DeviceIntegrations, AttributionStartsWithTheSettingsAndTheUserId) {
    Start("u-1");
    Engine::TaskHandle<void> integrations = StartIntegrations();
    Frames(5);

    // The order matters as much as the values. Waiting is switched on before initSDK, and the user
    // id is set before startSDK, so the one report sent already carries "u-1".
    const std::vector<SdkCall> expected = {
        {"waitForCustomerUserId", {"True"}}, {"initSDK", {"dev-key", "app-id"}}, {"setIsDebug", {"False"}},
        {"setCustomerUserId", {"u-1"}},      {"startSDK", {}},
    };
    EXPECT_EQ(Attribution().Calls(), expected);
    ASSERT_EQ(Attribution().Reports().size(), 1u);
    EXPECT_EQ(Attribution().Reports()[0].customerUserId, std::optional<std::string>("u-1"));
    EXPECT_TRUE(integrations.IsCompletedSuccessfully());
}

// Notes how many attribution calls had arrived when the missing-id line was written.
class CallCountAtLine : public Engine::ILogHandler {
public:
    // Formats the message and compares the whole text, so the count is taken at that line only;
    // other lines leave callsBefore as it was.
    void LogFormat(LogType, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        if (Engine::FormatArgs(format, args) == "Отсутствует customerUserId, продолжаем старт AppsFlyer SDK")
            callsBefore = static_cast<int>(Engine::Sdk::AttributionSdk::Current().Calls().size());
    }
    void LogException(std::exception_ptr, const Engine::Object*) override {}

    // -1 means the line was never logged, which keeps that case apart from a line logged before
    // the first call (0).
    int callsBefore = -1;
};

TEST_F(DeviceIntegrations, AttributionWithoutUserIdStopsWaitingLogsAndStarts) {
    // The provider returns an empty string here, which has to count as no id: setCustomerUserId is
    // not called and the report holds nullopt rather than "".
    Start("");
    auto watcher = std::make_shared<CallCountAtLine>();
    // Installed after Start() and before StartIntegrations(), so the watcher is in place when
    // attribution looks for the user id.
    Engine::Debug::SetLogHandler(watcher);
    auto attribution = Get<Kelmora::Integrations::Adapters::AppsFlyer::IAppsFlyer>();
    EXPECT_FALSE(attribution->IsInitialized());

    Engine::TaskHandle<void> integrations = StartIntegrations();
    Frames(1);

    // Waiting must be switched off again before startSDK; this second waitForCustomerUserId call
    // takes the place of setCustomerUserId in the list above.
    const std::vector<SdkCall> expected = {
        {"waitForCustomerUserId", {"True"}},  {"initSDK", {"dev-key", "app-id"}}, {"setIsDebug", {"False"}},
        {"waitForCustomerUserId", {"False"}}, {"startSDK", {}},
    };
    EXPECT_EQ(Attribution().Calls(), expected);
    // Of the five expected calls, the first four (wait on, init, debug, wait off) are recorded
    // when the line is logged, and startSDK is the fifth.
    EXPECT_EQ(watcher->callsBefore, 4) << "the error line comes after waitForCustomerUserId(false), before startSDK";
    ASSERT_EQ(Attribution().Reports().size(), 1u);
    EXPECT_EQ(Attribution().Reports()[0].customerUserId, std::nullopt);
    EXPECT_TRUE(attribution->IsInitialized());
}

TEST_F(DeviceIntegrations, AnUnavailableStatusIsLoggedAndEveryCallerGetsFalse) {
    AppServices().ScriptDependencyStatus(AppServicesDependencyStatus::MissingServices);
    Start();
    auto initializer = Get<IFirebaseInitializer>();
    // This caller joins while the check is pending; `later` asks after it has ended. Both must get
    // false from the same single check.
    Engine::TaskHandle<bool> first = Engine::Start(initializer->InitializeAsync(session.Token()));
    Engine::TaskHandle<void> integrations = StartIntegrations();
    Frames(1);
    Engine::TaskHandle<bool> later = Engine::Start(initializer->InitializeAsync(session.Token()));
    Frames(1);

    EXPECT_TRUE(log->Contains(LogType::Error, "Cannot check and fix Firebase dependencies, status MissingServices"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Firebase Crashlytics инициализирована False"));
    EXPECT_FALSE(AppServices().Crashlytics().IsCrashlyticsCollectionEnabled());
    // The steps run only after a successful check, so neither of them may have written "start".
    EXPECT_TRUE(journal->empty()) << "post-process steps ran";
    ASSERT_TRUE(first.IsCompleted() && later.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(later.Result());
    // An unavailable status is an answer, not an exception: the run ends successfully and
    // IsInitialize() is what tells that Firebase did not come up.
    EXPECT_TRUE(integrations.IsCompletedSuccessfully());
    EXPECT_FALSE(Get<IIntegrationsInitializer>()->IsInitialize());
    EXPECT_EQ(AppServices().DependencyCheckCount(), 1);
    EXPECT_EQ(AppServices().DefaultAppCreationCount(), 0);
}

TEST_F(DeviceIntegrations, ACheckThatThrowsFailsEveryCallerAndIsNotRepeated) {
    AppServices().ScriptDependencyFailure(std::make_exception_ptr(Engine::InvalidOperationException("no services")));
    Start();
    auto initializer = Get<IFirebaseInitializer>();
    Engine::TaskHandle<bool> first = Engine::Start(initializer->InitializeAsync(session.Token()));
    Engine::TaskHandle<void> integrations = StartIntegrations();
    Frames(1);
    Engine::TaskHandle<bool> later = Engine::Start(initializer->InitializeAsync(session.Token()));
    Frames(1);

    // One caller was waiting when the check threw and the other came afterwards. Both must see the
    // same exception type, so the failure is kept and not turned into false or a new check.
    for (Engine::TaskHandle<bool>* caller : {&first, &later}) {
        ASSERT_TRUE(caller->IsFaulted());
        EXPECT_THROW(caller->Result(), Engine::InvalidOperationException);
    }
    // Unlike an unavailable status, an exception from the check faults the whole integrations run.
    EXPECT_TRUE(integrations.IsFaulted());
    EXPECT_EQ(AppServices().DependencyCheckCount(), 1);
    EXPECT_FALSE(AppServices().Crashlytics().IsCrashlyticsCollectionEnabled());
}

TEST_F(DeviceIntegrations, PostProcessStepsRunInBindingOrderOneAfterAnother) {
    Start();
    Engine::TaskHandle<void> integrations = StartIntegrations();
    Frames(1);
    // Frame 1 brings the result of the check and starts the first step, which now waits for its
    // two frames.
    ASSERT_EQ(*journal, std::vector<std::string>({"first start"}));

    Frames(3);

    // The first step ends in frame 3 and the second starts right after it, then ends in frame 4.
    // Steps run side by side would put "second start" before "first end".
    EXPECT_EQ(*journal, std::vector<std::string>({"first start", "first end", "second start", "second end"}));
    EXPECT_TRUE(integrations.IsCompletedSuccessfully());
    EXPECT_TRUE(Get<IIntegrationsInitializer>()->IsInitialize());
}

TEST_F(DeviceIntegrations, TheFirstCallersTokenEndingAbandonsTheCheckForEveryone) {
    AppServices().Callbacks().SetDelayFrames(5);
    Start();
    auto initializer = Get<IFirebaseInitializer>();
    // This caller uses the session token, which is not cancelled in this test, yet it shares the
    // check that began in Start() under the installer's token.
    Engine::TaskHandle<bool> other = Engine::Start(initializer->InitializeAsync(session.Token()));

    // Cancelled before a frame has run, while the result is still five frames away. The six frames
    // that follow go past that point, so a late result must not bring the initialiser up either.
    installerToken.Cancel();
    Frames(6);

    EXPECT_TRUE(other.IsCanceled());
    EXPECT_FALSE(initializer->IsInitialized());
    // The text stops before True or False, so it rules out both forms of the result line.
    EXPECT_FALSE(log->Contains(LogType::Log, "Firebase Crashlytics инициализирована"));
}

TEST_F(DeviceIntegrations, SettingsAreBoundByTheirClassAndAdaptersListedInOrder) {
    Start();

    // The installer receives a list of base-class pointers, but the settings must be found under
    // their concrete class.
    EXPECT_EQ(Get<AppsFlyerSettings>()->devKey, "dev-key");
    auto integrations = container->Resolve<std::vector<std::shared_ptr<IIntegration>>>();
    // Both sides are compared as IIntegration pointers, so equality means that the list and the
    // separate bindings give the same object, with AppsFlyer first and Firebase second.
    ASSERT_EQ(integrations.size(), 2u);
    EXPECT_EQ(integrations[0], std::static_pointer_cast<IIntegration>(
                                   Get<Kelmora::Integrations::Adapters::AppsFlyer::IAppsFlyer>()));
    EXPECT_EQ(integrations[1], std::static_pointer_cast<IIntegration>(
                                   Get<Kelmora::Integrations::Adapters::Firebase::IFirebase>()));
}

TEST_F(DeviceIntegrations, AnEmptySettingsEntryIsAClearError) {
    container = Engine::DI::DiContainer::Create();
    // A valid entry at index 0 and null at index 1, so the message must name the position counted
    // from zero.
    std::vector<std::shared_ptr<Kelmora::Integrations::IntegrationSettings>> settings{AppsFlyerKeys(), nullptr};
    try {
        container->Install<Kelmora::Integrations::IntegrationsInstaller>(settings, installerToken.Token());
        // Reached only if Install does not throw. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "installed";
    } catch (const Engine::InvalidOperationException& error) {
        EXPECT_NE(error.Message().find("index 1"), std::string::npos) << error.Message();
    }
}

} // namespace

namespace {

TEST_F(DeviceIntegrations, WithoutAttributionSettingsTheIntegrationsCannotBeBuiltOnADevice) {
    container = Engine::DI::DiContainer::Create();
    // The data provider is bound so that its absence cannot be the reason why the resolve below
    // fails.
    container->Bind<Kelmora::Integrations::IIntegrationDataProvider>()
        .FromInstance(std::make_shared<FixedDataProvider>("u-1"))
        .AsSingle();
    container->Install<Kelmora::Integrations::IntegrationsInstaller>(
        std::vector<std::shared_ptr<Kelmora::Integrations::IntegrationSettings>>{}, installerToken.Token());
    runner = std::make_unique<Engine::DI::KernelRunner>(container);
    runner->Run(); // crash reporting needs no settings

    // Installing and running the container succeed without settings; the error comes only when the
    // integrations initialiser is resolved.
    EXPECT_THROW(Get<IIntegrationsInitializer>(), Engine::DI::InjectionException);
    // Gives the check that Run() began a frame to deliver its result before teardown.
    Frames(1);
}

} // namespace
